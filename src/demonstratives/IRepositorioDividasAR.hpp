#pragma once
// The store of the rural debts of one place (the list-ficha protocol). The
// store keeps one for Brazil and one for abroad; the registry picks by place.
#include "demonstratives/ColecaoDividasAR.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioDividasAR : public IRepositorioLista<DividaAR, ColecaoDividasAR> {};

}  // namespace orva
