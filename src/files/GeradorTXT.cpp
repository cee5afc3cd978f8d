/*
 * Names the delivery, receipt and copy files of a return in a folder, and writes, checks, marks
 * and copies them through RepositorioDeclaracaoCentralTXT with the facade. Every name comes from
 * nomeArquivo. nomear adds a write test of the folder and a CPF check, so any method that goes
 * through it fails before anything is written.
 */
#include "files/GeradorTXT.hpp"

#include <filesystem>

#include "core/Excecoes.hpp"
#include "core/TArqTools.hpp"
#include "core/Validador.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

namespace {

namespace fs = std::filesystem;

// Name of the file used for the folder's write test.
constexpr char kArquivoTeste[] = "TEste.tst";
constexpr int kPastaNaoEncontrada = 3;

// The error_code overload answers false for a missing or unreadable path instead of throwing.
bool arquivoRegular(const std::string& arquivo) {
    std::error_code erro;
    return fs::is_regular_file(arquivo, erro);
}

}  // namespace

// Only builds the name, from the CPF, the fixed text, RETIF. or ORIGI. by kSim, and the extension;
// nothing is checked here.
std::string GeradorTXT::nomeArquivo(const IdDeclaracao& id, const std::string& pasta, std::string_view extensao) {
    const std::string nome = id.cpf() + "-ORVA-2004-2003-" + (id.retificadora() == kSim ? "RETIF." : "ORIGI.") +
                             std::string(extensao);
    return (fs::path(pasta) / nome).string();
}

// The write test runs before the CPF check, so an unusable folder is reported even when the CPF is
// also invalid.
std::string GeradorTXT::nomear(const IdDeclaracao& id, const std::string& pasta, std::string_view extensao) const {
    const std::string nome = nomeArquivo(id, pasta, extensao);
    if (const ResultadoTesteGravacao teste = TArqTools::testeGravacao((fs::path(pasta) / kArquivoTeste).string());
        teste.falhou) {
        // A test code equal to kPastaNaoEncontrada gives the folder message; any other failure
        // gives the defect or protection message.
        if (teste.codigo == kPastaNaoEncontrada) throw Exception("Pasta de gravação não encontrada: " + pasta + ".");
        throw Exception("Meio magnético com defeito ou protegido contra gravação!");
    }
    try {
        Validador::validarCpf(id.cpf());
    } catch (const EInvalido&) {
        // The validator's EInvalido is rethrown as a plain Exception that names the CPF.
        throw Exception("CPF da Identificacao da Declaracao inválido: " + id.cpf());
    }
    return nome;
}

std::string GeradorTXT::gravarEntrega(IdDeclaracao& id, const std::string& pasta) {
    const std::string arquivo = nomear(id, pasta, kEntrega);
    RepositorioDeclaracaoCentralTXT(fachada_, arquivo).gravarEntrega(id);
    return arquivo;
}

// True unless both the delivery file and the receipt exist and both pass their checks. Any
// exception, including those from nomear, also answers true.
bool GeradorTXT::podeGravar(const IdDeclaracao& id, const std::string& pasta) {
    try {
        const std::string entrega = nomear(id, pasta, kEntrega);
        const std::string recibo = nomeArquivo(id, pasta, kRecibo);
        if (!arquivoRegular(entrega) || !arquivoRegular(recibo)) return true;
        RepositorioDeclaracaoCentralTXT(fachada_, entrega).conferirArquivo();
        RepositorioDeclaracaoCentralTXT(fachada_, recibo, CatalogoLayouts::kFamiliaRecibo).conferirRecibo(id);
        return false;
    } catch (const std::exception&) {
        // Whatever stands in the way, the return was not delivered from this folder.
        return true;
    }
}

std::string GeradorTXT::arquivoCopia(const IdDeclaracao& id, const std::string& pasta) const {
    return nomear(id, pasta, kCopia);
}

std::string GeradorTXT::gravarCopia(IdDeclaracao& id, const std::string& pasta) {
    const std::string arquivo = nomear(id, pasta, kCopia);
    // The return is recovered into id before the copy is written from it.
    fachada_.declaracoes().recuperarDeclaracao(id);
    RepositorioDeclaracaoCentralTXT(fachada_, arquivo).gravarCopia(id);
    return arquivo;
}

void GeradorTXT::marcarTransmitida(const IdDeclaracao& id, const std::string& pasta, const std::string& texto) {
    try {
        const std::string entrega = nomeArquivo(id, pasta, kEntrega);
        // With no delivery file this returns quietly, and any error while checking or marking is
        // swallowed.
        if (!arquivoRegular(entrega)) return;
        RepositorioDeclaracaoCentralTXT repositorio(fachada_, entrega);
        repositorio.conferirArquivo();
        repositorio.marcarTransmitida(texto);
    } catch (const std::exception&) {
        // The delivery already happened: a file that cannot be marked keeps its
        // state, and the transmission program's own receipt stands.
    }
}

void GeradorTXT::copiarParaTransmitidas(const IdDeclaracao& id, const std::string& pasta) {
    // The delivery file goes first; if it throws, the receipt is not copied and the exception
    // reaches the caller.
    RepositorioDeclaracaoCentralTXT(fachada_, nomeArquivo(id, pasta, kEntrega)).gravarEmTransmitidas();
    RepositorioDeclaracaoCentralTXT(fachada_, nomeArquivo(id, pasta, kRecibo), CatalogoLayouts::kFamiliaRecibo)
        .gravarEmTransmitidas();
}

}  // namespace orva
