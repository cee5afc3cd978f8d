#pragma once
// The store of the rural assets of one place (the list-ficha protocol). The
// store keeps one for Brazil and one for abroad; the registry picks by place.
#include "demonstratives/ColecaoBensAR.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioBensAR : public IRepositorioLista<BemAR, ColecaoBensAR> {};

}  // namespace orva
