#pragma once
// The store of returns as the catalogue sees it. Its failures are raised by the
// store itself (ERepositorioXMLError with its own messages).
#include <memory>
#include <string>

namespace orva {

class Declaracao;
class IdDeclaracao;
class ColecaoIdDeclaracoes;

class IRepositorioDeclaracao {
public:
    virtual ~IRepositorioDeclaracao() = default;

    // Writes the open return of that identity.
    virtual void salvarDeclaracao(const IdDeclaracao& id) = 0;
    // true when the return's files can be loaded; afterwards no return is open.
    virtual bool podeAbrir(const IdDeclaracao& id) = 0;
    // The open return of that identity, else the one loaded from the store, else
    // a new empty one of the identity's model. The store keeps it.
    virtual Declaracao& recuperarDeclaracao(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() = 0;
    // The identity with exactly that identifier, or nothing.
    virtual std::unique_ptr<IdDeclaracao> localizarIdDeclaracao(const std::string& identificador) = 0;
    // Forgets the open return and every cached state, without saving.
    virtual void reiniciar() = 0;
    // Removes the return from the index and deletes its files and folder.
    virtual void excluirDeclaracao(const IdDeclaracao& id) = 0;
    // The return is held for writing by this program, against every other
    // program, until fecharParaEscrita; the hold of any other return ends. A
    // store that no other program shares needs nothing of the kind.
    virtual void abrirParaEscrita(const IdDeclaracao& /*id*/) {}
    // Every return this program holds for writing is free again.
    virtual void fecharParaEscrita() {}
    // An import saves one ficha after another: from adiarGravacoes on, saving
    // changes the open return's working documents only, and concluirGravacoes
    // writes each document that changed, once. reiniciar drops what waited. A
    // store whose saves cost nothing needs nothing of the kind.
    virtual void adiarGravacoes() {}
    virtual void concluirGravacoes() {}
};

}  // namespace orva
