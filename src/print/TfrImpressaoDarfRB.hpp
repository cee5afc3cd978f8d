#pragma once
// The payment slip (DARF) without bar code of one quota of a return: one page
// holding two identical copies of the form, the taxpayer's name, telephone,
// CPF, the revenue code, the quota's due date and value filled in.
#include <string>
#include <vector>

#include "print/DocumentoRelatorio.hpp"

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class TfrImpressaoDarfRB {
  public:
    // The print job's name: "529.982.247-25-Darf-2ª quota-ORVA 2004".
    static std::string nomeTrabalho(const IdDeclaracao& id, int quota);

    // The page of quota n (1 to 6); with the single-quota flag the slip says "Quota única".
    static DocumentoRelatorio preparar(IFachadaORVA& fachada, const IdDeclaracao& id, int quota, bool quotaUnica);
    // The slips of several quotas, one page each, as one document (for a PDF file).
    static DocumentoRelatorio preparar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::vector<int>& quotas,
                                       bool quotaUnica);
};

}  // namespace orva
