#pragma once
// The five species of the herd of one place.
#include "demonstratives/ColecaoPorNumero.hpp"
#include "demonstratives/RebanhoAR.hpp"

namespace orva {

class ColecaoRebanhoAR : public ColecaoPorNumero<RebanhoAR, &RebanhoAR::especie> {
public:
    using ColecaoPorNumero::ColecaoPorNumero;

    // The row of that species (1 to 5), or nothing.
    RebanhoAR* especie(int numero) const { return porNumero(numero); }
};

}  // namespace orva
