#pragma once
// The rural properties of one place, in the store's order.
#include "demonstratives/IdentificacaoAR.hpp"
#include "model/Colecao.hpp"

namespace orva {

class ColecaoIdentificacaoAR : public Colecao<IdentificacaoAR> {
public:
    using Colecao::Colecao;
};

}  // namespace orva
