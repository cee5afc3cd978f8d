#pragma once
// The store's side of the taxpayer's identification, one per return.
#include "model/Contribuinte.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioContribuinte : public IRepositorioUnico<Contribuinte> {};

}  // namespace orva
