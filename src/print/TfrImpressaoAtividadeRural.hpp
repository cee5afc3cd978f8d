#pragma once
// The rural-activity demonstrative of one place of a return (Brazil or
// abroad): the properties, the receipts and expenses (by month in Brazil, by
// country abroad), the computation of the result, the herd, the rural assets
// and the rural debts. A place without a property prints nothing.
#include <optional>
#include <string>

#include "model/IDemonstrativoAtividadeRural.hpp"
#include "print/DocumentoRelatorio.hpp"

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class TfrImpressaoAtividadeRural {
  public:
    // The print job's name: "529.982.247-25-Atividade Rural-ORVA2004".
    static std::string nomeTrabalho(const IdDeclaracao& id);

    // The demonstrative of the place, or nothing when the place has no property.
    static std::optional<DocumentoRelatorio> preparar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                      LocalAtividadeRural local);
};

}  // namespace orva
