#pragma once
// The variable-income demonstrative of a return: one block per month, two
// months a page, with the net gains or losses of each market in common and
// day-trade operations, the month's tax and its consolidation. A
// demonstrative with no month filled prints nothing.
#include <optional>
#include <string>

#include "print/DocumentoRelatorio.hpp"

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class TfrImpressaoRendaVariavel {
  public:
    // The print job's name: "529.982.247-25-Renda Variável-ORVA2004".
    static std::string nomeTrabalho(const IdDeclaracao& id);

    static std::optional<DocumentoRelatorio> preparar(IFachadaORVA& fachada, const IdDeclaracao& id);
};

}  // namespace orva
