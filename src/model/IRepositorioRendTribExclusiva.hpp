#pragma once
// The store of the exclusively taxed income ficha: one record per return.
#include "model/IRepositorioLista.hpp"
#include "model/RendTribExclusiva.hpp"

namespace orva {

class IRepositorioRendTribExclusiva : public IRepositorioUnico<RendTribExclusiva> {};

}  // namespace orva
