/*
 * Asks the owned registry whether a return already has this record.
 */
#include "model/ControladorRendImpostoPago.hpp"

namespace orva {

bool ControladorRendImpostoPago::existe(const IdDeclaracao& id) const { return cadastro().existe(id); }

}  // namespace orva
