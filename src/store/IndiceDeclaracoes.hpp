#pragma once
// The index "declaracoes.xml" of all returns in the data folder: one entry per
// return with its identity. It is a convenience kept beside the return folders,
// which are the truth: at start it is reconciled with them, or rebuilt from
// their return documents when it is missing or unreadable.
//
// Every program adding or removing a return rewrites it: each reads it and
// writes it back under the index's own lock, making only its own changes to
// what the file holds then. Inside a group of writes (GrupoGravacao: many
// returns in a row) it is written once, when the group has put the returns'
// files in place; should a run end before that, the next start reads again
// every return document newer than the index.
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/DecStatus.hpp"

namespace orva {

class ColecaoIdDeclaracoes;
class IdDeclaracao;

class IndiceDeclaracoes {
  public:
    // Reads the index at that path; a failure to read or reconcile it is never
    // reported, the index is rebuilt from the return documents instead; a
    // failure to write it then is left for the next save to report.
    IndiceDeclaracoes(std::string caminho, std::string namespaceURI);
    // Inside a group of writes, an index still waiting is written now.
    ~IndiceDeclaracoes();
    IndiceDeclaracoes(const IndiceDeclaracoes&) = delete;
    IndiceDeclaracoes& operator=(const IndiceDeclaracoes&) = delete;

    // The attribute of an entry (and of a return document's identity) that
    // holds the identifier, and the messages of an identity missing or not
    // naming a return folder.
    static constexpr const char* kAtributoIdentificador = "IDDeclaracao";
    static constexpr const char* kIdNaoEncontrado =
        "Repositório XML - O objeto Identificador de declaração não foi encontrado!";
    static constexpr const char* kIdCorrompido =
        "Repositório XML - O Objeto Identificador de declaração está corrompido!";

    // An identifier that may name a return's folder: exactly eleven digits.
    static bool identificadorValido(const std::string& identificador);

    // The identities of the entries that name a return folder, in index order.
    std::shared_ptr<ColecaoIdDeclaracoes> listar();
    // The identity of that identifier, or nothing; only its own entry is read.
    std::unique_ptr<IdDeclaracao> localizar(const std::string& identificador);
    // The entry of that identity is replaced, or appended when missing (where a
    // removed entry of it stood, if any), and the index saved.
    void gravar(const IdDeclaracao& id);
    // The entry of that identifier leaves the index, which is saved.
    void excluir(const std::string& identificador);

    // What became of each return document while the index was last rebuilt.
    const std::vector<DecStatus>& statusReconstrucao() const { return statusReconstrucao_; }

  private:
    void reconciliar();
    void reconstruir();
    // The index saved: written now, or inside a group of writes once, when the
    // group concludes.
    void salvar();
    // Written under the index's own lock, over what the file holds then.
    void gravarArquivo();
    // The index as the file holds it now, with this index's changes made to
    // it, becomes this index.
    void mesclarDoArquivo();
    // The entry leaves the index; where it stood is remembered.
    void remover(pugi::xml_node entrada);
    // The entry before which a removed entry of that identifier goes back; none
    // when it goes last.
    pugi::xml_node lugarDeVolta(const std::string& identificador);
    // The entry of that return says again what its document says; true when
    // that changed it. A document that cannot be read leaves it as it is.
    bool relerEntrada(const std::string& identificador);
    // The entry of that identifier (the first one), or none.
    pugi::xml_node entrada(const std::string& identificador);
    // The entry of that identity replaced or appended; true when that changed
    // the index.
    bool porNoIndice(const IdDeclaracao& id);

    const std::string caminho_;
    const std::string namespace_;
    pugi::xml_document documento_;
    std::vector<DecStatus> statusReconstrucao_;
    // The file holds what the document holds (its last save worked).
    bool emDia_ = false;
    // The index waits for the conclusion of a group of writes; the entries
    // changed meanwhile.
    bool adiado_ = false;
    std::set<std::string> alteradas_;
    // The entries changed since the index was last written: true for an entry
    // written, false for one removed; the next writing makes them to the index
    // as the file holds it then.
    std::map<std::string, bool> mudancas_;
    // Where each removed entry stood: the identifier of the entry after it
    // ("" when it was the last), so that the same return put back (a restore
    // that failed) takes its place again.
    std::map<std::string, std::string> lugarRemovido_;
    // The entries by identifier, while entradasEmDia_; a batch looks up every
    // return in turn.
    std::unordered_map<std::string, pugi::xml_node> entradas_;
    bool entradasEmDia_ = false;
};

}  // namespace orva
