// libFuzzer target: any bytes as the folder of one return in the XML store: the
// return's document, then its capital-gains and foreign-currency documents,
// separated by a line "--". The folder is opened as the program opens a return:
// the documents loaded, the return built from them, then every ficha read by the
// verification and the summaries computed. A folder is read or refused with one
// of the program's messages; nothing else may escape.
//
// The three files are written over the same folder, made once for the run, on
// the memory file system where there is one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FachadaDeLeitura.hpp"
#include "calc/CalculosResumoCompleta.hpp"
#include "calc/CalculosResumoSimples.hpp"
#include "calc/CalculosTransporte.hpp"
#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/TArqTools.hpp"
#include "fachada/ServicoVerificacao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaResumos.hpp"
#include "model/IFachadaORVA.hpp"

namespace {

using namespace orva;
using teste_fuzz::FachadaDeLeitura;

constexpr char kCpf[] = "12345678909";
constexpr std::string_view kSeparador = "\n--\n";
constexpr TipoArquivoDeclaracao kArquivos[] = {TipoArquivoDeclaracao::DEC, TipoArquivoDeclaracao::GC,
                                               TipoArquivoDeclaracao::VC};

// The three documents of the input; those it lacks are empty.
std::array<std::string_view, 3> documentos(std::string_view bytes) {
    std::array<std::string_view, 3> partes{};
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const std::size_t fim = i + 1 < partes.size() ? bytes.find(kSeparador) : std::string_view::npos;
        partes[i] = bytes.substr(0, fim);
        if (fim == std::string_view::npos) break;
        bytes.remove_prefix(fim + kSeparador.size());
    }
    return partes;
}

void lerDeclaracao(IFachadaORVA& fachada, const IdDeclaracao& id) {
    fachada.declaracoes().recuperarDeclaracao(id);
    ServicoVerificacao(fachada).verificar(id);
    CalculosResumoCompleta completa(id);
    fachada.resumos().preencherResumoCompleta(id, completa);
    CalculosResumoSimples simples(id);
    fachada.resumos().preencherResumoSimples(id, simples);
    CalculosTransporte transporte(id);
    fachada.resumos().preencherTransporte(id, transporte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FachadaDeLeitura::novaEntrada();
    IFachadaORVA& fachada = FachadaDeLeitura::fachada();
    fachada.declaracoes().reiniciar();
    static const bool pastaFeita = std::filesystem::create_directories(FachadaDeLeitura::pastaDados() + kCpf);
    (void)pastaFeita;
    const auto partes = documentos(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    for (std::size_t i = 0; i < partes.size(); ++i)
        GravacaoAtomica::gravar(TArqTools::caminhoArquivo(kCpf, kArquivos[i]), partes[i]);

    IdDeclaracao id(kCpf);
    id.setCpf(kCpf);
    try {
        lerDeclaracao(fachada, id);
    } catch (const Exception&) {
        // refused with the program's message
    }
    return 0;
}
