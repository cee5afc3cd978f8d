#pragma once
// The store of returns: a folder per return under the data folder with the
// return's document "DEC<id>.xml" and its two demonstratives "GC<id>.xml" and
// "VC<id>.xml", and the index "declaracoes.xml" of all returns
// (IndiceDeclaracoes). It holds the parsed documents of the one open return
// (DocumentosDeclaracao), which the ficha repositories read and write, and the
// return object built from them; the exchange file (IntegradorXML) and the
// locks of the returns it writes (TravasDeclaracoes) are its own too.
//
// Every file is written atomically (GravacaoAtomica), so a crash at any moment
// leaves each file either as it was or as it was meant to be. Inside a group of
// writes (GrupoGravacao: many returns in a row) the index is written once, when
// the group has put the returns' files in place; should a run end before that,
// the next start reads again every return document newer than the index.
//
// Nothing is written into a return's folder without holding the return's lock
// (TravaDeclaracao): taken when the return is opened for writing, or else at
// its first write, and kept until fecharParaEscrita or the end of the store.
// A return that another program holds is refused with its lock's message.
//
// A return's identifier names its folder; only identifiers of exactly eleven
// digits (a CPF) are accepted, whether they come from the caller, the index, a
// return document or an exchange file, so that no file can make the store read
// or write outside the data folder.
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/CadastrosDeclaracao.hpp"
#include "model/DecStatus.hpp"
#include "model/IRepositorioDeclaracao.hpp"
#include "store/DocumentosDeclaracao.hpp"
#include "store/IRepositorioORVAXML.hpp"
#include "store/IndiceDeclaracoes.hpp"
#include "store/IntegradorXML.hpp"
#include "store/TravasDeclaracoes.hpp"

namespace orva {

class RepositorioORVAXML : public IRepositorioDeclaracao, public IRepositorioORVAXML {
public:
    static constexpr const char* kNamespace = "http://www.nrx.gov.br/declaracao";
    // How long a writer waits for another program to end its change of a
    // return before it is refused.
    static constexpr std::chrono::milliseconds kEsperaTrava{3000};

    // Reads the data folder of TIni; the index is reconciled with the return
    // folders on disk, or rebuilt from them when it is missing or unreadable.
    RepositorioORVAXML();
    ~RepositorioORVAXML() override;
    RepositorioORVAXML(const RepositorioORVAXML&) = delete;
    RepositorioORVAXML& operator=(const RepositorioORVAXML&) = delete;

    // The registries every return handed out holds; set once by the factory
    // before any return is recovered. They must outlive the store's returns.
    void setCadastros(const CadastrosDeclaracao& cadastros);

    // An identifier that may name a return's folder: exactly eleven digits.
    static bool identificadorValido(const std::string& identificador) {
        return IndiceDeclaracoes::identificadorValido(identificador);
    }

    // --- IRepositorioDeclaracao
    // The identity given is the one written, and the open return's own identity
    // (Declaracao::id()) is brought up to date with it.
    void salvarDeclaracao(const IdDeclaracao& id) override;
    bool podeAbrir(const IdDeclaracao& id) override;
    // The return object stays the store's; it lives until another return is
    // recovered in its place or the store is destroyed.
    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() override;
    std::unique_ptr<IdDeclaracao> localizarIdDeclaracao(const std::string& identificador) override;
    void reiniciar() override;
    void excluirDeclaracao(const IdDeclaracao& id) override;
    void abrirParaEscrita(const IdDeclaracao& id) override;
    void fecharParaEscrita() override;
    void adiarGravacoes() override { adiando_ = true; }
    void concluirGravacoes() override;

    // --- IRepositorioORVAXML
    bool ehCorrente(const IdDeclaracao& id) const override;
    void carregar(const IdDeclaracao& id) override;
    void exportar(const IdDeclaracao& id, const std::string& caminho) override;
    void importar(const IdDeclaracao& id) override;
    std::unique_ptr<IdDeclaracao> lerIdIntegrador(const std::string& caminho) override;
    pugi::xml_node raizDeclaracao() override { return raiz(DocumentoDeclaracao::Declaracao); }
    pugi::xml_node raizGanhosCapital() override { return raiz(DocumentoDeclaracao::GanhosCapital); }
    pugi::xml_node raizVariacaoCambial() override { return raiz(DocumentoDeclaracao::VariacaoCambial); }
    const std::string& namespaceURI() const override { return namespace_; }
    const IdDeclaracao* idCorrente() const override { return idCorrente_.get(); }
    const std::string* idCarregadoFicha(TipoFicha tipo) const override;
    void setIdCarregadoFicha(TipoFicha tipo, const IdDeclaracao* id) override;
    void salvarDeclaracaoXML() override;
    void salvarGanhosCapitalXML() override;
    void salvarVariacaoCambialXML() override;

    // What became of each return document while the index was last rebuilt.
    const std::vector<DecStatus>& statusReconstrucao() const { return indice_.statusReconstrucao(); }

  private:
    pugi::xml_node raiz(DocumentoDeclaracao qual) { return documentos_[qual].xml.document_element(); }
    bool carregada(const IdDeclaracao& id) const;
    // The current return's three documents are written to their files, in
    // writing order, whether or not saving waits.
    void salvarDocumentosCorrentes();
    void salvarDocumentos(bool soPendentes);
    // One of the three documents saved: written now, or when saving waits,
    // marked for concluirGravacoes.
    void salvarDocumentoOuAdiar(DocumentosDeclaracao::Documento& documento);
    // One working document written to its file of the current return, unless
    // the file already holds it.
    void salvarDocumento(DocumentosDeclaracao::Documento& documento);
    // Forgets the current and loaded identities, every ficha kind's identity,
    // the paths and the working documents of the open return.
    void liberar();
    void criarDeclaracao(const IdDeclaracao& id);
    // This store holds the lock of that return from now on: taken (waiting
    // its turn) when it does not hold it yet.
    void exigirTrava(const IdDeclaracao& id);

    const std::string namespace_ = kNamespace;
    IndiceDeclaracoes indice_;
    std::unique_ptr<CadastrosDeclaracao> cadastros_;

    std::unique_ptr<IdDeclaracao> idCorrente_;
    // The return object and the identity it was built for. They stay alive
    // after the return is released, until another return takes their place,
    // so that a caller still holding them never reads freed memory.
    std::unique_ptr<IdDeclaracao> idCarregado_;
    std::unique_ptr<Declaracao> declaracao_;
    bool carregada_ = false;

    DocumentosDeclaracao documentos_;
    IntegradorXML integrador_;
    std::array<std::optional<std::string>, kQuantidadeTiposFicha> idsFichas_;
    // Saving the open return's documents waits for concluirGravacoes.
    bool adiando_ = false;
    TravasDeclaracoes travas_{kEsperaTrava};
};

}  // namespace orva
