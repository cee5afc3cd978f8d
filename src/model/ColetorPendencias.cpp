/*
 * Turns failed rules into pending issues appended to the shared list. Each issue carries the ficha
 * and the item_ value current at the moment it is appended, so setItem affects only the issues
 * recorded after it. verificar catches only Eorva, and verificarIgnorandoOutras adds a second
 * catch around it. erro and aviso append directly.
 */
#include "model/ColetorPendencias.hpp"

#include "core/Excecoes.hpp"
#include "core/Validador.hpp"

namespace orva {

void ColetorPendencias::verificar(IdCampo campo, const std::function<void()>& regra) {
    try {
        regra();
    } catch (const Eorva& e) {
        // The severity comes from the exception through Pendencia::deExcecao. Any other exception
        // leaves verificar untouched.
        lista_.push_back(Pendencia::deExcecao(e, item_, campo, ficha_));
    }
}

void ColetorPendencias::verificarIgnorandoOutras(IdCampo campo, const std::function<void()>& regra) {
    try {
        // verificar still turns a user-level failure into an issue; only what it rethrows reaches
        // the catch below.
        verificar(campo, regra);
    } catch (const Exception&) {
        // Deliberately dropped: only user-level failures are issues of these fields.
    }
}

void ColetorPendencias::verificarValor(IdCampo campo, double valor) {
    try {
        Validador::validarValor(valor);
    } catch (const EValorMonetarioInvalido& e) {
        erro(campo, e.what());
    }
}

void ColetorPendencias::erro(IdCampo campo, std::string mensagem) {
    // The leading true marks an error; aviso passes false for a warning with otherwise identical
    // fields.
    lista_.emplace_back(true, item_, std::move(mensagem), campo, ficha_);
}

void ColetorPendencias::aviso(IdCampo campo, std::string mensagem) {
    lista_.emplace_back(false, item_, std::move(mensagem), campo, ficha_);
}

}  // namespace orva
