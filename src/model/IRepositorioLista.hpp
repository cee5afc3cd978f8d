#pragma once
// The list-ficha protocol through which a registry reaches the items of one
// return's ficha in the store. The store keeps the objects (its master list) and
// hands out a collection over them in the current sort order.
#include <memory>

namespace orva {

class IdDeclaracao;

// Sort index of a list ficha: 0 = document order, 2 = ascending by code.
inline constexpr int kOrdemDocumento = 0;
inline constexpr int kOrdemCodigo = 2;

template <class T, class C>
class IRepositorioLista {
public:
    using Item = T;
    using ColecaoItens = C;
    virtual ~IRepositorioLista() = default;

    virtual std::shared_ptr<C> recuperar(const IdDeclaracao& id, int ordem = kOrdemDocumento) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
    virtual void incluir(const IdDeclaracao& id, std::unique_ptr<T> item) = 0;  // takes ownership
    virtual void excluir(const IdDeclaracao& id, T* item) = 0;                   // frees it
    virtual void atualizar(const IdDeclaracao& id) = 0;  // the caller changed an item in place
    virtual void alterarOrdem(const IdDeclaracao& id, int ordem) = 0;
};

// A ficha made of one object (the taxpayer, the estate administrator, the
// exempt income ...). The object belongs to the store.
template <class T>
class IRepositorioUnico {
public:
    using Item = T;
    virtual ~IRepositorioUnico() = default;
    virtual T& recuperar(const IdDeclaracao& id) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
};

}  // namespace orva
