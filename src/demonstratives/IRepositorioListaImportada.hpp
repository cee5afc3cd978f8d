#pragma once
// The store's side of one list of an imported demonstrative (the capital-gains
// real estate, the foreign-currency operations in reais ...): the items of a
// return in document order. The store keeps the objects; an import includes new
// ones and saves the list; nothing is edited in place.
#include <memory>

#include "demonstratives/ColecaoPorNumeroItem.hpp"

namespace orva {

class IdDeclaracao;

template <class T>
class IRepositorioListaImportada {
public:
    using Item = T;
    using ColecaoItens = ColecaoPorNumeroItem<T>;
    virtual ~IRepositorioListaImportada() = default;

    virtual std::shared_ptr<const ColecaoItens> recuperar(const IdDeclaracao& id) = 0;
    // The item goes to the end of the list; the store takes ownership.
    virtual void incluir(const IdDeclaracao& id, std::unique_ptr<T> item) = 0;
    // The item leaves the list and is freed.
    virtual void excluir(const IdDeclaracao& id, const T* item) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
};

}  // namespace orva
