/*
 * Lists the delivery files of a folder, opening each as a declaration repository, and serves them
 * by their place in that list. It also checks whether a declaration already has a receipt whose
 * signature matches it, and hands a chosen file to the transmission program. listar fills
 * entradas_ and must run first, because repositorio, identidade, conferirNaoTransmitida and
 * transmitir all take an index into it. A later listar clears the list, so an index from an
 * earlier listing may name another file or none. Any failure while a receipt is checked is raised
 * as a corrupted receipt.
 */
#include "files/TransmissorTXT.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/DiscoUtil.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/GatewayAdaptor.hpp"
#include "files/HashAdaptor.hpp"
#include "files/MensagensGravacao.hpp"
#include "files/MensagensTransmissao.hpp"
#include "files/VolpexAdaptor.hpp"

namespace orva {

namespace {

namespace fs = std::filesystem;

// Compares the ending byte by byte through std::toupper, so only single-byte letters match
// regardless of case. A name shorter than the ending never matches.
bool terminaSemCaixa(const std::string& nome, std::string_view fim) {
    return nome.size() >= fim.size() &&
           std::equal(fim.begin(), fim.end(), nome.end() - static_cast<std::ptrdiff_t>(fim.size()),
                      [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
}

int campoInteiro(const TRegistroTXT& registro, const char* nome) {
    return static_cast<int>(registro.Campo(nome).GetInteiro());
}

// The signature is checked against "000" followed by the trimmed CPF, the header hash, and the
// reception date and time taken from the RC record's six fields.
void conferirAssinatura(const TRegistroTXT& rc, const std::string& hash) {
    const std::string cpf = TClasseStr::trim(rc.Campo("NR_CPF").GetConteudo());
    if (!HashAdaptor::assinaturaConfere(rc.Campo("ASSINATURA").GetConteudo(), "000" + cpf, hash,
                                        campoInteiro(rc, "DIAREC"), campoInteiro(rc, "MESREC"),
                                        campoInteiro(rc, "ANOREC"), campoInteiro(rc, "HORAREC"),
                                        campoInteiro(rc, "MINREC"), campoInteiro(rc, "SEGREC")))
        throw EInvalido(MensagensTransmissao::kReciboCorrompido);
}

}  // namespace

// A delivery name is exactly kTamanhoCpf characters followed by one of the kMascara endings in any
// case; with an ending of four characters, only names of kTamanhoCpf + 4 characters qualify. The
// leading characters themselves are not checked.
bool TransmissorTXT::nomeDeEntrega(const std::string& nome) {
    return std::any_of(std::begin(kMascara), std::end(kMascara), [&](std::string_view fim) {
        return nome.size() == kTamanhoCpf + fim.size() && terminaSemCaixa(nome, fim);
    });
}

// When the folder is the application's own folder (the same place by fs::equivalent), its
// recorded-files subfolder is listed instead. A failed comparison leaves the folder as given.
std::string TransmissorTXT::pastaListada(const std::string& pasta) {
    const fs::path aplicacao = TIni::instancia().dirAplicacao();
    std::error_code erro;
    if (fs::equivalent(pasta, aplicacao, erro)) return (aplicacao / MensagensGravacao::kPastaGravadas).string();
    return pasta;
}

const std::vector<EntradaTransmissao>& TransmissorTXT::listar(const std::string& pasta,
                                                             const std::function<void()>& aCadaArquivo) {
    entradas_.clear();
    if (!DiscoUtil::discoPronto(pasta)) throw Eorva(MensagensTransmissao::kErroDrive);
    std::vector<std::string> arquivos;
    std::error_code erro;
    // A directory error ends the scan quietly with what was found so far, and only regular files
    // with a delivery name are kept.
    for (fs::directory_iterator it(pastaListada(pasta), erro), fim; !erro && it != fim; it.increment(erro)) {
        if (nomeDeEntrega(it->path().filename().string()) && it->is_regular_file(erro))
            arquivos.push_back(it->path().string());
    }
    if (arquivos.empty()) throw Eorva(MensagensTransmissao::kSemDeclaracao);
    // Sorting the full paths gives the list a fixed order, so the indexes a caller keeps follow
    // it.
    std::sort(arquivos.begin(), arquivos.end());
    for (const std::string& arquivo : arquivos) {
        auto repositorio = std::make_unique<RepositorioDeclaracaoCentralTXT>(fachada_, arquivo);
        const IdDeclaracao& id = repositorio->identidade();
        // The entry text is the formatted CPF, then "R" for a rectifying declaration (kSim) or "O"
        // otherwise, then the name, each separated by three blanks.
        std::string texto = Formatador::formatarCpf(id.cpf()) + "   " + (id.retificadora() == kSim ? "R" : "O") +
                            "   " + id.nome();
        entradas_.push_back({std::move(texto), std::move(repositorio)});
        // Called once per file after its entry is added, so a caller can show progress.
        if (aCadaArquivo) aCadaArquivo();
    }
    return entradas_;
}

RepositorioDeclaracaoCentralTXT& TransmissorTXT::repositorio(std::size_t indice) {
    if (indice >= entradas_.size()) throw Eorva(MensagensTransmissao::kSelecionadaInexistente);
    return *entradas_[indice].repositorio;
}

IdDeclaracao TransmissorTXT::identidade(std::size_t indice) {
    RepositorioDeclaracaoCentralTXT& declaracao = repositorio(indice);
    // The file is checked before its identity is answered.
    declaracao.conferirArquivo();
    return declaracao.identidade();
}

std::string TransmissorTXT::arquivoReciboExistente(const std::string& arquivoDeclaracao) {
    std::error_code erro;
    // Tries the declaration's own name with the extension .REC, then the first eight characters of
    // the file name plus .REC in the same folder. For example, "12345678901.XYZ" gives
    // "12345678901.REC" and then "12345678.REC"; the result is empty when neither exists.
    const fs::path mesmoNome = fs::path(arquivoDeclaracao).replace_extension(".REC");
    if (fs::exists(mesmoNome, erro)) return mesmoNome.string();
    const fs::path declaracao(arquivoDeclaracao);
    const fs::path curto = declaracao.parent_path() / (declaracao.filename().string().substr(0, 8) + ".REC");
    if (fs::exists(curto, erro)) return curto.string();
    return {};
}

bool TransmissorTXT::reciboConfere(IFachadaORVA& fachada, RepositorioDeclaracaoCentralTXT& declaracao) {
    return reciboConfere(fachada, declaracao, GatewayAdaptor::arquivoRecibo(declaracao.nomeArquivo()));
}

bool TransmissorTXT::reciboConfere(IFachadaORVA& fachada, RepositorioDeclaracaoCentralTXT& declaracao,
                                   const std::string& arquivoRecibo) {
    std::error_code erro;
    // A missing receipt file answers false. A receipt that exists but fails any check raises
    // EInvalido instead of answering false.
    if (!fs::exists(arquivoRecibo, erro)) return false;
    RepositorioDeclaracaoCentralTXT recibo(fachada, arquivoRecibo, CatalogoLayouts::kFamiliaRecibo);
    try {
        conferirRecibo(recibo, declaracao.identidade(), declaracao.hashHeader());
    } catch (const Exception&) {
        throw EInvalido(MensagensTransmissao::kReciboCorrompido);
    }
    return true;
}

void TransmissorTXT::conferirRecibo(RepositorioDeclaracaoCentralTXT& recibo, const IdDeclaracao& id,
                                    const std::string& hashHeader) {
    try {
        recibo.conferirRecibo(id);
        const auto rc = recibo.primeiroRegistro("RC");
        // A receipt without an RC record is corrupted as well, and is reported through the same
        // catch below.
        if (!rc) throw EInvalido(MensagensTransmissao::kReciboCorrompido);
        conferirAssinatura(*rc, hashHeader);
    } catch (const Exception&) {
        throw EInvalido(MensagensTransmissao::kReciboCorrompido);
    }
}

void TransmissorTXT::conferirNaoTransmitida(std::size_t indice, bool permitirTransmitida) {
    RepositorioDeclaracaoCentralTXT& declaracao = repositorio(indice);
    declaracao.conferirArquivo();
    // A declaration with a matching receipt is refused as already transmitted unless
    // permitirTransmitida is set. A corrupted receipt throws from reciboConfere in either case.
    if (reciboConfere(fachada_, declaracao) && !permitirTransmitida)
        throw EAvisoOrva(MensagensTransmissao::kJaTransmitida);
}

int TransmissorTXT::transmitir(std::size_t indice, void* janela, int modo) {
    const std::string arquivo = repositorio(indice).nomeArquivo();
    std::string mensagem;
    const int resultado = VolpexAdaptor::transmitir(arquivo, mensagem, modo, janela);
    PedidoDialogo pedido;
    pedido.texto = mensagem;
    // A nonzero result shows the message as a warning with OK only, and zero shows it as a yes/no
    // confirmation. The result is returned unchanged either way.
    if (resultado != 0) {
        pedido.tipo = TipoMensagem::Aviso;
        pedido.botoes = {BotaoMsg::Ok};
    } else {
        // The transmission program's own words; what the user answers changes nothing.
        pedido.tipo = TipoMensagem::Confirmacao;
        pedido.botoes = {BotaoMsg::Sim, BotaoMsg::Nao};
    }
    TMsgErro::mostrarDialogo(std::move(pedido));
    return resultado;
}

}  // namespace orva
