#pragma once
// The dependents of one return, in the store's order, with the last order number
// of the list.
#include "model/ColecaoNumerada.hpp"
#include "model/Dependente.hpp"

namespace orva {

class ColecaoDependentes : public ColecaoNumerada<Dependente> {
public:
    using ColecaoNumerada<Dependente>::ColecaoNumerada;
};

}  // namespace orva
