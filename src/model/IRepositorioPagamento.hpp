#pragma once
// The store of the payments and donations of the returns (the list-ficha protocol).
#include "model/ColecaoPagamentos.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioPagamento : public IRepositorioLista<Pagamento, ColecaoPagamentos> {};

}  // namespace orva
