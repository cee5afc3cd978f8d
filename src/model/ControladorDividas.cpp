/*
 * Answers a return's debt totals by asking the registry owned through ControladorLista.
 */
#include "model/ControladorDividas.hpp"

namespace orva {

double ControladorDividas::totalAnoAnterior(const IdDeclaracao& id) const { return cadastro().totalAnoAnterior(id); }

double ControladorDividas::totalAnoAtual(const IdDeclaracao& id) const { return cadastro().totalAnoAtual(id); }

}  // namespace orva
