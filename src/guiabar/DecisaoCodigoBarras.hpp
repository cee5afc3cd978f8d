#pragma once
// Whether a slip may carry a bar code. A bar code is only for payment within the term
// of the principal alone: any fine, interest, reference number or date before 2001
// (or a value the number has no room for) counts against it.
#include "guiabar/DadosDarf.hpp"

namespace orva {

class DecisaoCodigoBarras {
  public:
    // The number of conditions that forbid the bar code; 0 lets it be printed.
    static int contador(const DadosDarf& dados);
    static bool permite(const DadosDarf& dados) { return contador(dados) == 0; }
};

}  // namespace orva
