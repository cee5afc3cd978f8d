#pragma once
// The store's side of the holder's twelve months of income from individuals
// and abroad.
#include <memory>

#include "model/ColecaoRendimentosPF.hpp"

namespace orva {

class IdDeclaracao;

class IRepositorioRendPF {
public:
    virtual ~IRepositorioRendPF() = default;
    virtual std::shared_ptr<ColecaoRendimentosPF> recuperar(const IdDeclaracao& id) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
};

}  // namespace orva
