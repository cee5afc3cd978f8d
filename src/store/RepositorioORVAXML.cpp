#include "store/RepositorioORVAXML.hpp"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <unordered_map>

#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/GrupoGravacao.hpp"
#include "core/PastaPrivada.hpp"
#include "core/TArqTools.hpp"
#include "model/ColecaoIdDeclaracoes.hpp"
#include "model/Declaracao.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/IdDeclaracao.hpp"
#include "store/DomXML.hpp"
#include "store/EsqueletoDeclaracaoXML.hpp"
#include "store/FabricaDadosDeclaracao.hpp"
#include "store/FabricaXML.hpp"
#include "store/FalhaRepositorioXML.hpp"

namespace orva {

namespace {

namespace fs = std::filesystem;

const char* const kRaizIndice = "Declaracoes";
const char* const kRaizIntegrador = "REPOSITORIOS";
const char* const kAtributoIdentificador = "IDDeclaracao";

const char* const kArquivoNaoEncontrado =
    "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
const char* const kErroRecuperando = "Repositório XML - Erro recuperando cache local de Declaração";
const char* const kSalvarAntesRecuperar = "Repositório XML - Salvar Declaracao antes de recuperar Declaracao";
const char* const kErroSalvando = "Repositório XML - Erro salvando Declaracao";
const char* const kErroGravandoDEC = "Repositório XML - Erro salvando o arquivo de Declaração!";
const char* const kErroGravandoGC = "Repositório XML - Erro salvando o arquivo de Ganhos de Capital!";
const char* const kErroGravandoVC = "Repositório XML - Erro salvando o arquivo de Variação Cambial!";
const char* const kErroGravandoIndice =
    "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!";
const char* const kErroExportando =
    "Repositório XML - Erro ao tentar integrar os repositórios de Declaracao, Ganhos de Capital e Variação "
    "Cambial!";
const char* const kErroImportando =
    "Repositório XML - Erro ao importar arquivo XML para os repositórios de Declaração, Ganhos de Capital e "
    "Variação Cambial!";
const char* const kDeclaracaoNaoExiste = "Repositório XML - A Declaracao não existe!";
const char* const kIdNaoEncontrado =
    "Repositório XML - O objeto Identificador de declaração não foi encontrado!";
const char* const kIdCorrompido = "Repositório XML - O Objeto Identificador de declaração está corrompido!";

// The two messages of a file that cannot be loaded: not well-formed (followed
// by line and column) and unreadable.
struct MensagensArquivo {
    const char* corrompido;
    const char* ilegivel;
};
constexpr MensagensArquivo kArquivoDEC{
    "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : ",
    "Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!"};
constexpr MensagensArquivo kArquivoGC{
    "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital está corrompido. Linha : ",
    "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital não pode ser aberto!"};
constexpr MensagensArquivo kArquivoVC{
    "Repositório XML - Erro Fatal, arquivo de Variação Cambial está corrompido. Linha : ",
    "Repositório XML - Erro Fatal, arquivo de Variação Cambial não pode ser aberto!"};
constexpr MensagensArquivo kArquivoIntegrador{
    "Repositório XML - Erro Fatal, arquivo está corrompido. Linha : ",
    "Repositório XML - Erro Fatal, arquivo não pode ser aberto!"};

void carregarArquivo(pugi::xml_document& documento, const std::string& caminho,
                     const MensagensArquivo& mensagens, std::string* bytes = nullptr) {
    PosicaoErroXML posicao;
    switch (DomXML::carregar(documento, caminho, posicao, bytes)) {
        case CargaXML::Ok: return;
        case CargaXML::Ilegivel: throw ERepositorioXMLError(mensagens.ilegivel);
        case CargaXML::Corrompido:
            throw ERepositorioXMLError(std::string(mensagens.corrompido) + std::to_string(posicao.linha) +
                                       " Coluna : " + std::to_string(posicao.coluna));
    }
}

bool caminhoExiste(const std::string& caminho) {
    std::error_code erro;
    return fs::exists(caminho, erro);
}

// Writes a working document, turning any failure into the store's message.
void gravarDocumento(const pugi::xml_document& documento, const std::string& caminho, const char* mensagem,
                     bool agora = false) {
    try {
        DomXML::gravar(documento, caminho, agora);
    } catch (const std::exception&) {
        throw ERepositorioXMLError(mensagem);
    }
}

// The index is the one file every program adding or removing a return
// rewrites: each reads it and writes it back under this lock, so that two of
// them at the same instant never drop each other's entries. An advisory lock
// (flock) on a file of its own beside the index, which the kernel releases
// however the holder ends. A lock that cannot be had leaves the writing to
// report the folder.
class TravaIndice {
public:
    explicit TravaIndice(const std::string& indice)
        : descritor_(::open((fs::path(indice).parent_path() / kArquivoTravaIndice).c_str(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (descritor_ < 0) return;
        while (::flock(descritor_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~TravaIndice() {
        if (descritor_ >= 0) ::close(descritor_);
    }
    TravaIndice(const TravaIndice&) = delete;
    TravaIndice& operator=(const TravaIndice&) = delete;

private:
    static constexpr const char* kArquivoTravaIndice = "declaracoes.lck";
    int descritor_;
};

template <class F>
decltype(auto) executar(const char* mensagem, F&& passo) {
    return executarOperacaoXML(mensagem, std::forward<F>(passo));
}

// The identity kept in a return document (its "IdDeclaracao" child), when it
// names a return folder.
std::unique_ptr<IdDeclaracao> idDoArquivoDEC(const std::string& caminho) {
    pugi::xml_document documento;
    carregarArquivo(documento, caminho, kArquivoDEC);
    pugi::xml_node elemento = documento.document_element().child(EsqueletoDeclaracaoXML::kIdDeclaracao);
    if (!elemento) throw ERepositorioXMLError(kIdNaoEncontrado);
    auto id = FabricaIdDeclaracao::ler(elemento);
    if (!RepositorioORVAXML::identificadorValido(id->identificador()))
        throw ERepositorioXMLError(kIdCorrompido);
    return id;
}

}  // namespace

RepositorioORVAXML::RepositorioORVAXML() : caminhoIndice_(TArqTools::caminhoIndice()) {
    // The index is a convenience kept beside the return folders, which are the
    // truth: a failure to read or reconcile it is never reported, the index is
    // rebuilt from the return documents instead; a failure to write it then is
    // left for the next save to report.
    try {
        if (caminhoExiste(caminhoIndice_)) {
            reconciliarIndice();
            return;
        }
    } catch (const std::exception&) {
    }
    try {
        reconstruirIndice();
    } catch (const std::exception&) {
    }
}

template <class Predicado>
void RepositorioORVAXML::soltarTravas(Predicado quais) {
    GrupoGravacao* const grupo = GrupoGravacao::aberto();
    for (auto trava = travas_.begin(); trava != travas_.end();) {
        if (!quais(trava->first)) {
            ++trava;
            continue;
        }
        // Inside a group of writes the return's files are put in place later:
        // no other program may write it before then.
        if (grupo) grupo->reter(std::shared_ptr<TravaDeclaracao>(std::move(trava->second)));
        trava = travas_.erase(trava);
    }
}

RepositorioORVAXML::~RepositorioORVAXML() {
    GrupoGravacao* const grupo = GrupoGravacao::aberto();
    if (!grupo) return;
    grupo->esquecer(this);
    soltarTravas([](const std::string&) { return true; });
    if (!indiceAdiado_) return;
    try {
        gravarIndice();
    } catch (const std::exception&) {
        // The next start reconciles the index with the return documents.
    }
}

void RepositorioORVAXML::setCadastros(const CadastrosDeclaracao& cadastros) {
    cadastros_ = std::make_unique<CadastrosDeclaracao>(cadastros);
}

bool RepositorioORVAXML::identificadorValido(const std::string& identificador) {
    return identificador.size() == 11 && std::all_of(identificador.begin(), identificador.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
}

RepositorioORVAXML::Caminhos RepositorioORVAXML::caminhos(const IdDeclaracao& id) {
    const std::string& identificador = id.identificador();
    if (!identificadorValido(identificador)) throw ERepositorioXMLError(kIdCorrompido);
    return {TArqTools::dirDados() + identificador,
            TArqTools::caminhoArquivo(identificador, TipoArquivoDeclaracao::DEC),
            TArqTools::caminhoArquivo(identificador, TipoArquivoDeclaracao::GC),
            TArqTools::caminhoArquivo(identificador, TipoArquivoDeclaracao::VC)};
}

// ---------------------------------------------------------------- the index

void RepositorioORVAXML::reconciliarIndice() {
    std::set<std::string> noDisco;
    for (const std::string& nome : TArqTools::listarDeclaracoes())
        if (identificadorValido(nome)) noDisco.insert(nome);

    pugi::xml_document& indice = modulo_.cacheIdDeclaracoes;
    entradasEmDia_ = false;
    carregarArquivo(indice, caminhoIndice_, kArquivoDEC);
    pugi::xml_node raiz = indice.document_element();
    if (std::string_view(raiz.name()) != kRaizIndice) throw ERepositorioXMLError(kIdNaoEncontrado);

    // Entries of returns that are gone (or named twice, or whose identifier
    // names no return folder) leave the index.
    std::set<std::string> indexadas;
    bool mudou = false;
    for (pugi::xml_node e = raiz.child(EsqueletoDeclaracaoXML::kIdDeclaracao); e;) {
        pugi::xml_node proximo = e.next_sibling(EsqueletoDeclaracaoXML::kIdDeclaracao);
        const std::string identificador = e.attribute(kAtributoIdentificador).value();
        if (noDisco.count(identificador) == 0) {
            removerDoIndice(e);
            mudou = true;
        } else if (!indexadas.insert(identificador).second) {
            // A second entry of a return: the first stays, this one goes.
            raiz.remove_child(e);
            entradasEmDia_ = false;
            mudou = true;
        }
        e = proximo;
    }
    // A return document written since the index was (by a run that ended
    // before it wrote the index, or by a ficha) says its identity better than
    // the index. The clock of a file system may give both the same time.
    std::error_code erro;
    const auto dataIndice = fs::last_write_time(caminhoIndice_, erro);
    bool relida = false;
    for (const std::string& nome : indexadas) {
        const auto dataDEC = fs::last_write_time(TArqTools::caminhoArquivo(nome, TipoArquivoDeclaracao::DEC), erro);
        if (erro || dataDEC < dataIndice) continue;
        relida = true;
        mudou = relerEntrada(nome) || mudou;
    }
    for (const std::string& nome : noDisco) {
        if (indexadas.count(nome) != 0) continue;
        try {
            const auto id = idDoArquivoDEC(TArqTools::caminhoArquivo(nome, TipoArquivoDeclaracao::DEC));
            FabricaIdDeclaracao::acrescentar(raiz, EsqueletoDeclaracaoXML::kIdDeclaracao, *id);
            entradasEmDia_ = false;
            mudancasIndice_[id->identificador()] = true;
            mudou = true;
        } catch (const std::exception&) {
            // A return document that cannot be read, or has no identity, stays
            // out of the index without a word: it is still on disk, untouched.
        }
    }
    // An index that says what it said is not written again; one brought up to
    // date with newer documents is, so that the next start need not read them.
    if (mudou || relida)
        salvarIndice();
    else
        indiceEmDia_ = true;
}

void RepositorioORVAXML::reconstruirIndice() {
    statusReconstrucao_.clear();
    entradasEmDia_ = false;
    pugi::xml_node raiz = DomXML::novaRaiz(modulo_.cacheIdDeclaracoes, kRaizIndice, namespace_);
    for (const std::string& arquivo : TArqTools::listarArquivosDeclaracoes()) {
        const std::string pasta = fs::path(arquivo).parent_path().filename().string();
        try {
            const auto id = idDoArquivoDEC(arquivo);
            FabricaIdDeclaracao::acrescentar(raiz, EsqueletoDeclaracaoXML::kIdDeclaracao, *id);
            entradasEmDia_ = false;
            mudancasIndice_[id->identificador()] = true;
            statusReconstrucao_.emplace_back(id->identificador());
        } catch (const std::exception&) {
            statusReconstrucao_.emplace_back(pasta, std::current_exception());
        }
    }
    salvarIndice();
}

void RepositorioORVAXML::salvarIndice() {
    indiceEmDia_ = false;
    GrupoGravacao* const grupo = GrupoGravacao::aberto();
    if (!grupo) {
        gravarIndice();
        return;
    }
    // Many returns in a row: the index is written once, after their files are
    // in place. Where a return's work or files failed, the entries changed
    // meanwhile are first read again from the documents then on disk.
    indiceAdiado_ = true;
    grupo->aoConcluir(this, [this](bool algumaFalha) {
        if (algumaFalha)
            for (const std::string& identificador : alteradasNoIndice_) relerEntrada(identificador);
        gravarIndice();
    });
}

void RepositorioORVAXML::gravarIndice() {
    // Read, changed and written while no other program does the same; in place
    // before the lock goes, even at the end of a group of writes.
    const TravaIndice trava(caminhoIndice_);
    mesclarIndiceDoArquivo();
    gravarDocumento(modulo_.cacheIdDeclaracoes, caminhoIndice_, kErroGravandoIndice, true);
    indiceEmDia_ = true;
    indiceAdiado_ = false;
    alteradasNoIndice_.clear();
    mudancasIndice_.clear();
}

void RepositorioORVAXML::mesclarIndiceDoArquivo() {
    // What the file holds now may hold what other programs did since this store
    // read it: this store's own changes are made to that, and that is kept. A
    // file that cannot be read is replaced by this store's index as it is.
    pugi::xml_document arquivo;
    try {
        if (!caminhoExiste(caminhoIndice_)) return;
        carregarArquivo(arquivo, caminhoIndice_, kArquivoDEC);
    } catch (const std::exception&) {
        return;
    }
    pugi::xml_node raiz = arquivo.document_element();
    if (std::string_view(raiz.name()) != kRaizIndice) return;

    // A return named twice keeps its first entry, as the start-up reconciliation does.
    std::unordered_map<std::string, pugi::xml_node> noArquivo;
    for (pugi::xml_node e = raiz.child(EsqueletoDeclaracaoXML::kIdDeclaracao); e;) {
        pugi::xml_node proximo = e.next_sibling(EsqueletoDeclaracaoXML::kIdDeclaracao);
        if (!noArquivo.try_emplace(e.attribute(kAtributoIdentificador).value(), e).second) raiz.remove_child(e);
        e = proximo;
    }
    for (const auto& [identificador, presente] : mudancasIndice_) {
        const auto e = noArquivo.find(identificador);
        if (presente || e == noArquivo.end()) continue;
        raiz.remove_child(e->second);
        noArquivo.erase(e);
    }
    // The entries this store wrote take the place they have here: where the file
    // has them, or after the one they follow here.
    pugi::xml_node anterior;
    for (pugi::xml_node nossa : modulo_.cacheIdDeclaracoes.document_element().children(
             EsqueletoDeclaracaoXML::kIdDeclaracao)) {
        const std::string identificador = nossa.attribute(kAtributoIdentificador).value();
        const auto e = noArquivo.find(identificador);
        pugi::xml_node lugar = e == noArquivo.end() ? pugi::xml_node() : e->second;
        const auto mudanca = mudancasIndice_.find(identificador);
        if (mudanca != mudancasIndice_.end() && mudanca->second) {
            pugi::xml_node nova = lugar ? raiz.insert_copy_before(nossa, lugar)
                                  : anterior ? raiz.insert_copy_after(nossa, anterior)
                                             : raiz.prepend_copy(nossa);
            if (lugar) raiz.remove_child(lugar);
            lugar = nova;
            noArquivo[identificador] = nova;
        }
        if (lugar) anterior = lugar;
    }
    modulo_.cacheIdDeclaracoes.reset(arquivo);
    entradasEmDia_ = false;
}

void RepositorioORVAXML::removerDoIndice(pugi::xml_node entrada) {
    const std::string identificador = entrada.attribute(kAtributoIdentificador).value();
    pugi::xml_node seguinte = entrada.next_sibling(EsqueletoDeclaracaoXML::kIdDeclaracao);
    lugarRemovido_[identificador] = seguinte ? seguinte.attribute(kAtributoIdentificador).value() : "";
    mudancasIndice_[identificador] = false;
    entrada.parent().remove_child(entrada);
    entradasEmDia_ = false;
}

pugi::xml_node RepositorioORVAXML::lugarDeVolta(const std::string& identificador) {
    // The entry that followed it then, or the one that followed that one, if
    // it went too.
    std::set<std::string> vistos;
    for (auto lugar = lugarRemovido_.find(identificador); lugar != lugarRemovido_.end() && !lugar->second.empty();
         lugar = lugarRemovido_.find(lugar->second)) {
        if (!vistos.insert(lugar->second).second) break;
        if (pugi::xml_node seguinte = entradaIndice(lugar->second)) return seguinte;
    }
    return {};
}

bool RepositorioORVAXML::relerEntrada(const std::string& identificador) {
    std::unique_ptr<IdDeclaracao> id;
    try {
        id = idDoArquivoDEC(TArqTools::caminhoArquivo(identificador, TipoArquivoDeclaracao::DEC));
    } catch (const std::exception&) {
        return false;  // an unreadable document is for the one who opens it to report
    }
    return id->identificador() == identificador && porNoIndice(*id);
}

pugi::xml_node RepositorioORVAXML::entradaIndice(const std::string& identificador) {
    if (!entradasEmDia_) {
        entradas_.clear();
        // The first entry of an identifier is the one that counts, as in a search from the top.
        for (pugi::xml_node e : modulo_.cacheIdDeclaracoes.document_element().children(EsqueletoDeclaracaoXML::kIdDeclaracao))
            entradas_.try_emplace(e.attribute(kAtributoIdentificador).value(), e);
        entradasEmDia_ = true;
    }
    const auto entrada = entradas_.find(identificador);
    return entrada == entradas_.end() ? pugi::xml_node() : entrada->second;
}

bool RepositorioORVAXML::porNoIndice(const IdDeclaracao& id) {
    pugi::xml_node raiz = modulo_.cacheIdDeclaracoes.document_element();
    if (!raiz) {
        raiz = DomXML::novaRaiz(modulo_.cacheIdDeclaracoes, kRaizIndice, namespace_);
        entradasEmDia_ = false;
    }
    const pugi::xml_node antigo = entradaIndice(id.identificador());
    // A return removed and put back (a restore that failed) takes its old place.
    const pugi::xml_node seguinte = antigo ? pugi::xml_node() : lugarDeVolta(id.identificador());
    pugi::xml_node novo = seguinte ? raiz.insert_child_before(EsqueletoDeclaracaoXML::kIdDeclaracao, seguinte)
                                   : DomXML::novoNoLugar(raiz, antigo, EsqueletoDeclaracaoXML::kIdDeclaracao, nullptr);
    FabricaIdDeclaracao::escrever(novo, id);
    // An entry that says what the file already says is not written again.
    const bool igual = antigo && DomXML::mesmosAtributos(antigo, novo);
    raiz.remove_child(igual ? novo : antigo);
    if (!igual) {
        entradas_[id.identificador()] = novo;
        mudancasIndice_[id.identificador()] = true;
        lugarRemovido_.erase(id.identificador());
    }
    return !igual;
}

void RepositorioORVAXML::gravarNoIndice(const IdDeclaracao& id) {
    const bool mudou = porNoIndice(id);
    if (mudou) alteradasNoIndice_.insert(id.identificador());
    if (mudou || !indiceEmDia_) salvarIndice();
}

std::shared_ptr<ColecaoIdDeclaracoes> RepositorioORVAXML::listarIdDeclaracoes() {
    std::vector<std::unique_ptr<IdDeclaracao>> ids;
    pugi::xml_node raiz = modulo_.cacheIdDeclaracoes.document_element();
    for (pugi::xml_node e : raiz.children(EsqueletoDeclaracaoXML::kIdDeclaracao)) {
        if (!identificadorValido(e.attribute(kAtributoIdentificador).value())) continue;
        ids.push_back(FabricaIdDeclaracao::ler(e));
    }
    return std::make_shared<ColecaoIdDeclaracoes>(std::move(ids));
}

std::unique_ptr<IdDeclaracao> RepositorioORVAXML::localizarIdDeclaracao(const std::string& identificador) {
    // Only its own entry is read, not the whole index: a batch asks for every return in turn.
    if (!identificadorValido(identificador)) return nullptr;
    const pugi::xml_node entrada = entradaIndice(identificador);
    return entrada ? FabricaIdDeclaracao::ler(entrada) : nullptr;
}

// ---------------------------------------------------------------- the open return

bool RepositorioORVAXML::ehCorrente(const IdDeclaracao& id) const {
    return idCorrente_ && idCorrente_->identificador() == id.identificador();
}

bool RepositorioORVAXML::carregada(const IdDeclaracao& id) const {
    return carregada_ && idCarregado_ && idCarregado_->identificador() == id.identificador();
}

void RepositorioORVAXML::liberar() {
    idCorrente_.reset();
    carregada_ = false;
    for (auto& id : idsFichas_) id.reset();
    caminhoDEC_.clear();
    caminhoGC_.clear();
    caminhoVC_.clear();
    textoDEC_ = {};
    textoGC_ = {};
    textoVC_ = {};
    modulo_.esvaziarDeclaracao();
}

void RepositorioORVAXML::salvarDocumentosCorrentes() { salvarDocumentos(false); }

void RepositorioORVAXML::salvarDocumentos(bool soPendentes) {
    const struct {
        const pugi::xml_document& documento;
        const std::string& caminho;
        TextoArquivo& gravado;
        const char* mensagem;
    } documentos[] = {{modulo_.cacheGanhoCapital, caminhoGC_, textoGC_, kErroGravandoGC},
                      {modulo_.cacheVariacaoCambial, caminhoVC_, textoVC_, kErroGravandoVC},
                      {modulo_.cacheDeclaracao, caminhoDEC_, textoDEC_, kErroGravandoDEC}};
    for (const auto& d : documentos)
        if (!soPendentes || d.gravado.pendente) salvarDocumento(d.documento, d.caminho, d.gravado, d.mensagem);
}

void RepositorioORVAXML::concluirGravacoes() {
    adiando_ = false;
    salvarDocumentos(true);
}

void RepositorioORVAXML::carregar(const IdDeclaracao& id) {
    if (ehCorrente(id)) return;
    salvarDocumentosCorrentes();
    try {
        const Caminhos c = caminhos(id);
        if (!caminhoExiste(c.dec) || !caminhoExiste(c.gc) || !caminhoExiste(c.vc))
            throw ERepositorioXMLError(kArquivoNaoEncontrado);
        // What each file holds is kept as its bytes: a file the store wrote is
        // already what the store would write of its document.
        carregarArquivo(modulo_.cacheGanhoCapital, c.gc, kArquivoGC, &textoGC_.texto);
        caminhoGC_ = c.gc;
        textoGC_.lido = true;
        carregarArquivo(modulo_.cacheVariacaoCambial, c.vc, kArquivoVC, &textoVC_.texto);
        caminhoVC_ = c.vc;
        textoVC_.lido = true;
        carregarArquivo(modulo_.cacheDeclaracao, c.dec, kArquivoDEC, &textoDEC_.texto);
        caminhoDEC_ = c.dec;
        textoDEC_.lido = true;
    } catch (...) {
        liberar();
        throw;
    }
    idCorrente_ = std::make_unique<IdDeclaracao>(id);
}

bool RepositorioORVAXML::podeAbrir(const IdDeclaracao& id) {
    bool pode = true;
    try {
        carregar(id);
    } catch (const std::exception&) {
        // The question is whether the files load; the reason they do not is not asked.
        pode = false;
    }
    idCorrente_.reset();
    return pode;
}

Declaracao& RepositorioORVAXML::recuperarDeclaracao(const IdDeclaracao& id) {
    if (ehCorrente(id) && carregada(id)) return *declaracao_;
    if (!ehCorrente(id)) liberar();
    try {
        executar(kErroRecuperando, [&] {
            if (!cadastros_) throw ERepositorioXMLError(kErroRecuperando);
            // A return is its document: without one there is no return yet, and
            // a new one is made (whatever a crash while it was first written
            // left of its demonstratives is written anew).
            if (!caminhoExiste(caminhos(id).dec)) {
                criarDeclaracao(id);
                return;
            }
            carregar(id);
            auto idCarregado = std::make_unique<IdDeclaracao>(id);
            pugi::xml_node raiz = raizDeclaracao();
            pugi::xml_node dados = raiz.child(FabricaDadosDeclaracao::kElemento);
            if (!dados) dados = raiz.prepend_child(FabricaDadosDeclaracao::kElemento);
            declaracao_ = FabricaDadosDeclaracao::ler(dados, *idCarregado, *cadastros_);
            idCarregado_ = std::move(idCarregado);
            carregada_ = true;
        });
    } catch (...) {
        carregada_ = false;
        throw;
    }
    return *declaracao_;
}

void RepositorioORVAXML::criarDeclaracao(const IdDeclaracao& id) {
    const Caminhos c = caminhos(id);
    auto idCarregado = std::make_unique<IdDeclaracao>(id);
    auto declaracao = FabricaDadosDeclaracao::nova(*idCarregado, *cadastros_);

    liberar();
    EsqueletoDeclaracaoXML::escrever(
        DomXML::novaRaiz(modulo_.cacheDeclaracao, EsqueletoDeclaracaoXML::kRaiz, namespace_), *declaracao,
        id);
    DomXML::novaRaiz(modulo_.cacheGanhoCapital, EsqueletoDeclaracaoXML::kRaizGanhosCapital, namespace_);
    DomXML::novaRaiz(modulo_.cacheVariacaoCambial, EsqueletoDeclaracaoXML::kRaizVariacaoCambial, namespace_);
    idCorrente_ = std::make_unique<IdDeclaracao>(id);
    declaracao_ = std::move(declaracao);
    idCarregado_ = std::move(idCarregado);
    carregada_ = true;
    caminhoDEC_ = c.dec;
    caminhoGC_ = c.gc;
    caminhoVC_ = c.vc;
    try {
        PastaPrivada::criar(c.pasta);
        // The demonstratives first and the return document last: the return
        // exists once its document does, so a crash in between leaves no
        // return with missing files.
        salvarGanhosCapitalXML();
        salvarVariacaoCambialXML();
        salvarDeclaracaoXML();
        gravarNoIndice(id);
    } catch (...) {
        liberar();
        throw;
    }
}

void RepositorioORVAXML::salvarDeclaracao(const IdDeclaracao& id) {
    if (!ehCorrente(id) || !carregada(id)) throw ERepositorioXMLError(kSalvarAntesRecuperar);
    executar(kErroSalvando, [&] {
        if (&id != idCarregado_.get()) *idCarregado_ = id;
        if (&id != idCorrente_.get()) *idCorrente_ = id;

        pugi::xml_node raiz = raizDeclaracao();
        pugi::xml_node dadosAntigos = raiz.child(FabricaDadosDeclaracao::kElemento);
        pugi::xml_node dados = dadosAntigos
                                   ? raiz.insert_child_before(FabricaDadosDeclaracao::kElemento, dadosAntigos)
                                   : raiz.prepend_child(FabricaDadosDeclaracao::kElemento);
        FabricaDadosDeclaracao::escrever(dados, *declaracao_);
        if (dadosAntigos) {
            // A simplified return keeps the complete model's data it had, for
            // the day it goes back to the complete model.
            pugi::xml_node completa = dadosAntigos.child(FabricaDadosDeclaracao::kCompleta);
            if (completa && dynamic_cast<const DeclaracaoCompleta*>(declaracao_.get()) == nullptr)
                dados.append_move(completa);
            raiz.remove_child(dadosAntigos);
        }

        pugi::xml_node idAntigo = raiz.child(EsqueletoDeclaracaoXML::kIdDeclaracao);
        pugi::xml_node primeiro = raiz.first_child();
        pugi::xml_node idNovo =
            idAntigo ? raiz.insert_child_before(EsqueletoDeclaracaoXML::kIdDeclaracao, idAntigo)
                     : (primeiro ? raiz.insert_child_after(EsqueletoDeclaracaoXML::kIdDeclaracao, primeiro)
                                 : raiz.append_child(EsqueletoDeclaracaoXML::kIdDeclaracao));
        FabricaIdDeclaracao::escrever(idNovo, *idCorrente_);
        if (idAntigo) raiz.remove_child(idAntigo);

        salvarDeclaracaoXML();
        gravarNoIndice(*idCorrente_);
    });
}

void RepositorioORVAXML::reiniciar() {
    adiando_ = false;
    for (TextoArquivo* texto : {&textoDEC_, &textoGC_, &textoVC_}) texto->pendente = false;
    idCorrente_.reset();
    carregada_ = false;
    for (auto& id : idsFichas_) id.reset();
}

void RepositorioORVAXML::abrirParaEscrita(const IdDeclaracao& id) {
    exigirTrava(id);
    soltarTravas([&](const std::string& identificador) { return identificador != id.identificador(); });
}

void RepositorioORVAXML::fecharParaEscrita() {
    soltarTravas([](const std::string&) { return true; });
}


void RepositorioORVAXML::exigirTrava(const IdDeclaracao& id) {
    if (travas_.contains(id.identificador())) return;
    const Caminhos c = caminhos(id);
    PastaPrivada::criar(c.pasta);  // a folder that cannot be made is reported by the lock
    travas_.emplace(id.identificador(), std::make_unique<TravaDeclaracao>(c.pasta, id.identificador(), kEsperaTrava));
}

void RepositorioORVAXML::excluirDeclaracao(const IdDeclaracao& id) {
    if (identificadorValido(id.identificador())) exigirTrava(id);
    liberar();
    if (pugi::xml_node entrada = entradaIndice(id.identificador())) {
        removerDoIndice(entrada);
        salvarIndice();
    }
    // Only a return folder of the data folder is ever deleted; its lock files
    // go with it, the lock itself is held until the folder is gone.
    if (const auto trava = travas_.find(id.identificador()); trava != travas_.end()) {
        trava->second->removerArquivos();
        TArqTools::excluirArquivos(id.identificador());
        travas_.erase(trava);
    }
}

// ---------------------------------------------------------------- the exchange file

void RepositorioORVAXML::exportar(const IdDeclaracao& id, const std::string& caminho) {
    carregar(id);
    executar(kErroExportando, [&] {
        pugi::xml_document& integrador = modulo_.cacheIntegrador;
        pugi::xml_node raiz = DomXML::novaRaiz(integrador, kRaizIntegrador, {});
        for (pugi::xml_node origem : {raizDeclaracao(), raizGanhosCapital(), raizVariacaoCambial()})
            DomXML::copiar(raiz, origem);
        DomXML::gravar(integrador, caminho);
    });
}

std::unique_ptr<IdDeclaracao> RepositorioORVAXML::lerIdIntegrador(const std::string& caminho) {
    pugi::xml_document& integrador = modulo_.cacheIntegrador;
    carregarArquivo(integrador, caminho, kArquivoIntegrador);
    // A refused file is not kept, so that no import can follow it.
    const auto recusar = [&](const char* mensagem) {
        integrador.reset();
        throw ERepositorioXMLError(mensagem);
    };
    pugi::xml_node declaracao = integrador.document_element().child(EsqueletoDeclaracaoXML::kRaiz);
    if (!declaracao) recusar(kDeclaracaoNaoExiste);
    pugi::xml_node elemento = declaracao.child(EsqueletoDeclaracaoXML::kIdDeclaracao);
    if (!elemento) recusar(kIdNaoEncontrado);
    if (!identificadorValido(elemento.attribute(kAtributoIdentificador).value())) recusar(kIdCorrompido);
    return FabricaIdDeclaracao::ler(elemento);
}

void RepositorioORVAXML::importar(const IdDeclaracao& id) {
    const Caminhos c = caminhos(id);
    executar(kErroImportando, [&] {
        pugi::xml_node origem = modulo_.cacheIntegrador.document_element();
        if (!origem.child(EsqueletoDeclaracaoXML::kRaiz)) throw ERepositorioXMLError(kErroImportando);
        exigirTrava(id);
        // The working documents are about to hold the imported return: the
        // open return's are written first and the open return released, so
        // that they can never be saved over its files afterwards.
        salvarDocumentosCorrentes();
        liberar();
        struct Destino {
            pugi::xml_document& documento;
            const char* raiz;
            const std::string& caminho;
        };
        const Destino destinos[] = {
            {modulo_.cacheGanhoCapital, EsqueletoDeclaracaoXML::kRaizGanhosCapital, c.gc},
            {modulo_.cacheVariacaoCambial, EsqueletoDeclaracaoXML::kRaizVariacaoCambial, c.vc},
            {modulo_.cacheDeclaracao, EsqueletoDeclaracaoXML::kRaiz, c.dec}};
        // Demonstratives first, the return document last, as when a return is made.
        for (const Destino& d : destinos) {
            d.documento.reset();
            if (pugi::xml_node raiz = origem.child(d.raiz))
                DomXML::copiar(d.documento, raiz);
            else
                DomXML::novaRaiz(d.documento, d.raiz, namespace_);
            DomXML::gravar(d.documento, d.caminho);
        }
        modulo_.esvaziarDeclaracao();
    });
}

// ---------------------------------------------------------------- IRepositorioORVAXML

const std::string* RepositorioORVAXML::idCarregadoFicha(TipoFicha tipo) const {
    const auto i = static_cast<std::size_t>(tipo);
    return i < idsFichas_.size() && idsFichas_[i] ? &*idsFichas_[i] : nullptr;
}

void RepositorioORVAXML::setIdCarregadoFicha(TipoFicha tipo, const IdDeclaracao* id) {
    const auto i = static_cast<std::size_t>(tipo);
    if (i >= idsFichas_.size()) return;
    if (id)
        idsFichas_[i] = id->identificador();
    else
        idsFichas_[i].reset();
}

bool RepositorioORVAXML::jaGravado(const std::string& texto, TextoArquivo& gravado) {
    if (texto == gravado.texto) return true;
    if (!gravado.lido) return false;
    // Bytes laid out otherwise than the store writes them may still say the
    // same: they are compared as the store would write them, once.
    pugi::xml_document lido;
    if (!lido.load_buffer(gravado.texto.data(), gravado.texto.size())) return false;
    gravado = {DomXML::serializar(lido, gravado.texto.size()), false};
    return texto == gravado.texto;
}

void RepositorioORVAXML::salvarDocumento(const pugi::xml_document& documento, const std::string& caminho,
                                         TextoArquivo& gravado, const char* mensagem) {
    if (!documento.document_element() || !idCorrente_ || caminho.empty()) return;
    std::string texto = DomXML::serializar(documento, gravado.texto.size());
    // A document that says what its file already says is not written again: a
    // return that was only read never needs its lock, and never puts back over
    // what another program wrote since.
    if (jaGravado(texto, gravado)) {
        gravado.pendente = false;
        return;
    }
    exigirTrava(*idCorrente_);
    try {
        GravacaoAtomica::gravar(caminho, texto);
    } catch (const std::exception&) {
        throw ERepositorioXMLError(mensagem);
    }
    gravado = {std::move(texto), false, false};
}

void RepositorioORVAXML::salvarOuAdiar(const pugi::xml_document& documento, const std::string& caminho,
                                       TextoArquivo& gravado, const char* mensagem) {
    if (adiando_ && idCorrente_) {
        gravado.pendente = true;
        return;
    }
    salvarDocumento(documento, caminho, gravado, mensagem);
}

void RepositorioORVAXML::salvarDeclaracaoXML() {
    salvarOuAdiar(modulo_.cacheDeclaracao, caminhoDEC_, textoDEC_, kErroGravandoDEC);
}

void RepositorioORVAXML::salvarGanhosCapitalXML() {
    salvarOuAdiar(modulo_.cacheGanhoCapital, caminhoGC_, textoGC_, kErroGravandoGC);
}

void RepositorioORVAXML::salvarVariacaoCambialXML() {
    salvarOuAdiar(modulo_.cacheVariacaoCambial, caminhoVC_, textoVC_, kErroGravandoVC);
}

}  // namespace orva
