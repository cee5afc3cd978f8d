/*
 * Checks one month's row: a month outside 0 to 12, and each amount that fails the value check,
 * become pendencies on the row numbered item.
 */
#include "demonstratives/ReceitasDespesasAR.hpp"

#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {
constexpr int kUltimoMes = 12;
}  // namespace

bool ReceitasDespesasAR::temValores() const {
    // Values never typed are exactly zero.
    return receitaBrutaMensal_ != 0.0 || despesasCusteioInvestimento_ != 0.0;
}

void ReceitasDespesasAR::verificarPendencias(ListaPendencias& lista, int item) const {
    ColetorPendencias c(lista, IdFicha::ReceitasDespesasARBrasil, item);
    // Zero, the constructor's default, passes; 13 or -1 is reported.
    if (mes_ > kUltimoMes || mes_ < 0) c.erro(IdCampo::ReceitasDespesasARMes, "Mês inválido");
    c.verificarValor(IdCampo::ReceitasDespesasARReceitas, receitaBrutaMensal_);
    c.verificarValor(IdCampo::ReceitasDespesasARDespesas, despesasCusteioInvestimento_);
}

}  // namespace orva
