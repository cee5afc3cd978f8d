#pragma once
// The store's side of a ficha made of a fixed set of rows that the user neither
// adds nor removes (the twelve months, the five species of the herd): the rows
// of a return and the saving of them. A new return starts with every row.
#include <memory>

namespace orva {

class IdDeclaracao;

template <class T, class C>
class IRepositorioLinhasFixas {
  public:
    using Item = T;
    using ColecaoItens = C;
    virtual ~IRepositorioLinhasFixas() = default;

    virtual std::shared_ptr<C> recuperar(const IdDeclaracao& id) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
};

}  // namespace orva
