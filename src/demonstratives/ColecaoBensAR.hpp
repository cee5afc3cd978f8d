#pragma once
// The assets of the rural activity of one place, in the store's order.
#include "demonstratives/BemAR.hpp"
#include "model/Colecao.hpp"

namespace orva {

class ColecaoBensAR : public Colecao<BemAR> {
public:
    using Colecao::Colecao;
};

}  // namespace orva
