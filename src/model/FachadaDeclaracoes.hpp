#pragma once
// The returns in the store: their identities, the life cycle of one return
// (recovered, saved, held for writing, deleted, made anew) and its exchange
// file.
#include <memory>
#include <string>
#include <string_view>

#include "model/ColecaoIdDeclaracoes.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class Declaracao;

class IFachadaDeclaracoes {
  public:
    virtual ~IFachadaDeclaracoes() = default;

    // --- The identities in the store ----------------------------------------
    virtual std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() = 0;
    // The identity with exactly that identifier, or nothing.
    virtual std::unique_ptr<IdDeclaracao> localizarIdDeclaracao(const std::string& identificador) = 0;

    // --- One return ---------------------------------------------------------
    // The open return of that identity, else the stored one, else a new empty
    // one of the identity's model. It belongs to the store.
    virtual Declaracao& recuperarDeclaracao(const IdDeclaracao& id) = 0;
    virtual void salvarDeclaracao(const IdDeclaracao& id) = 0;
    // True when the return's files can be loaded ("exists").
    virtual bool podeAbrir(const IdDeclaracao& id) = 0;
    virtual void excluirDeclaracao(const IdDeclaracao& id) = 0;
    // The store forgets its open return: the next request reads it again. Used
    // when a return is closed and after a conversion between the models.
    virtual void reiniciar() = 0;
    // The return is held for writing by this program until fecharParaEscrita
    // (the window while the return is open, orvacli for one command): any
    // other program that would change it is refused, with a message naming
    // this one, and one that changes it now is waited for a moment. Raises
    // EDeclaracaoEmUso when another program still holds it. Reading a return
    // never needs it.
    virtual void abrirParaEscrita(const IdDeclaracao& id) = 0;
    virtual void fecharParaEscrita() = 0;
    // A change of many fichas at once (an import): the open return's files are
    // written once, by concluirGravacoes, instead of at every ficha saved;
    // reiniciar drops what was not written.
    virtual void adiarGravacoes() = 0;
    virtual void concluirGravacoes() = 0;
    // A new return: the CPF as typed must pass its rule and have no return yet;
    // answers the identity keyed by the CPF, nothing stored.
    virtual std::unique_ptr<IdDeclaracao> iniciarNovaDeclaracao(std::string_view cpfDigitado) = 0;
    // On confirmation: the identity takes CPF, name and model, the empty return
    // is made in the store and saved.
    virtual Declaracao& confirmarNovaDeclaracao(IdDeclaracao& id, std::string_view cpfDigitado,
                                                std::string nome, bool completa) = 0;
    // The exchange file holding one whole return (its return document and its
    // two demonstratives): written for a return, or read into the store, where
    // it creates the return or replaces the one of the same identifier; the
    // identity read is answered.
    virtual void exportarDeclaracaoXML(const IdDeclaracao& id, const std::string& caminho) = 0;
    virtual std::unique_ptr<IdDeclaracao> importarDeclaracaoXML(const std::string& caminho) = 0;
};

}  // namespace orva
