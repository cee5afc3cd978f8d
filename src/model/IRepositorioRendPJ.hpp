#pragma once
// The store's side of the income from legal entities: two lists per return,
// the holder's and the dependents', kept in one ficha.
#include <memory>

#include "model/Beneficiario.hpp"
#include "model/ColecaoRendPJ.hpp"

namespace orva {

class IdDeclaracao;

class IRepositorioRendPJ {
public:
    virtual ~IRepositorioRendPJ() = default;

    virtual std::shared_ptr<ColecaoRendPJ> recuperar(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
    // The item goes to the end of its list; the store takes ownership.
    virtual void incluir(const IdDeclaracao& id, Beneficiario lista, std::unique_ptr<RendPJ> item) = 0;
    // The item leaves its list and is freed.
    virtual void excluir(const IdDeclaracao& id, RendPJ* item) = 0;
    // The caller changed an item in place.
    virtual void atualizar(const IdDeclaracao& id) = 0;
};

}  // namespace orva
