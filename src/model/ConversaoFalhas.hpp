#pragma once
// The fichas turn the validator's failures into the user's two severities: a
// rule either raises EErroOrva (error) or EAvisoOrva (warning) with the
// validator's message, or its own message when a code is not in its table.
// Failures of another kind than the one named pass unchanged.
#include <string>

#include "core/Excecoes.hpp"

namespace orva {

template <class Falha, class Severidade, class Regra>
void converterFalha(Regra&& regra) {
    try {
        regra();
    } catch (const Falha& e) {
        throw Severidade(e.what());
    }
}

template <class Falha, class Regra>
void falhaComoErro(Regra&& regra) {
    converterFalha<Falha, EErroOrva>(std::forward<Regra>(regra));
}

template <class Falha, class Regra>
void falhaComoAviso(Regra&& regra) {
    converterFalha<Falha, EAvisoOrva>(std::forward<Regra>(regra));
}

// A code looked up in a reference table; not found is an error with the
// field's own message.
template <class Busca>
void exigirNaTabela(Busca&& busca, const std::string& mensagem) {
    try {
        busca();
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroOrva(mensagem);
    }
}

}  // namespace orva
