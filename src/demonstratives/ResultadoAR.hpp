#pragma once
// The typed lines of the ficha "Apuração do Resultado" of one place: the loss
// of previous years, the receipts of the year for a future delivery, the
// advance received up to the previous year for products delivered in the year,
// and (abroad only) the option for the arbitration on the gross receipts. The
// other lines are computed by the registry of the results.
#include "model/IDemonstrativoAtividadeRural.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class ResultadoAR {
public:
    LocalAtividadeRural lugar() const { return lugar_; }
    double prejuizoExercicioAnterior() const { return prejuizoExercicioAnterior_; }
    double receitaVendaEntregaFutura() const { return receitaVendaEntregaFutura_; }
    double valorAdiantamento() const { return valorAdiantamento_; }
    double opcaoArbitramento() const { return opcaoArbitramento_; }

    void setLugar(LocalAtividadeRural v) { lugar_ = v; }
    void setPrejuizoExercicioAnterior(double v) { prejuizoExercicioAnterior_ = v; }
    void setReceitaVendaEntregaFutura(double v) { receitaVendaEntregaFutura_ = v; }
    void setValorAdiantamento(double v) { valorAdiantamento_ = v; }
    void setOpcaoArbitramento(double v) { opcaoArbitramento_ = v; }

    // True when any of the four values is not zero.
    bool temValores() const;

    // The issues of the ficha of the place (item 0: the ficha as a whole).
    void verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local) const;

private:
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
    double prejuizoExercicioAnterior_ = 0.0;
    double receitaVendaEntregaFutura_ = 0.0;
    double valorAdiantamento_ = 0.0;
    double opcaoArbitramento_ = 0.0;
};

}  // namespace orva
