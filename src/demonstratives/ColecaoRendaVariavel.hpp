#pragma once
// The twelve months of the variable income of a return.
#include "demonstratives/ColecaoPorNumero.hpp"
#include "demonstratives/RendaVariavel.hpp"

namespace orva {

class ColecaoRendaVariavel : public ColecaoPorNumero<RendaVariavel, &RendaVariavel::mes> {
public:
    using ColecaoPorNumero::ColecaoPorNumero;

    // The month m (1 to 12), or nothing.
    RendaVariavel* mes(int m) const { return porNumero(m); }
};

}  // namespace orva
