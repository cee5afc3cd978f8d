#pragma once
// The store's side of the dependents' twelve months of income from individuals
// and abroad, with the CPFs of the dependents who received it.
#include <memory>

#include "model/ColecaoRendimentosPF.hpp"

namespace orva {

class IdDeclaracao;

class IRepositorioRendPFDependente {
public:
    virtual ~IRepositorioRendPFDependente() = default;
    virtual std::shared_ptr<ColecaoRendimentosPF> recuperar(const IdDeclaracao& id) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
};

}  // namespace orva
