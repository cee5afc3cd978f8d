#pragma once
// A whole report as data: the name of the print job, the lines of the page
// header (inside a frame on every page, when there is one) and the sections in
// print order. The footer of every page is "Página n de N", centred.
#include <string>
#include <vector>

#include "print/FaixaRelatorio.hpp"
#include "print/SecaoRelatorio.hpp"

namespace orva {

class DocumentoRelatorio {
  public:
    // A4 with all four margins of 6.35 mm.
    static constexpr double kLarguraPapel = 209.975;
    static constexpr double kAlturaPapel = 296.970;
    static constexpr double kMargem = 6.35;
    static constexpr double kLarguraUtil = kLarguraPapel - 2 * kMargem;

    std::string nomeTrabalho;
    std::vector<Faixa> cabecalhoPagina;
    std::vector<SecaoRelatorio> secoes;
    // A form of one page (a payment slip) carries no page count at its foot.
    bool numerarPaginas = true;
};

}  // namespace orva
