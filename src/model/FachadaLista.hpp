#pragma once
// The items of one list ficha of a return, as every list ficha uses them: the
// list handed out, a new item, an item included or excluded, the list saved
// and its totals brought up to date. Each area hands out one per list (per
// place, or per beneficiary, where the ficha has two lists).
#include <memory>

#include "model/IRepositorioLista.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

template <class Item, class Lista>
class IFachadaLista {
  public:
    virtual ~IFachadaLista() = default;

    // The list in that order (kOrdemDocumento or kOrdemCodigo); a list kept in
    // one order only answers that one.
    virtual std::shared_ptr<Lista> listar(const IdDeclaracao& id, int ordem = kOrdemDocumento) = 0;
    // A new item, not yet in the list.
    virtual std::unique_ptr<Item> novo(const IdDeclaracao& id) = 0;
    virtual void incluir(const IdDeclaracao& id, std::unique_ptr<Item> item) = 0;
    virtual void excluir(const IdDeclaracao& id, Item* item) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
    virtual void atualizar(const IdDeclaracao& id) = 0;
};

}  // namespace orva
