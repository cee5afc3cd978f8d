/*
 * Writes a small page that sends the web browser to an address and opens that page through a
 * replaceable launcher. The scheduling address comes from the declaration file's "DR" record and
 * hash, and it is built only after the file and its receipt pass their checks. A payment-family
 * record is filled from those values, and its line yields the control value. The offer made after
 * a delivery depends on the tax, the gateway channel, the receipt's flag and whether the return is
 * rectifying. The launcher is read and replaced under one mutex, but it is called outside that
 * lock.
 */
#include "files/GatewayAdaptor.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/TClasseStr.hpp"
#include "core/TIni.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/CodigoGateway.hpp"
#include "files/HashAdaptor.hpp"
#include "files/MensagensTransmissao.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "files/TRegistroORVATXT.hpp"
#include "files/VolpexAdaptor.hpp"

// Passed to posix_spawnp so that xdg-open inherits the program's environment.
extern char** environ;

namespace orva {

namespace {

namespace fs = std::filesystem;

// Milliseconds the redirect page waits before it falls back to the authority's home page.
constexpr int kAtrasoRedirecaoMs = 5000;
// Receipt flag value under which an original return is offered scheduling.
constexpr int kFlagAgendamento = 1;

// xdg-open on the page file, without a shell: the file's name is one argument.
int abrirComXdgOpen(const std::string& arquivo) {
    // A non-const string because the argument vector needs char*; posix_spawnp looks the name up
    // on PATH.
    std::string programa = "xdg-open";
    char* argumentos[] = {programa.data(), const_cast<char*>(arquivo.c_str()), nullptr};
    pid_t pid = 0;
    const int erro = posix_spawnp(&pid, programa.c_str(), nullptr, nullptr, argumentos, environ);
    // No xdg-open on PATH answers kSemPrograma, which abrirPaginaWeb turns into an exception.
    if (erro == ENOENT) return GatewayAdaptor::kSemPrograma;
    // Any other spawn error answers kFalhaAbertura, below kSucessoMinimo, so callers treat it as
    // failure.
    if (erro != 0) return GatewayAdaptor::kFalhaAbertura;
    // The browser may stay open for long: its end is awaited aside, only so that it leaves no zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    // This only means the process started; the browser's own result is never awaited.
    return GatewayAdaptor::kAberta;
}

// Function-local statics are built on first use, so no other static initializer can reach them
// before they exist.
std::mutex& travaNavegador() {
    static std::mutex trava;
    return trava;
}

// The installed launcher; it is read or replaced only while travaNavegador is held.
GatewayAdaptor::Navegador& navegador() {
    static GatewayAdaptor::Navegador atual = abrirComXdgOpen;
    return atual;
}

// The address inside a quoted JavaScript text: anything that could end the text
// or the script is written as an escape.
std::string textoJavaScript(const std::string& endereco) {
    // Letters, digits and the listed punctuation pass as they are; every other byte becomes \xHH.
    // For "a'b", the quote 0x27 gives high nibble 2 and low nibble 7, so the result is a\x27b.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string saida;
    for (const unsigned char c : endereco) {
        const bool seguro = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            std::string_view(":/.?=&-_%#+~,;").find(static_cast<char>(c)) != std::string_view::npos;
        if (seguro) {
            saida += static_cast<char>(c);
        } else {
            saida += "\\x";
            saida += kHex[c >> 4];
            saida += kHex[c & 0xF];
        }
    }
    return saida;
}

// The whole trimmed text must be one integer: empty, partial ("12a") or overflowing text answers
// 0.
long long inteiroDoCampo(const std::string& conteudo) {
    const std::string t = TClasseStr::trim(conteudo);
    long long valor = 0;
    const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
    return (erro == std::errc{} && fim == t.data() + t.size()) ? valor : 0;
}

}  // namespace

// Swaps the launcher under the lock; an empty function reinstalls the xdg-open default. The
// previous launcher is answered so the caller can put it back.
GatewayAdaptor::Navegador GatewayAdaptor::instalarNavegador(Navegador novo) {
    const std::lock_guard trava(travaNavegador());
    Navegador anterior = std::move(navegador());
    navegador() = novo ? std::move(novo) : Navegador(abrirComXdgOpen);
    return anterior;
}

// "X.DEC" becomes "X.REC", and a name without an extension gets ".REC" appended.
std::string GatewayAdaptor::arquivoRecibo(const std::string& arquivo) {
    return fs::path(arquivo).replace_extension(".REC").string();
}

int GatewayAdaptor::flagGateway(IFachadaORVA& fachada, const std::string& arquivoRec) {
    RepositorioDeclaracaoCentralTXT recibo(fachada, arquivoRec, CatalogoLayouts::kFamiliaRecibo);
    return flagGateway(recibo);
}

int GatewayAdaptor::flagGateway(RepositorioDeclaracaoCentralTXT& recibo) {
    const auto rc = recibo.primeiroRegistro("RC");
    // A missing "RC" record or a non-numeric GATEWAY field answers 0, which oferta never treats as
    // scheduling.
    return rc ? static_cast<int>(inteiroDoCampo(rc->Campo("GATEWAY").GetConteudo())) : 0;
}

// The page goes to the address at once; if it is still shown after kAtrasoRedirecaoMs, it goes to
// the home page. Both addresses are escaped so that neither can leave its quotes.
std::string GatewayAdaptor::paginaRedirecao(const std::string& endereco) {
    return "<html>\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<title>Redireção ao Ambiente de Pagamentos</title>\n"
           "</head>\n"
           "<body bgcolor=\"#ffffff\">\n"
           "<script language=\"JavaScript\">\n"
           " location='" + textoJavaScript(endereco) + "'\n"
           " setTimeout(function() { location='" + textoJavaScript(std::string(CodigoGateway::kPaginaNrx)) + "'; }, " +
           std::to_string(kAtrasoRedirecaoMs) + ");\n"
           "</script>\n"
           "</body>\n"
           "</html>\n";
}

int GatewayAdaptor::abrirPaginaWeb(const std::string& endereco) {
    // The same file in the application folder is used on every call, and each call overwrites it.
    const std::string pagina = (fs::path(TIni::instancia().dirAplicacao()) / kPaginaRedirecao).string();
    try {
        GravacaoAtomica::gravar(pagina, paginaRedirecao(endereco));
    } catch (const Exception&) {
        // Any write failure reaches the caller as EInternetInvalido with the file message.
        throw EInternetInvalido(MensagensTransmissao::kErroArquivoInternet);
    }
    // The launcher is copied under the lock and called without it. A slow browser start therefore
    // never blocks instalarNavegador, and a replacement made meanwhile does not affect this call.
    Navegador abrir;
    {
        const std::lock_guard trava(travaNavegador());
        abrir = navegador();
    }
    const int resultado = abrir(pagina);
    // Only kSemPrograma throws here; the other codes are returned for comparison with
    // kSucessoMinimo.
    if (resultado == kSemPrograma) throw EInternetInvalido(MensagensTransmissao::kSemNavegador);
    return resultado;
}

std::string GatewayAdaptor::enderecoAgendamento(IFachadaORVA& fachada, const std::string& arquivo,
                                                const IdDeclaracao& id) {
    // The declaration file is checked and its hash taken, then the receipt is checked against the
    // identity. Any failure throws before an address is built.
    RepositorioDeclaracaoCentralTXT declaracao(fachada, arquivo);
    declaracao.conferirArquivo();
    const std::string hash = declaracao.hashLinhas();
    RepositorioDeclaracaoCentralTXT(fachada, arquivoRecibo(arquivo), CatalogoLayouts::kFamiliaRecibo)
        .conferirRecibo(id);
    const auto dr = declaracao.primeiroRegistro("DR");
    if (!dr) throw EInvalido(DocumentoAjusteTXT::mensagemCorrompido("DR"));

    // Payment-family record with an empty type code; its line is taken only after every field is
    // set, since the control value covers the whole line.
    TRegistroORVATXT pagamento(CatalogoLayouts::kFamiliaPagamento, "");
    pagamento.Campo("NR_CPF").SetConteudo(id.cpf());
    pagamento.Campo("VR_IMP_PAGAR").SetDecimal(dr->Campo("VR_IMPPAGAR").GetDecimal());
    pagamento.Campo("NR_QUOTAS").SetInteiro(dr->Campo("NR_QUOTAS").GetInteiro());
    pagamento.Campo("CRC_DECL").SetConteudo(hash);
    pagamento.Campo("UF").SetConteudo(TClasseStr::trim(dr->Campo("SG_UF").GetConteudo()));
    pagamento.Campo("A").SetConteudo(CodigoGateway::kNumeroFixo);
    const std::string linha = pagamento.Linha();

    CodigoGateway::Dados dados;
    dados.cpf = id.cpf();
    dados.hash = hash;
    dados.controle = HashAdaptor::controle(linha);
    // The amount as the record holds it: 13 digits of cents.
    const TCampoTXT& valor = pagamento.Campo("VR_IMP_PAGAR");
    // The formatted text is parsed as an integer, so a tax of 1234.56 gives 123456 cents; text
    // that does not parse gives 0.
    dados.centavos = static_cast<std::uint64_t>(inteiroDoCampo(valor.GetConteudoFormatado()));
    dados.quotas = static_cast<int>(pagamento.Campo("NR_QUOTAS").GetInteiro());
    // Values are read back from the record, so the address carries the same values the control
    // line was made from.
    dados.uf = TClasseStr::trim(pagamento.Campo("UF").GetConteudo());
    return CodigoGateway::endereco(dados);
}

void GatewayAdaptor::agendarPagamento(IFachadaORVA& fachada, const std::string& arquivo, const IdDeclaracao& id) {
    // A code below 32, such as kFalhaAbertura, means scheduling is impossible; kSemPrograma has
    // already thrown inside abrirPaginaWeb.
    if (abrirPaginaWeb(enderecoAgendamento(fachada, arquivo, id)) < kSucessoMinimo)
        throw EInternetInvalido(MensagensTransmissao::kAgendamentoImpossivel);
}

void GatewayAdaptor::abrirPaginaNrx() {
    try {
        // The home page is also opened through the redirect page.
        if (abrirPaginaWeb(std::string(CodigoGateway::kPaginaNrx)) >= kSucessoMinimo) return;
    } catch (const EInternetInvalido&) {
        // Whatever stood in the way, the user reads that there is no way to the Internet.
    }
    // Reached on a low result code and on any EInternetInvalido, including a page-file write
    // failure or a missing program.
    throw EInternetInvalido(MensagensTransmissao::kSemInternet);
}

std::string GatewayAdaptor::hashAposTransmissao(IFachadaORVA& fachada, const std::string& arquivo) {
    // The receipt only has to hold an "RC" record; the hash itself comes from the declaration
    // file's header.
    RepositorioDeclaracaoCentralTXT recibo(fachada, arquivoRecibo(arquivo), CatalogoLayouts::kFamiliaRecibo);
    if (!recibo.primeiroRegistro("RC"))
        throw EInvalido("Registro com as informações do recibo de entrega não encontrado.\rO recibo não será impresso.");
    return RepositorioDeclaracaoCentralTXT(fachada, arquivo).hashHeader();
}

GatewayAdaptor::Oferta GatewayAdaptor::oferta(double impostoAPagar, bool canalLigado, int flagRecibo,
                                              bool retificadora) {
    // The gateway takes payments from 10.00 up.
    if (impostoAPagar < kImpostoMinimo || !canalLigado) return Oferta::Nenhuma;
    // With tax 150.00 and the channel on: flag 1 on an original gives Agendamento, while flag 1 on
    // a rectifying return, or flag 0, gives PaginaNrx.
    return (flagRecibo == kFlagAgendamento && !retificadora) ? Oferta::Agendamento : Oferta::PaginaNrx;
}

GatewayAdaptor::Oferta GatewayAdaptor::ofertaDoArquivo(IFachadaORVA& fachada, const std::string& arquivo) {
    RepositorioDeclaracaoCentralTXT declaracao(fachada, arquivo);
    const auto dr = declaracao.primeiroRegistro("DR");
    // A file without "DR" counts as tax 0.0 and gets Oferta::Nenhuma.
    const double imposto = dr ? dr->Campo("VR_IMPPAGAR").GetDecimal() : 0.0;
    const bool canal = VolpexAdaptor::canalGateway();
    // Checked here first, so the receipt file is opened only when the tax and the channel already
    // allow an offer.
    if (imposto < kImpostoMinimo || !canal) return Oferta::Nenhuma;
    return oferta(imposto, canal, flagGateway(fachada, arquivoRecibo(arquivo)),
                  declaracao.identidade().retificadora() == kSim);
}

}  // namespace orva
