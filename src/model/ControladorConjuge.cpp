#include "model/ControladorConjuge.hpp"

namespace orva {

// Answers the catalogue's spouse result unchanged.
double ControladorConjuge::resultado(const IdDeclaracao& id) const { return cadastro().resultado(id); }

}  // namespace orva
