#pragma once
// The questions of the tax's settling (AcertoImposto), one function each: the
// refund's account and the number of quotas. The writing for delivery asks
// them as a step of its own (PerguntasGravacaoEntrega takes them over); the
// refund and quotas dialogs answer with their screens, orvacli restituicao and
// quotas with what the command was given, a test with a script.
#include <optional>

#include "model/IdDeclaracao.hpp"
#include "model/InformacoesBancarias.hpp"
#include "usecases/PortaAvisos.hpp"

namespace orva {

class PerguntasAcertoImposto : public PortaAvisos {
public:
    // The return has tax to refund: the account for the refund (the stored
    // one, `atual`, offered), or nothing when the user gives none. The bank
    // must be one of the banks table.
    virtual std::optional<InformacoesBancarias> contaRestituicao(const IdDeclaracao& id,
                                                                 const InformacoesBancarias& atual) = 0;
    // The return has tax to pay: the number of quotas (the stored one, `atual`,
    // offered). A number above what the tax allows is brought down, with a notice.
    virtual int numeroQuotas(const IdDeclaracao& id, int atual) = 0;
};

}  // namespace orva
