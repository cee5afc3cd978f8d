#pragma once
// The twelve months of receipts and expenses of the rural activity in Brazil.
#include "demonstratives/ColecaoPorNumero.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"

namespace orva {

class ColecaoReceitasDespesasAR : public ColecaoPorNumero<ReceitasDespesasAR, &ReceitasDespesasAR::mes> {
public:
    using ColecaoPorNumero::ColecaoPorNumero;

    // The row of month m (1 to 12), or nothing.
    ReceitasDespesasAR* mes(int m) const { return porNumero(m); }
};

}  // namespace orva
