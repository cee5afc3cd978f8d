#pragma once
// The assets and rights of one return, in the store's order.
#include <string>

#include "model/Bem.hpp"
#include "model/ColecaoPorCodigo.hpp"

namespace orva {

class ColecaoBens : public ColecaoPorCodigo<Bem> {
public:
    using ColecaoPorCodigo<Bem>::ColecaoPorCodigo;

    // Nothing for an empty list; the first asset of that kind; otherwise Eorva
    // "Bem com código " + kind + " não encontrado.".
    Bem* porCodigo(const std::string& codigo) const {
        return procurarCodigo(codigo, "Bem com código ", " não encontrado.");
    }
};

}  // namespace orva
