// libFuzzer target: any bytes read as a declaration, receipt or gateway file. Every
// failure must be one of our exceptions; a record that parsed must give back a
// line of exactly its length; normalising never changes a line's length. The
// input's last byte chooses the family of layouts it is read with; it stays part
// of the file, so a file kept in the corpus is read whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DocumentoTeste.hpp"
#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "files/CatalogoLayouts.hpp"
#include "LeituraRegistros.hpp"

namespace {

using orva::Cp1252;
using orva::teste_fuzz::exigir;
using orva::teste_fuzz::lerCampos;

void lerTipo(orva::teste::DocumentoTeste& documento, const std::string& tipo) {
    orva::DocumentoTXT::ListaRegistros registros;
    try {
        registros = documento.Registros(tipo);
    } catch (const orva::Exception&) {
        return;  // a damaged line is refused with the engine's message
    }
    for (const auto& registro : registros) lerCampos(*registro);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    const auto familias = orva::CatalogoLayouts::familias();
    const int familia = familias[dados[tamanho - 1] % familias.size()];
    orva::teste::DocumentoTeste documento(familia, nullptr, "FUZZ.DEC");
    documento.carregar(bytes);
    for (const orva::LayoutRegistro& layout : orva::CatalogoLayouts::daFamilia(familia))
        lerTipo(documento, std::string(layout.tipo));
    lerTipo(documento, "99");

    std::vector<std::size_t> comprimentos;
    for (const std::string& linha : documento.linhas()) comprimentos.push_back(Cp1252::pontosDeCodigo(linha).size());
    documento.Normaliza();
    for (std::size_t i = 0; i < comprimentos.size(); ++i)
        exigir(Cp1252::pontosDeCodigo(documento.linhas()[i]).size() == comprimentos[i]);
    return 0;
}
