/*
 * Checks and completes receipt numbers, with both check digits computed and tested by Validador.
 */
#include "core/ClasseNumeroRecibo.hpp"

#include <algorithm>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"

namespace orva {

namespace {

bool somenteDigitos(std::string_view texto) {
    return !texto.empty() &&
           std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void ClasseNumeroRecibo::verificar(std::string_view recibo) {
    const std::string t = TClasseStr::trim(recibo);
    if (t.empty()) throw ENumeroReciboInvalido("Número de Recibo em branco");
    // Twelve digits are needed; the check digit must hold over the first eleven and then over all
    // twelve.
    if (t.size() != 12 || !somenteDigitos(t) || !Validador::digitoConfere(std::string_view(t).substr(0, 11)) ||
        !Validador::digitoConfere(t)) {
        throw ENumeroReciboInvalido("Número de Recibo Inválido");
    }
}

std::string ClasseNumeroRecibo::completar(std::string_view recibo) {
    const std::string t = TClasseStr::trim(recibo);
    // Only digit strings of at most ten characters, after trimming, are completed. Anything else,
    // empty text included, comes back untouched and untrimmed.
    if (t.size() > 10 || !somenteDigitos(t)) return std::string(recibo);
    // The second check digit is computed over the number and the first check digit together.
    const std::string comPrimeiro = t + static_cast<char>('0' + Validador::digitoVerificador(t));
    return comPrimeiro + static_cast<char>('0' + Validador::digitoVerificador(comPrimeiro));
}

}  // namespace orva
