#pragma once
// What every controller of a list ficha forwards to its registry: the list of a
// return in a sort order, adding (the store takes the item), removing (the store
// frees it), an item changed in place, saving and changing the sort order. The
// controller owns its registry: destroying it destroys the registry.
#include <memory>

#include "model/IRepositorioLista.hpp"

namespace orva {

class IdDeclaracao;

template <class Cadastro, class Item, class ColecaoItens>
class ControladorLista {
public:
    explicit ControladorLista(std::unique_ptr<Cadastro> cadastro) : cadastro_(std::move(cadastro)) {}

    std::shared_ptr<ColecaoItens> listar(const IdDeclaracao& id, int ordem = kOrdemDocumento) const {
        return cadastro_->listar(id, ordem);
    }
    void incluir(const IdDeclaracao& id, std::unique_ptr<Item> item) const {
        cadastro_->incluir(id, std::move(item));
    }
    void excluir(const IdDeclaracao& id, Item* item) const { cadastro_->excluir(id, item); }
    void atualizar(const IdDeclaracao& id) const { cadastro_->atualizar(id); }
    void salvar(const IdDeclaracao& id) const { cadastro_->salvar(id); }
    void alterarOrdem(const IdDeclaracao& id, int ordem) const { cadastro_->alterarOrdem(id, ordem); }

    Cadastro& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<Cadastro> cadastro_;
};

}  // namespace orva
