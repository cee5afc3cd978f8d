#pragma once
// The countries of the rural activity abroad, in the store's order.
#include "demonstratives/ColecaoPorNumero.hpp"
#include "demonstratives/ReceitaDespesaExteriorAR.hpp"

namespace orva {

class ColecaoReceitasDespesasExteriorAR
    : public ColecaoPorNumero<ReceitaDespesaExteriorAR, &ReceitaDespesaExteriorAR::pais> {
public:
    using ColecaoPorNumero::ColecaoPorNumero;

    // The first row of that country, or nothing.
    ReceitaDespesaExteriorAR* pais(int codigo) const { return porNumero(codigo); }
};

}  // namespace orva
