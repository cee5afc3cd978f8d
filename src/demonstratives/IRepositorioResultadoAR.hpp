#pragma once
// The store of the typed lines of the rural result of one place (one record).
// The store keeps one for Brazil and one for abroad; the registry picks by place.
#include "demonstratives/ResultadoAR.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioResultadoAR : public IRepositorioUnico<ResultadoAR> {};

}  // namespace orva
