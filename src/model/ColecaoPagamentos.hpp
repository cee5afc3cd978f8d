#pragma once
// The payments and donations of one return, in the store's order.
#include <string>

#include "model/ColecaoPorCodigo.hpp"
#include "model/Pagamento.hpp"

namespace orva {

class ColecaoPagamentos : public ColecaoPorCodigo<Pagamento> {
public:
    using ColecaoPorCodigo<Pagamento>::ColecaoPorCodigo;

    // Nothing for an empty list; the first payment of that code; otherwise Eorva
    // "Pagamento com código " + code + " não encontrado.".
    Pagamento* porCodigo(const std::string& codigo) const {
        return procurarCodigo(codigo, "Pagamento com código ", " não encontrado.");
    }
};

}  // namespace orva
