#pragma once

#include "pending/Pendencia.hpp"

// One month of the rural activity in Brazil: the gross receipts and the
// operating and investment expenses, in reais.

namespace orva {

class ReceitasDespesasAR {
public:
    explicit ReceitasDespesasAR(int mes = 0) : mes_(mes) {}

    int mes() const { return mes_; }  // 1 to 12
    double receitaBrutaMensal() const { return receitaBrutaMensal_; }
    double despesasCusteioInvestimento() const { return despesasCusteioInvestimento_; }

    void setMes(int v) { mes_ = v; }
    void setReceitaBrutaMensal(double v) { receitaBrutaMensal_ = v; }
    void setDespesasCusteioInvestimento(double v) { despesasCusteioInvestimento_ = v; }

    // True when the receipts or the expenses are not zero.
    bool temValores() const;

    // The issues of this month, on row `item` of the ficha.
    void verificarPendencias(ListaPendencias& lista, int item) const;

private:
    int mes_;
    double receitaBrutaMensal_ = 0.0;
    double despesasCusteioInvestimento_ = 0.0;
};

}  // namespace orva
