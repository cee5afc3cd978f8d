#pragma once
// The store of the assets and rights of the returns (the list-ficha protocol).
#include "model/ColecaoBens.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioBem : public IRepositorioLista<Bem, ColecaoBens> {};

}  // namespace orva
