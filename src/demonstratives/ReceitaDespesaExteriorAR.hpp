#pragma once

#include "pending/Pendencia.hpp"

// The rural activity abroad in one country over the year: the gross receipts
// and the expenses in the country's currency, and the result typed in US
// dollars, from which the result in reais is computed.

namespace orva {

class ReceitaDespesaExteriorAR {
public:
    int pais() const { return pais_; }  // country table, 0 = none
    double receitaBrutaAnual() const { return receitaBrutaAnual_; }
    double despesasCusteioInvestimento() const { return despesasCusteioInvestimento_; }
    double resultadoDolar() const { return resultadoDolar_; }  // "Resultado I - US$", as typed

    void setPais(int v) { pais_ = v; }
    void setReceitaBrutaAnual(double v) { receitaBrutaAnual_ = v; }
    void setDespesasCusteioInvestimento(double v) { despesasCusteioInvestimento_ = v; }
    void setResultadoDolar(double v) { resultadoDolar_ = v; }

    // Resultado I in the foreign currency: receipts less expenses (never stored).
    double resultadoMoedaEstrangeira() const { return receitaBrutaAnual_ - despesasCusteioInvestimento_; }

    // The country must be in the table (EErroOrva "Código inválido de país").
    void validarPais() const;

    // The issues of this country, on row `item` of the ficha.
    void verificarPendencias(ListaPendencias& lista, int item) const;

private:
    int pais_ = 0;
    double receitaBrutaAnual_ = 0.0;
    double despesasCusteioInvestimento_ = 0.0;
    double resultadoDolar_ = 0.0;
};

}  // namespace orva
