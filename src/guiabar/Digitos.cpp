/*
 * Digit helpers for the slip's numeric texts. contagem checks a field against digits plus a few
 * accepted marks. ano and alinhadoDireita work on the output of digitos, so marks such as "/" or
 * "." never shift a position. modulo10 skips non-digits by itself.
 */
#include "guiabar/Digitos.hpp"

#include <algorithm>

namespace orva {

namespace {

bool ehDigito(char c) {
    return c >= '0' && c <= '9';
}

bool ehMarcaAceita(char c) {
    return c == '%' || c == ',' || c == '-' || c == '.' || c == '/';
}

}  // namespace

int Digitos::contagem(std::string_view texto) {
    int n = 0;
    for (const char c : texto) {
        if (ehDigito(c)) {
            ++n;
        } else if (!ehMarcaAceita(c)) {
            // One foreign character voids the whole count, so the caller sees 0, the same answer
            // as for a text with no digits.
            return 0;
        }
    }
    return n;
}

std::string Digitos::digitos(std::string_view texto) {
    std::string resultado;
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(resultado), ehDigito);
    return resultado;
}

int Digitos::naoZeros(std::string_view texto) {
    return static_cast<int>(
        std::count_if(texto.begin(), texto.end(), [](char c) { return ehDigito(c) && c != '0'; }));
}

long Digitos::ano(std::string_view data) {
    // For "31/12/2003" the digits are "31122003", and positions 4 to 7 give 2003; fewer than five
    // digits give 0.
    const std::string d = digitos(data);
    long valor = 0;
    // Nine digits are more than any year needs; the cap keeps a long text from overflowing.
    for (std::size_t i = 4; i < d.size() && i < 13; ++i) valor = valor * 10 + (d[i] - '0');
    return valor;
}

std::string Digitos::alinhadoDireita(std::string_view texto, std::size_t tamanho) {
    const std::string d = digitos(texto);
    // Extra digits are dropped from the left: "12345" in a field of 3 gives "345", while "7" gives
    // "007".
    if (d.size() >= tamanho) return d.substr(d.size() - tamanho);
    return std::string(tamanho - d.size(), '0') + d;
}

int Digitos::modulo10(std::string_view numero) {
    int soma = 0;
    int peso = 2;
    for (const char c : numero) {
        if (!ehDigito(c)) continue;
        const int produto = (c - '0') * peso;
        // A two-digit product counts by its digit sum: 7 at weight 2 gives 14, which adds 1+4=5.
        soma += produto / 10 + produto % 10;
        // The weight alternates 2, 1, 2 and moves only on digits, so marks never break the
        // pattern.
        peso = 3 - peso;
    }
    // "1234" sums 2+2+6+4=14, so the check digit is 10-4=6; a sum of 20 gives (10-0)%10=0.
    return (10 - soma % 10) % 10;
}

}  // namespace orva
