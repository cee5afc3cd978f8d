#pragma once
// One A4 page with the two copies of a slip, as a list of elements to draw. The copies
// are identical but for "1ª Via"/"2ª Via"; the lower one, 115 mm further down, also
// carries the payment instruction and, when the bar code is withheld, its explanation.
#include <vector>

#include "guiabar/DadosDarf.hpp"
#include "guiabar/ElementoPagina.hpp"

namespace orva {

class PaginaDarf {
  public:
    static constexpr int kDeslocamentoVia = 1150;

    // The page of a slip that passed the data check.
    static std::vector<ElementoPagina> compor(const DadosDarf& dados);
};

}  // namespace orva
