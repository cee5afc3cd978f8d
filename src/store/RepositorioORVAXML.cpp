#include "store/RepositorioORVAXML.hpp"

#include <filesystem>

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

const char* const kArquivoNaoEncontrado =
    "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
const char* const kErroRecuperando = "Repositório XML - Erro recuperando cache local de Declaração";
const char* const kSalvarAntesRecuperar = "Repositório XML - Salvar Declaracao antes de recuperar Declaracao";
const char* const kErroSalvando = "Repositório XML - Erro salvando Declaracao";
const char* const kErroExportando =
    "Repositório XML - Erro ao tentar integrar os repositórios de Declaracao, Ganhos de Capital e Variação "
    "Cambial!";
const char* const kErroImportando =
    "Repositório XML - Erro ao importar arquivo XML para os repositórios de Declaração, Ganhos de Capital e "
    "Variação Cambial!";

bool arquivoExiste(const std::string& caminho) {
    std::error_code erro;
    return std::filesystem::exists(caminho, erro);
}

template <class F>
decltype(auto) executar(const char* mensagem, F&& passo) {
    return executarOperacaoXML(mensagem, std::forward<F>(passo));
}

}  // namespace

RepositorioORVAXML::RepositorioORVAXML() : indice_(TArqTools::caminhoIndice(), kNamespace) {}

RepositorioORVAXML::~RepositorioORVAXML() {
    // Inside a group of writes the returns' locks are held until the group's
    // files are in place; the index, if it waits, is written as it goes.
    if (GrupoGravacao::aberto()) travas_.soltarTodas();
}

void RepositorioORVAXML::setCadastros(const CadastrosDeclaracao& cadastros) {
    cadastros_ = std::make_unique<CadastrosDeclaracao>(cadastros);
}

// ---------------------------------------------------------------- the index

std::shared_ptr<ColecaoIdDeclaracoes> RepositorioORVAXML::listarIdDeclaracoes() {
    return indice_.listar();
}

std::unique_ptr<IdDeclaracao> RepositorioORVAXML::localizarIdDeclaracao(const std::string& identificador) {
    // Only its own entry is read, not the whole index: a batch asks for every return in turn.
    return indice_.localizar(identificador);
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
    documentos_.esvaziar();
}

void RepositorioORVAXML::salvarDocumentosCorrentes() { salvarDocumentos(false); }

void RepositorioORVAXML::salvarDocumentos(bool soPendentes) {
    for (DocumentosDeclaracao::Documento& d : documentos_)
        if (!soPendentes || d.gravado.pendente) salvarDocumento(d);
}

void RepositorioORVAXML::concluirGravacoes() {
    adiando_ = false;
    salvarDocumentos(true);
}

