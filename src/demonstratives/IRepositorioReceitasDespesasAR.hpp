#pragma once
// The store of the twelve months of receipts and expenses in Brazil.
#include "demonstratives/ColecaoReceitasDespesasAR.hpp"
#include "demonstratives/IRepositorioLinhasFixas.hpp"

namespace orva {

class IRepositorioReceitasDespesasAR
    : public IRepositorioLinhasFixas<ReceitasDespesasAR, ColecaoReceitasDespesasAR> {};

}  // namespace orva
