#pragma once
// What every registry of a list ficha does: it holds no items and forwards to
// the ficha's store, which keeps the items of the open return. The registries
// derive from it privately and expose the operations that keep their meaning.
#include <memory>

#include "model/IRepositorioLista.hpp"

namespace orva {

class IdDeclaracao;

template <class Repositorio>
class CadastroLista {
public:
    using Item = typename Repositorio::Item;
    using ColecaoItens = typename Repositorio::ColecaoItens;

    explicit CadastroLista(Repositorio& repositorio) : repositorio_(repositorio) {}

    std::shared_ptr<ColecaoItens> listar(const IdDeclaracao& id, int ordem = kOrdemDocumento) const {
        return repositorio_.recuperar(id, ordem);
    }
    void incluir(const IdDeclaracao& id, std::unique_ptr<Item> item) const {
        repositorio_.incluir(id, std::move(item));
    }
    void excluir(const IdDeclaracao& id, Item* item) const { repositorio_.excluir(id, item); }
    void atualizar(const IdDeclaracao& id) const { repositorio_.atualizar(id); }
    void salvar(const IdDeclaracao& id) const { repositorio_.salvar(id); }
    void alterarOrdem(const IdDeclaracao& id, int ordem) const { repositorio_.alterarOrdem(id, ordem); }

protected:
    // Sum of one value over the items of a return, recomputed at every call.
    template <class Valor>
    double somar(const IdDeclaracao& id, Valor valor) const {
        const auto itens = listar(id);  // the collection must outlive the loop
        double total = 0.0;
        for (const Item* item : *itens) total += valor(*item);
        return total;
    }

private:
    Repositorio& repositorio_;
};

}  // namespace orva
