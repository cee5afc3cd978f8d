#pragma once
// One list of the capital-gains demonstrative (real estate, movable assets or
// shareholdings) of a return, in import order, found by item number.
#include "demonstratives/ColecaoPorNumeroItem.hpp"

namespace orva {

template <class Bem>
using ColecaoBemGanhoCapital = ColecaoPorNumeroItem<Bem>;

}  // namespace orva
