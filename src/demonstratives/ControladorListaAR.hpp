#pragma once
// What every controller of a rural list ficha forwards to its registry, for the
// place given (Brazil or abroad): the list, adding (the store takes the item),
// removing (the store frees it), an item changed in place and saving. The
// controller owns its registry: destroying it destroys the registry.
#include <memory>

#include "model/IDemonstrativoAtividadeRural.hpp"

namespace orva {

class IdDeclaracao;

template <class Cadastro, class Item, class ColecaoItens>
class ControladorListaAR {
public:
    explicit ControladorListaAR(std::unique_ptr<Cadastro> cadastro) : cadastro_(std::move(cadastro)) {}

    std::shared_ptr<ColecaoItens> listar(const IdDeclaracao& id, LocalAtividadeRural local) const {
        return cadastro_->listar(id, local);
    }
    void incluir(const IdDeclaracao& id, LocalAtividadeRural local, std::unique_ptr<Item> item) const {
        cadastro_->incluir(id, local, std::move(item));
    }
    void excluir(const IdDeclaracao& id, LocalAtividadeRural local, Item* item) const {
        cadastro_->excluir(id, local, item);
    }
    void atualizar(const IdDeclaracao& id, LocalAtividadeRural local) const { cadastro_->atualizar(id, local); }
    void salvar(const IdDeclaracao& id, LocalAtividadeRural local) const { cadastro_->salvar(id, local); }

    Cadastro& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<Cadastro> cadastro_;
};

}  // namespace orva
