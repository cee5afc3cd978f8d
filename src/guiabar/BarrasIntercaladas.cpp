/*
 * Lays out only the black bars, left to right: the start pattern, five bars per pair of digits
 * with the second digit's spaces as advances of x, then the stretched stop pattern. larguraTotal
 * gives the same width from the constants without laying anything out: a pair is two wide and
 * three narrow bars plus two wide and three narrow spaces, 4 × 7.5 + 6 × 2.5 = 45.
 */
#include "guiabar/BarrasIntercaladas.hpp"

#include <array>

namespace orva {

namespace {

// The standard table, 1 = wide.
constexpr std::array<std::string_view, 10> kPadroes{"00110", "10001", "01001", "11000", "00101",
                                                    "10100", "01100", "00011", "10010", "01010"};

double larguraElemento(bool largo) {
    return largo ? BarrasIntercaladas::kLargo : BarrasIntercaladas::kEstreito;
}

}  // namespace

// A character above '9' gives an index past the table and at() throws std::out_of_range.
bool BarrasIntercaladas::largo(char digito, int elemento) {
    return kPadroes.at(static_cast<std::size_t>(digito - '0'))[static_cast<std::size_t>(elemento)] == '1';
}

// For 44 digits: 10 + 22 × 45 + 13 = 1013 tenths, 101.3 mm; an odd last digit adds nothing.
double BarrasIntercaladas::larguraTotal(std::size_t digitos) {
    return kLarguraInicio + static_cast<double>(digitos / 2) * kLarguraPar + kLarguraFim;
}

std::vector<Barra> BarrasIntercaladas::barras(std::string_view numero, double x0) {
    std::vector<Barra> resultado;
    double x = x0;
    // Start pattern: narrow bars at x and x + 5, each followed by a narrow space, 10 in all.
    resultado.push_back({x, kEstreito});
    resultado.push_back({x + 2 * kEstreito, kEstreito});
    x += kLarguraInicio;
    // A last digit without a partner is skipped.
    for (std::size_t i = 0; i + 1 < numero.size(); i += 2) {
        for (int e = 0; e < 5; ++e) {
            const double barra = larguraElemento(largo(numero[i], e));
            resultado.push_back({x, barra});
            x += barra + larguraElemento(largo(numero[i + 1], e));
        }
    }
    // The stop pattern's three elements (3 : 1 : 1) share its stretched width.
    const double unidade = kLarguraFim / (kLargo + 2 * kEstreito);
    resultado.push_back({x, kLargo * unidade});
    resultado.push_back({x + (kLargo + kEstreito) * unidade, kEstreito * unidade});
    return resultado;
}

}  // namespace orva
