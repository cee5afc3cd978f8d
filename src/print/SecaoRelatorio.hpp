#pragma once
// One section of a report, as a sub-report: a title band (title, rule and, for
// sections with amounts, "(Valores em Reais)"), bands printed once above the
// rows (the column heads, repeated on each page the rows run on to), the rows,
// bands printed once below them (the totals) and a closing rule. A section kept
// together moves whole to the next page when it does not fit; a list runs on
// over pages. A section with no title and no bands takes no room at all.
#include <string>
#include <vector>

#include "print/FaixaRelatorio.hpp"

namespace orva {

class SecaoRelatorio {
  public:
    static constexpr const char* kValoresEmReais = "(Valores em Reais)";

    SecaoRelatorio() = default;
    SecaoRelatorio(std::string titulo, bool valoresEmReais, bool manterJunto)
        : titulo(std::move(titulo)), valoresEmReais(valoresEmReais), manterJunto(manterJunto) {}

    bool vazia() const { return titulo.empty() && cabecalho.empty() && linhas.empty() && rodape.empty(); }

    std::string titulo;
    bool valoresEmReais = false;
    bool manterJunto = false;
    std::vector<Faixa> cabecalho;
    std::vector<Faixa> linhas;
    std::vector<Faixa> rodape;
    // Starts on a page of its own (unless the page has nothing on it yet).
    bool novaPagina = false;
    // An empty band of this height (mm) after the closing rule.
    double fechamento = 0.0;
};

}  // namespace orva
