#pragma once
#include <string>

#include "core/Excecoes.hpp"

namespace orva::teste {

// Runs an action and answers the message of the EInvalido it raised, or "" when
// it raised nothing.
template <class Acao>
std::string mensagemDe(Acao acao) {
    try {
        acao();
    } catch (const EInvalido& e) {
        return e.what();
    }
    return "";
}

}  // namespace orva::teste
