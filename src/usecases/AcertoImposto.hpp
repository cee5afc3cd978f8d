#pragma once
// How the balance of the tax is settled before the return is delivered: a
// refund needs the account it is credited to, tax to pay its number of quotas.
// Written once for the writing for delivery (a step of GravacaoEntrega), the
// refund dialog and `orvacli restituicao` / `quotas`: a taxpayer living abroad
// gets the fixed account of the New York branch (and is told so), anyone else
// is asked; a number of quotas above what the tax allows is brought down to
// it (told). The return is saved with what was settled.
#include "calc/RegrasQuotas.hpp"
#include "usecases/PerguntasAcertoImposto.hpp"

namespace orva {

class IFachadaORVA;

class AcertoImposto {
public:
    static constexpr const char* kSemRestituicao =
        "A declaração não tem imposto a restituir: a conta bancária só é informada para a restituição.";

    // The facade and the port must outlive the use case.
    AcertoImposto(IFachadaORVA& fachada, PerguntasAcertoImposto& perguntas);

    // The refund's account; false when the user gave none.
    bool acertarRestituicao(const IdDeclaracao& id);
    // The same for a return named outside the writing (orvacli restituicao):
    // one without a refund takes no account (EErroOrva, kSemRestituicao).
    bool informarConta(const IdDeclaracao& id);
    // The number of quotas, as stored (with nothing to pay nothing is stored).
    RegrasQuotas::Resultado acertarQuotas(const IdDeclaracao& id);

private:
    IFachadaORVA& fachada_;
    PerguntasAcertoImposto& perguntas_;
};

}  // namespace orva
