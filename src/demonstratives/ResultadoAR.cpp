/*
 * Tells whether a place's result ficha holds any typed amount, and sends three of its amounts to
 * an issue collector bound to that place's ficha.
 */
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
    // The ficha follows the place argument, not lugar_, so the caller picks whose ficha the issues
    // name.
    ColetorPendencias c(lista, LugarAtividadeRural::ficha(IdFicha::ResultadoARBrasil, local));
    c.verificarValor(IdCampo::ResultadoARPrejuizo, prejuizoExercicioAnterior_);
    c.verificarValor(IdCampo::ResultadoARVendaFutura, receitaVendaEntregaFutura_);
    c.verificarValor(IdCampo::ResultadoARAdiantamento, valorAdiantamento_);
}

}  // namespace orva
