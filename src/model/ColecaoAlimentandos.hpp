#pragma once
// The alimony recipients of one return, in the store's order, with the last
// order number of the list.
#include "model/Alimentando.hpp"
#include "model/ColecaoNumerada.hpp"

namespace orva {

class ColecaoAlimentandos : public ColecaoNumerada<Alimentando> {
public:
    using ColecaoNumerada<Alimentando>::ColecaoNumerada;
};

}  // namespace orva
