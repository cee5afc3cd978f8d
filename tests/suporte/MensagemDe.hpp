#pragma once
#include <string>

#include "core/Excecoes.hpp"

namespace orva::teste {

// Runs an action and answers the message of the EInvalido (or of the exception
// of our hierarchy asked for) it raised, or "" when it raised nothing.
template <class Excecao = EInvalido, class Acao>
std::string mensagemDe(Acao acao) {
    try {
        acao();
    } catch (const Excecao& e) {
        return e.what();
    }
    return "";
}

}  // namespace orva::teste
