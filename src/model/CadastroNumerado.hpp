#pragma once
// What the registries of the people named by payments share (dependents and
// alimony recipients): keys handed out by the list, finding by key, and removal
// that first releases the payments naming the person, so that no payment is
// left pointing at somebody who is gone.
#include <memory>
#include <string>

#include "model/CadastroLista.hpp"
#include "model/CadastroPagamentos.hpp"

namespace orva {

template <class Repositorio>
class CadastroNumerado : public CadastroLista<Repositorio> {
public:
    using Item = typename CadastroLista<Repositorio>::Item;

    // codigoPagamento: the payment code that names this kind of person.
    CadastroNumerado(Repositorio& repositorio, const CadastroPagamentos& pagamentos, std::string codigoPagamento)
        : CadastroLista<Repositorio>(repositorio),
          pagamentos_(pagamentos),
          codigoPagamento_(std::move(codigoPagamento)) {}

    // A new person whose key is the list's next order number (not yet in the list).
    std::unique_ptr<Item> novo(const IdDeclaracao& id) const {
        auto item = std::make_unique<Item>();
        item->setChave(this->listar(id)->proximoNroOrdem());
        return item;
    }

    Item* porChave(const IdDeclaracao& id, int chave) const { return this->listar(id)->porChave(chave); }
    int quantidade(const IdDeclaracao& id) const { return this->listar(id)->contar(); }

    // The payments that name the person are released and saved, then the person
    // is removed (and freed by the store).
    void excluir(const IdDeclaracao& id, Item* item) const {
        pagamentos_.liberarBeneficiario(id, codigoPagamento_, item->chave());
        CadastroLista<Repositorio>::excluir(id, item);
    }

private:
    const CadastroPagamentos& pagamentos_;
    std::string codigoPagamento_;
};

}  // namespace orva
