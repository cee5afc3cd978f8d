#pragma once
// The store of the receipts and expenses abroad, one row per country (the
// list-ficha protocol).
#include "demonstratives/ColecaoReceitasDespesasExteriorAR.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioReceitasDespesasExteriorAR
    : public IRepositorioLista<ReceitaDespesaExteriorAR, ColecaoReceitasDespesasExteriorAR> {};

}  // namespace orva
