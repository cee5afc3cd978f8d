#include "demonstratives/ResultadoAR.hpp"

#include "demonstratives/LugarAtividadeRural.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

bool ResultadoAR::temValores() const {
    // Values never typed are exactly zero.
    return prejuizoExercicioAnterior_ != 0.0 || receitaVendaEntregaFutura_ != 0.0 ||
           valorAdiantamento_ != 0.0 || opcaoArbitramento_ != 0.0;
}

void ResultadoAR::verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local) const {
    ColetorPendencias c(lista, LugarAtividadeRural::ficha(kFicha, local));
    c.verificarValor("Prejuízo de Exercício Anterior", prejuizoExercicioAnterior_);
    c.verificarValor("Receita Recebida em 2003 por Conta de Venda para Entrega Futura",
                     receitaVendaEntregaFutura_);
    c.verificarValor("Valor do Adiantamento até 2002 Referente a Produtos Entregues em 2003",
                     valorAdiantamento_);
}

}  // namespace orva
