#pragma once
// The debts and real charges of one return, in the store's order.
#include <string>

#include "model/ColecaoPorCodigo.hpp"
#include "model/Divida.hpp"

namespace orva {

class ColecaoDividas : public ColecaoPorCodigo<Divida> {
public:
    using ColecaoPorCodigo<Divida>::ColecaoPorCodigo;

    // Nothing for an empty list; the first debt of that kind; otherwise Eorva
    // "Divida com código " + kind + " não encontrada.".
    Divida* porCodigo(const std::string& codigo) const {
        return procurarCodigo(codigo, "Divida com código ", " não encontrada.");
    }
};

}  // namespace orva
