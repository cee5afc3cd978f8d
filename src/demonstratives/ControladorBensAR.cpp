/*
 * Passes the assets total for a return and place straight to the registry.
 */
#include "demonstratives/ControladorBensAR.hpp"

namespace orva {

double ControladorBensAR::total(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro().total(id, local);
}

}  // namespace orva
