#pragma once
// One list of a return handed out by the facade: each operation of the list
// is one of the facade's own, bound once (with the list's place or
// beneficiary) when the facade is built.
#include <functional>
#include <memory>

#include "model/FachadaLista.hpp"

namespace orva {

template <class Item, class Lista>
class ListaFachada final : public IFachadaLista<Item, Lista> {
  public:
    struct Operacoes {
        std::function<std::shared_ptr<Lista>(const IdDeclaracao&, int ordem)> listar;
        // Empty: a new item is an empty one.
        std::function<std::unique_ptr<Item>(const IdDeclaracao&)> novo;
        std::function<void(const IdDeclaracao&, std::unique_ptr<Item>)> incluir;
        std::function<void(const IdDeclaracao&, Item*)> excluir;
        std::function<void(const IdDeclaracao&)> salvar;
        std::function<void(const IdDeclaracao&)> atualizar;
    };

    explicit ListaFachada(Operacoes operacoes) : op_(std::move(operacoes)) {}

    std::shared_ptr<Lista> listar(const IdDeclaracao& id, int ordem) override {
        return op_.listar(id, ordem);
    }
    std::unique_ptr<Item> novo(const IdDeclaracao& id) override {
        return op_.novo ? op_.novo(id) : std::make_unique<Item>();
    }
    void incluir(const IdDeclaracao& id, std::unique_ptr<Item> item) override {
        op_.incluir(id, std::move(item));
    }
    void excluir(const IdDeclaracao& id, Item* item) override { op_.excluir(id, item); }
    void salvar(const IdDeclaracao& id) override { op_.salvar(id); }
    void atualizar(const IdDeclaracao& id) override { op_.atualizar(id); }

  private:
    Operacoes op_;
};

}  // namespace orva
