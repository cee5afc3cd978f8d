/*
 * Both totals pass straight through from the assets catalogue, unchanged and unrounded.
 */
#include "model/ControladorBens.hpp"

namespace orva {

double ControladorBens::totalAnoAnterior(const IdDeclaracao& id) const { return cadastro().totalAnoAnterior(id); }

double ControladorBens::totalAnoAtual(const IdDeclaracao& id) const { return cadastro().totalAnoAtual(id); }

}  // namespace orva
