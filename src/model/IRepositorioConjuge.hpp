#pragma once
// The store's side of the spouse; the store keeps the spouse inside the taxpayer.
#include "model/Conjuge.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioConjuge : public IRepositorioUnico<Conjuge> {};

}  // namespace orva
