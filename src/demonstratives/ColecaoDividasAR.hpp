#pragma once
// The debts of the rural activity of one place, in the store's order.
#include "demonstratives/DividaAR.hpp"
#include "model/Colecao.hpp"

namespace orva {

class ColecaoDividasAR : public Colecao<DividaAR> {
public:
    using Colecao::Colecao;
};

}  // namespace orva
