#pragma once
// The operations of one kind of the foreign-currency demonstrative of a return,
// in import order, found by item number.
#include "demonstratives/ColecaoPorNumeroItem.hpp"

namespace orva {

template <class Operacao>
using ColecaoVariacaoCambial = ColecaoPorNumeroItem<Operacao>;

}  // namespace orva
