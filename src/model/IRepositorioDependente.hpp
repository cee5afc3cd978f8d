#pragma once
// The store of the dependents of the returns (the list-ficha protocol).
#include "model/ColecaoDependentes.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioDependente : public IRepositorioLista<Dependente, ColecaoDependentes> {};

}  // namespace orva
