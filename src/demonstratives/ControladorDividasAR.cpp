/*
 * Passes each debt column total for a return and place straight to the registry; the controller
 * adds no arithmetic of its own, so each value comes back exactly as the registry gives it.
 */
#include "demonstratives/ControladorDividasAR.hpp"

namespace orva {

double ControladorDividasAR::totalContraidaAnoAnterior(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro().totalContraidaAnoAnterior(id, local);
}

double ControladorDividasAR::totalContraidaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro().totalContraidaAnoAtual(id, local);
}

double ControladorDividasAR::totalPagaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro().totalPagaAnoAtual(id, local);
}

}  // namespace orva
