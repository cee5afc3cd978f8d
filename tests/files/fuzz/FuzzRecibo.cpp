// libFuzzer target: any bytes as the delivery receipt (".REC") the transmission
// program leaves beside a delivery file, read as the program reads it: checked for
// the return's CPF (the one its header names, or another), its signature checked
// over a hash, its gateway flag read, and every record of the receipt's layouts
// read field by field. A receipt is accepted or refused with one of the program's
// messages; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Excecoes.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/GatewayAdaptor.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "files/TransmissorTXT.hpp"
#include "FachadaDeLeitura.hpp"
#include "LeituraRegistros.hpp"

namespace {

using namespace orva;
using teste_fuzz::FachadaDeLeitura;

constexpr char kArquivo[] = "12345678909-ORVA-2004-2003-ORIGI.REC";
constexpr char kOutroCpf[] = "98765432100";
constexpr char kHash[] = "1234567890";

template <class F>
void semFalha(F&& passo) {
    try {
        passo();
    } catch (const Exception&) {
        // refused with the program's message
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FachadaDeLeitura::novaEntrada();
    RepositorioDeclaracaoCentralTXT recibo(FachadaDeLeitura::fachada(), FachadaDeLeitura::pastaDados() + kArquivo,
                                           CatalogoLayouts::kFamiliaRecibo);
    recibo.carregar(std::string_view(reinterpret_cast<const char*>(dados), tamanho));

    IdDeclaracao outro(kOutroCpf);
    outro.setCpf(kOutroCpf);
    semFalha([&] { TransmissorTXT::conferirRecibo(recibo, outro, kHash); });
    semFalha([&] {
        const IdDeclaracao& id = recibo.identidade();
        TransmissorTXT::conferirRecibo(recibo, id, recibo.hashHeader());
    });
    semFalha([&] { GatewayAdaptor::flagGateway(recibo); });
    for (const LayoutRegistro& layout : CatalogoLayouts::daFamilia(CatalogoLayouts::kFamiliaRecibo))
        semFalha([&] {
            for (const auto& registro : recibo.registros(std::string(layout.tipo))) teste_fuzz::lerCampos(*registro);
        });
    return 0;
}
