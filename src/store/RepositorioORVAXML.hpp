#pragma once
// The store of returns: a folder per return under the data folder with the
// return's document "DEC<id>.xml" and its two demonstratives "GC<id>.xml" and
// "VC<id>.xml", and the index "declaracoes.xml" of all returns. It holds the
// parsed documents of the one open return, which the ficha repositories read
// and write, and the return object built from them.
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
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/CadastrosDeclaracao.hpp"
#include "model/DecStatus.hpp"
#include "model/IRepositorioDeclaracao.hpp"
#include "store/IRepositorioORVAXML.hpp"
#include "store/TDataModuleRepositorio.hpp"
#include "store/TravaDeclaracao.hpp"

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
    static bool identificadorValido(const std::string& identificador);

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
    pugi::xml_node raizDeclaracao() override { return modulo_.cacheDeclaracao.document_element(); }
    pugi::xml_node raizGanhosCapital() override { return modulo_.cacheGanhoCapital.document_element(); }
    pugi::xml_node raizVariacaoCambial() override { return modulo_.cacheVariacaoCambial.document_element(); }
    const std::string& namespaceURI() const override { return namespace_; }
    const IdDeclaracao* idCorrente() const override { return idCorrente_.get(); }
    const std::string* idCarregadoFicha(TipoFicha tipo) const override;
    void setIdCarregadoFicha(TipoFicha tipo, const IdDeclaracao* id) override;
    void salvarDeclaracaoXML() override;
    void salvarGanhosCapitalXML() override;
    void salvarVariacaoCambialXML() override;

    // What became of each return document while the index was last rebuilt.
    const std::vector<DecStatus>& statusReconstrucao() const { return statusReconstrucao_; }

private:
    struct Caminhos {
        std::string pasta, dec, gc, vc;
    };
    // What a file holds: the text the store wrote to it, or the bytes it read
    // from it (`lido`), which a file written elsewhere may lay out otherwise
    // than the store writes the same document.
    struct TextoArquivo {
        std::string texto;
        bool lido = false;
        // Saved while saving waited: written by concluirGravacoes.
        bool pendente = false;
    };
    // The text of the document is what the file holds already.
    static bool jaGravado(const std::string& texto, TextoArquivo& gravado);
    // The folder and files of a return; the identifier must be valid.
    static Caminhos caminhos(const IdDeclaracao& id);

    bool carregada(const IdDeclaracao& id) const;
    void reconciliarIndice();
    void reconstruirIndice();
    // The index saved: written now, or inside a group of writes (many returns
    // in a row) once, when the group concludes.
    void salvarIndice();
    // Written under the index's own lock, over what the file holds then.
    void gravarIndice();
    // The index as the file holds it now, with this store's changes made to it,
    // becomes this store's index.
    void mesclarIndiceDoArquivo();
    // The entry leaves the index; where it stood is remembered.
    void removerDoIndice(pugi::xml_node entrada);
    // The entry before which a removed entry of that identifier goes back; none
    // when it goes last.
    pugi::xml_node lugarDeVolta(const std::string& identificador);
    // The entry of that return says again what its document says; true when
    // that changed it. A document that cannot be read leaves it as it is.
    bool relerEntrada(const std::string& identificador);
    // The index entry of that identifier (the first one), or none.
    pugi::xml_node entradaIndice(const std::string& identificador);
    // The index entry of that identity is replaced, or appended when missing;
    // true when that changed the index.
    bool porNoIndice(const IdDeclaracao& id);
    // The same, and the index saved.
    void gravarNoIndice(const IdDeclaracao& id);
    // The locks of the returns named end; inside a group of writes they are
    // held until the group's files are in place.
    template <class Predicado>
    void soltarTravas(Predicado quais);
    // The current return's three documents are written to their files, the
    // demonstratives first and the return document last (a return exists once
    // its document does), whether or not saving waits.
    void salvarDocumentosCorrentes();
    void salvarDocumentos(bool soPendentes);
    // One of the three documents saved: written now, or when saving waits,
    // marked for concluirGravacoes.
    void salvarOuAdiar(const pugi::xml_document& documento, const std::string& caminho, TextoArquivo& gravado,
                       const char* mensagem);
    // One working document written to its file of the current return, unless
    // the file already holds it (gravado: what was last read from or written to
    // that file, updated here).
    void salvarDocumento(const pugi::xml_document& documento, const std::string& caminho, TextoArquivo& gravado,
                         const char* mensagem);
    // Forgets the current and loaded identities, every ficha kind's identity,
    // the paths and the working documents of the open return.
    void liberar();
    void criarDeclaracao(const IdDeclaracao& id);
    // This store holds the lock of that return from now on: taken (waiting
    // its turn) when it does not hold it yet.
    void exigirTrava(const IdDeclaracao& id);

    const std::string namespace_ = kNamespace;
    const std::string caminhoIndice_;
    TDataModuleRepositorio modulo_;
    std::unique_ptr<CadastrosDeclaracao> cadastros_;

    std::unique_ptr<IdDeclaracao> idCorrente_;
    // The return object and the identity it was built for. They stay alive
    // after the return is released, until another return takes their place,
    // so that a caller still holding them never reads freed memory.
    std::unique_ptr<IdDeclaracao> idCarregado_;
    std::unique_ptr<Declaracao> declaracao_;
    bool carregada_ = false;

    std::string caminhoDEC_, caminhoGC_, caminhoVC_;
    // What the three files hold as far as this store knows: the text last
    // written to each, or its bytes as last read; empty when not known.
    TextoArquivo textoDEC_, textoGC_, textoVC_;
    std::array<std::optional<std::string>, kQuantidadeTiposFicha> idsFichas_;
    std::vector<DecStatus> statusReconstrucao_;
    // The index file holds what the index document holds (its last save worked).
    bool indiceEmDia_ = false;
    // Saving the open return's documents waits for concluirGravacoes.
    bool adiando_ = false;
    // The index waits for the conclusion of a group of writes; the entries
    // changed meanwhile.
    bool indiceAdiado_ = false;
    std::set<std::string> alteradasNoIndice_;
    // The entries this store changed since it last wrote the index: true for
    // an entry written, false for one removed; the next writing makes them to
    // the index as the file holds it then.
    std::map<std::string, bool> mudancasIndice_;
    // Where each removed entry stood: the identifier of the entry after it
    // ("" when it was the last), so that the same return put back (a restore
    // that failed) takes its place again.
    std::map<std::string, std::string> lugarRemovido_;
    // The index entries by identifier, while entradasEmDia_; a batch looks up
    // every return in turn.
    std::unordered_map<std::string, pugi::xml_node> entradas_;
    bool entradasEmDia_ = false;
    // The returns this store holds for writing, by identifier.
    std::map<std::string, std::unique_ptr<TravaDeclaracao>> travas_;
};

}  // namespace orva
