#include "store/IndiceDeclaracoes.hpp"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/Excecoes.hpp"
#include "core/GrupoGravacao.hpp"
#include "core/TArqTools.hpp"
#include "model/ColecaoIdDeclaracoes.hpp"
#include "model/IdDeclaracao.hpp"
#include "store/DomXML.hpp"
#include "store/EsqueletoDeclaracaoXML.hpp"
#include "store/FabricaXML.hpp"
#include "store/MensagensArquivoXML.hpp"

namespace orva {

namespace {

namespace fs = std::filesystem;

const char* const kRaizIndice = "Declaracoes";

const char* const kErroGravandoIndice =
    "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!";

bool indiceExiste(const std::string& caminho) {
    std::error_code erro;
    return fs::exists(caminho, erro);
}

// Each program reads the index and writes it back under this lock, so that two
// of them at the same instant never drop each other's entries. An advisory
// lock (flock) on a file of its own beside the index, which the kernel
// releases however the holder ends. A lock that cannot be had leaves the
// writing to report the folder.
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

// The identity kept in a return document (its "IdDeclaracao" child), when it
// names a return folder.
std::unique_ptr<IdDeclaracao> idDoArquivoDEC(const std::string& caminho) {
    pugi::xml_document documento;
    MensagensArquivoXML::kDeclaracao.carregar(documento, caminho);
    pugi::xml_node elemento = documento.document_element().child(EsqueletoDeclaracaoXML::kIdDeclaracao);
    if (!elemento) throw ERepositorioXMLError(IndiceDeclaracoes::kIdNaoEncontrado);
    auto id = FabricaIdDeclaracao::ler(elemento);
    if (!IndiceDeclaracoes::identificadorValido(id->identificador()))
        throw ERepositorioXMLError(IndiceDeclaracoes::kIdCorrompido);
    return id;
}

}  // namespace

IndiceDeclaracoes::IndiceDeclaracoes(std::string caminho, std::string namespaceURI)
    : caminho_(std::move(caminho)), namespace_(std::move(namespaceURI)) {
    try {
        if (indiceExiste(caminho_)) {
            reconciliar();
            return;
        }
    } catch (const std::exception&) {
    }
    try {
        reconstruir();
    } catch (const std::exception&) {
    }
}

IndiceDeclaracoes::~IndiceDeclaracoes() {
    GrupoGravacao* const grupo = GrupoGravacao::aberto();
    if (!grupo) return;
    grupo->esquecer(this);
    if (!adiado_) return;
    try {
        gravarArquivo();
    } catch (const std::exception&) {
        // The next start reconciles the index with the return documents.
    }
}

bool IndiceDeclaracoes::identificadorValido(const std::string& identificador) {
    return identificador.size() == 11 && std::all_of(identificador.begin(), identificador.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
}

void IndiceDeclaracoes::reconciliar() {
    std::set<std::string> noDisco;
    for (const std::string& nome : TArqTools::listarDeclaracoes())
        if (identificadorValido(nome)) noDisco.insert(nome);

    entradasEmDia_ = false;
    MensagensArquivoXML::kDeclaracao.carregar(documento_, caminho_);
    pugi::xml_node raiz = documento_.document_element();
    if (std::string_view(raiz.name()) != kRaizIndice) throw ERepositorioXMLError(kIdNaoEncontrado);

    // Entries of returns that are gone (or named twice, or whose identifier
    // names no return folder) leave the index.
    std::set<std::string> indexadas;
    bool mudou = false;
    for (pugi::xml_node e = raiz.child(EsqueletoDeclaracaoXML::kIdDeclaracao); e;) {
        pugi::xml_node proximo = e.next_sibling(EsqueletoDeclaracaoXML::kIdDeclaracao);
        const std::string identificador = e.attribute(kAtributoIdentificador).value();
        if (noDisco.count(identificador) == 0) {
            remover(e);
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
    const auto dataIndice = fs::last_write_time(caminho_, erro);
    bool relida = false;
    for (const std::string& nome : indexadas) {
        const auto dataDEC =
            fs::last_write_time(TArqTools::caminhoArquivo(nome, TipoArquivoDeclaracao::DEC), erro);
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
            mudancas_[id->identificador()] = true;
            mudou = true;
        } catch (const std::exception&) {
            // A return document that cannot be read, or has no identity, stays
            // out of the index without a word: it is still on disk, untouched.
        }
    }
    // An index that says what it said is not written again; one brought up to
    // date with newer documents is, so that the next start need not read them.
    if (mudou || relida)
        salvar();
    else
        emDia_ = true;
}

void IndiceDeclaracoes::reconstruir() {
    statusReconstrucao_.clear();
    entradasEmDia_ = false;
    pugi::xml_node raiz = DomXML::novaRaiz(documento_, kRaizIndice, namespace_);
    for (const std::string& arquivo : TArqTools::listarArquivosDeclaracoes()) {
        const std::string pasta = fs::path(arquivo).parent_path().filename().string();
        try {
            const auto id = idDoArquivoDEC(arquivo);
            FabricaIdDeclaracao::acrescentar(raiz, EsqueletoDeclaracaoXML::kIdDeclaracao, *id);
            entradasEmDia_ = false;
            mudancas_[id->identificador()] = true;
            statusReconstrucao_.emplace_back(id->identificador());
        } catch (const std::exception&) {
            statusReconstrucao_.emplace_back(pasta, std::current_exception());
        }
    }
    salvar();
}

void IndiceDeclaracoes::salvar() {
    emDia_ = false;
    GrupoGravacao* const grupo = GrupoGravacao::aberto();
    if (!grupo) {
        gravarArquivo();
        return;
    }
    // Many returns in a row: the index is written once, after their files are
    // in place. Where a return's work or files failed, the entries changed
    // meanwhile are first read again from the documents then on disk.
    adiado_ = true;
    grupo->aoConcluir(this, [this](bool algumaFalha) {
        if (algumaFalha)
            for (const std::string& identificador : alteradas_) relerEntrada(identificador);
        gravarArquivo();
    });
}

void IndiceDeclaracoes::gravarArquivo() {
    // Read, changed and written while no other program does the same; in place
    // before the lock goes, even at the end of a group of writes.
    const TravaIndice trava(caminho_);
    mesclarDoArquivo();
    try {
        DomXML::gravar(documento_, caminho_, true);
    } catch (const std::exception&) {
        throw ERepositorioXMLError(kErroGravandoIndice);
    }
    emDia_ = true;
    adiado_ = false;
    alteradas_.clear();
    mudancas_.clear();
}

void IndiceDeclaracoes::mesclarDoArquivo() {
    // What the file holds now may hold what other programs did since this
    // index read it: this index's own changes are made to that, and that is
    // kept. A file that cannot be read is replaced by this index as it is.
    pugi::xml_document arquivo;
    try {
        if (!indiceExiste(caminho_)) return;
        MensagensArquivoXML::kDeclaracao.carregar(arquivo, caminho_);
    } catch (const std::exception&) {
        return;
    }
    pugi::xml_node raiz = arquivo.document_element();
    if (std::string_view(raiz.name()) != kRaizIndice) return;

    // A return named twice keeps its first entry, as the start-up reconciliation does.
    std::unordered_map<std::string, pugi::xml_node> noArquivo;
    for (pugi::xml_node e = raiz.child(EsqueletoDeclaracaoXML::kIdDeclaracao); e;) {
        pugi::xml_node proximo = e.next_sibling(EsqueletoDeclaracaoXML::kIdDeclaracao);
        if (!noArquivo.try_emplace(e.attribute(kAtributoIdentificador).value(), e).second)
            raiz.remove_child(e);
        e = proximo;
    }
    for (const auto& [identificador, presente] : mudancas_) {
        const auto e = noArquivo.find(identificador);
        if (presente || e == noArquivo.end()) continue;
        raiz.remove_child(e->second);
        noArquivo.erase(e);
    }
    // The entries this index wrote take the place they have here: where the
    // file has them, or after the one they follow here.
    pugi::xml_node anterior;
    for (pugi::xml_node nossa :
         documento_.document_element().children(EsqueletoDeclaracaoXML::kIdDeclaracao)) {
        const std::string identificador = nossa.attribute(kAtributoIdentificador).value();
        const auto e = noArquivo.find(identificador);
        pugi::xml_node lugar = e == noArquivo.end() ? pugi::xml_node() : e->second;
        const auto mudanca = mudancas_.find(identificador);
        if (mudanca != mudancas_.end() && mudanca->second) {
            pugi::xml_node nova = lugar      ? raiz.insert_copy_before(nossa, lugar)
                                  : anterior ? raiz.insert_copy_after(nossa, anterior)
                                             : raiz.prepend_copy(nossa);
            if (lugar) raiz.remove_child(lugar);
            lugar = nova;
            noArquivo[identificador] = nova;
        }
        if (lugar) anterior = lugar;
    }
    documento_.reset(arquivo);
    entradasEmDia_ = false;
}

void IndiceDeclaracoes::remover(pugi::xml_node entrada) {
    const std::string identificador = entrada.attribute(kAtributoIdentificador).value();
    pugi::xml_node seguinte = entrada.next_sibling(EsqueletoDeclaracaoXML::kIdDeclaracao);
    lugarRemovido_[identificador] = seguinte ? seguinte.attribute(kAtributoIdentificador).value() : "";
    mudancas_[identificador] = false;
    entrada.parent().remove_child(entrada);
    entradasEmDia_ = false;
}

pugi::xml_node IndiceDeclaracoes::lugarDeVolta(const std::string& identificador) {
    // The entry that followed it then, or the one that followed that one, if
    // it went too.
    std::set<std::string> vistos;
    for (auto lugar = lugarRemovido_.find(identificador);
         lugar != lugarRemovido_.end() && !lugar->second.empty();
         lugar = lugarRemovido_.find(lugar->second)) {
        if (!vistos.insert(lugar->second).second) break;
        if (pugi::xml_node seguinte = entrada(lugar->second)) return seguinte;
    }
    return {};
}

bool IndiceDeclaracoes::relerEntrada(const std::string& identificador) {
    std::unique_ptr<IdDeclaracao> id;
    try {
        id = idDoArquivoDEC(TArqTools::caminhoArquivo(identificador, TipoArquivoDeclaracao::DEC));
    } catch (const std::exception&) {
        return false;  // an unreadable document is for the one who opens it to report
    }
    return id->identificador() == identificador && porNoIndice(*id);
}

pugi::xml_node IndiceDeclaracoes::entrada(const std::string& identificador) {
    if (!entradasEmDia_) {
        entradas_.clear();
        // The first entry of an identifier is the one that counts, as in a search from the top.
        for (pugi::xml_node e : documento_.document_element().children(EsqueletoDeclaracaoXML::kIdDeclaracao))
            entradas_.try_emplace(e.attribute(kAtributoIdentificador).value(), e);
        entradasEmDia_ = true;
    }
    const auto e = entradas_.find(identificador);
    return e == entradas_.end() ? pugi::xml_node() : e->second;
}

bool IndiceDeclaracoes::porNoIndice(const IdDeclaracao& id) {
    pugi::xml_node raiz = documento_.document_element();
    if (!raiz) {
        raiz = DomXML::novaRaiz(documento_, kRaizIndice, namespace_);
        entradasEmDia_ = false;
    }
    const pugi::xml_node antigo = entrada(id.identificador());
    // A return removed and put back (a restore that failed) takes its old place.
    const pugi::xml_node seguinte = antigo ? pugi::xml_node() : lugarDeVolta(id.identificador());
    pugi::xml_node novo =
        seguinte ? raiz.insert_child_before(EsqueletoDeclaracaoXML::kIdDeclaracao, seguinte)
                 : DomXML::novoNoLugar(raiz, antigo, EsqueletoDeclaracaoXML::kIdDeclaracao, nullptr);
    FabricaIdDeclaracao::escrever(novo, id);
    // An entry that says what the file already says is not written again.
    const bool igual = antigo && DomXML::mesmosAtributos(antigo, novo);
    raiz.remove_child(igual ? novo : antigo);
    if (!igual) {
        entradas_[id.identificador()] = novo;
        mudancas_[id.identificador()] = true;
        lugarRemovido_.erase(id.identificador());
    }
    return !igual;
}

void IndiceDeclaracoes::gravar(const IdDeclaracao& id) {
    const bool mudou = porNoIndice(id);
    if (mudou) alteradas_.insert(id.identificador());
    if (mudou || !emDia_) salvar();
}

void IndiceDeclaracoes::excluir(const std::string& identificador) {
    if (pugi::xml_node e = entrada(identificador)) {
        remover(e);
        salvar();
    }
}

std::shared_ptr<ColecaoIdDeclaracoes> IndiceDeclaracoes::listar() {
    std::vector<std::unique_ptr<IdDeclaracao>> ids;
    for (pugi::xml_node e : documento_.document_element().children(EsqueletoDeclaracaoXML::kIdDeclaracao)) {
        if (!identificadorValido(e.attribute(kAtributoIdentificador).value())) continue;
        ids.push_back(FabricaIdDeclaracao::ler(e));
    }
    return std::make_shared<ColecaoIdDeclaracoes>(std::move(ids));
}

std::unique_ptr<IdDeclaracao> IndiceDeclaracoes::localizar(const std::string& identificador) {
    if (!identificadorValido(identificador)) return nullptr;
    const pugi::xml_node e = entrada(identificador);
    return e ? FabricaIdDeclaracao::ler(e) : nullptr;
}

}  // namespace orva