void RepositorioORVAXML::carregar(const IdDeclaracao& id) {
    if (ehCorrente(id)) return;
    salvarDocumentosCorrentes();
    try {
        const DocumentosDeclaracao::Caminhos c = DocumentosDeclaracao::caminhos(id);
        for (const std::string& arquivo : c.arquivos)
            if (!arquivoExiste(arquivo)) throw ERepositorioXMLError(kArquivoNaoEncontrado);
        // What each file holds is kept as its bytes: a file the store wrote is
        // already what the store would write of its document.
        documentos_.carregar(c);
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
            if (!arquivoExiste(DocumentosDeclaracao::caminhos(id)[DocumentoDeclaracao::Declaracao])) {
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
    const DocumentosDeclaracao::Caminhos c = DocumentosDeclaracao::caminhos(id);
    auto idCarregado = std::make_unique<IdDeclaracao>(id);
    auto declaracao = FabricaDadosDeclaracao::nova(*idCarregado, *cadastros_);

    liberar();
    documentos_.criar(c, namespace_);
    EsqueletoDeclaracaoXML::escrever(raizDeclaracao(), *declaracao, id);
    idCorrente_ = std::make_unique<IdDeclaracao>(id);
    declaracao_ = std::move(declaracao);
    idCarregado_ = std::move(idCarregado);
    carregada_ = true;
    try {
        PastaPrivada::criar(c.pasta);
        // The demonstratives first and the return document last: the return
        // exists once its document does, so a crash in between leaves no
        // return with missing files.
        for (DocumentosDeclaracao::Documento& d : documentos_) salvarDocumentoOuAdiar(d);
        indice_.gravar(id);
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
        indice_.gravar(*idCorrente_);
    });
}

void RepositorioORVAXML::reiniciar() {
    adiando_ = false;
    documentos_.esquecerPendentes();
    idCorrente_.reset();
    carregada_ = false;
    for (auto& id : idsFichas_) id.reset();
}

// ---------------------------------------------------------------- the locks

void RepositorioORVAXML::abrirParaEscrita(const IdDeclaracao& id) {
    exigirTrava(id);
    travas_.soltar([&](const std::string& identificador) { return identificador != id.identificador(); });
}

void RepositorioORVAXML::fecharParaEscrita() {
    travas_.soltarTodas();
}

void RepositorioORVAXML::exigirTrava(const IdDeclaracao& id) {
    if (travas_.contem(id.identificador())) return;
    travas_.exigir(DocumentosDeclaracao::caminhos(id).pasta, id.identificador());
}

void RepositorioORVAXML::excluirDeclaracao(const IdDeclaracao& id) {
    if (identificadorValido(id.identificador())) exigirTrava(id);
    liberar();
    indice_.excluir(id.identificador());
    // Only a return folder of the data folder is ever deleted, and only while
    // its lock is held.
    travas_.excluirPasta(id.identificador());
}

// ---------------------------------------------------------------- the exchange file

void RepositorioORVAXML::exportar(const IdDeclaracao& id, const std::string& caminho) {
    carregar(id);
    executar(kErroExportando, [&] { integrador_.exportar(documentos_, caminho); });
}

std::unique_ptr<IdDeclaracao> RepositorioORVAXML::lerIdIntegrador(const std::string& caminho) {
    return integrador_.lerId(caminho);
}

void RepositorioORVAXML::importar(const IdDeclaracao& id) {
    const DocumentosDeclaracao::Caminhos c = DocumentosDeclaracao::caminhos(id);
    executar(kErroImportando, [&] {
        if (!integrador_.temDeclaracao()) throw ERepositorioXMLError(kErroImportando);
        exigirTrava(id);
        // The working documents are about to hold the imported return: the
        // open return's are written first and the open return released, so
        // that they can never be saved over its files afterwards.
        salvarDocumentosCorrentes();
        liberar();
        // Demonstratives first, the return document last, as when a return is made.
        integrador_.gravarDocumentos(documentos_, c, namespace_);
        documentos_.esvaziar();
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

void RepositorioORVAXML::salvarDocumento(DocumentosDeclaracao::Documento& d) {
    if (!d.xml.document_element() || !idCorrente_ || d.caminho.empty()) return;
    std::string texto = DomXML::serializar(d.xml, d.gravado.texto.size());
    // A document that says what its file already says is not written again: a
    // return that was only read never needs its lock, and never puts back over
    // what another program wrote since.
    if (d.jaGravado(texto)) {
        d.gravado.pendente = false;
        return;
    }
    exigirTrava(*idCorrente_);
    try {
        GravacaoAtomica::gravar(d.caminho, texto);
    } catch (const std::exception&) {
        throw ERepositorioXMLError(d.erroGravando);
    }
    d.gravado = {std::move(texto), false, false};
}

void RepositorioORVAXML::salvarDocumentoOuAdiar(DocumentosDeclaracao::Documento& d) {
    if (adiando_ && idCorrente_) {
        d.gravado.pendente = true;
        return;
    }
    salvarDocumento(d);
}

void RepositorioORVAXML::salvarDeclaracaoXML() {
    salvarDocumentoOuAdiar(documentos_[DocumentoDeclaracao::Declaracao]);
}

void RepositorioORVAXML::salvarGanhosCapitalXML() {
    salvarDocumentoOuAdiar(documentos_[DocumentoDeclaracao::GanhosCapital]);
}

void RepositorioORVAXML::salvarVariacaoCambialXML() {
    salvarDocumentoOuAdiar(documentos_[DocumentoDeclaracao::VariacaoCambial]);
}

}  // namespace orva
