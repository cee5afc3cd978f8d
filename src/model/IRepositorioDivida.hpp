#pragma once
// The store of the debts and real charges of the returns (the list-ficha protocol).
#include "model/ColecaoDividas.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioDivida : public IRepositorioLista<Divida, ColecaoDividas> {};

}  // namespace orva
