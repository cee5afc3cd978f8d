#pragma once
// The store of the alimony recipients of the returns (the list-ficha protocol).
#include "model/ColecaoAlimentandos.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioAlimentando : public IRepositorioLista<Alimentando, ColecaoAlimentandos> {};

}  // namespace orva
