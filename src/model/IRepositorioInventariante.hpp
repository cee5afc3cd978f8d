#pragma once
// The store's side of the estate administrator, one per return.
#include "model/Inventariante.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioInventariante : public IRepositorioUnico<Inventariante> {};

}  // namespace orva
