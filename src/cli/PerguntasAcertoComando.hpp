#pragma once
// The settling's questions on the command line (orvacli restituicao, quotas):
// answered with what the command was given, the account checked as the refund
// dialog's fields take it (each field within its width); the notices kept for
// the command to print.
#include <optional>

#include "RespostasComando.hpp"
#include "usecases/PerguntasAcertoImposto.hpp"

namespace orva::cli {

class PerguntasAcertoComando final : public PerguntasAcertoImposto {
public:
    // The account of orvacli restituicao, or the number of orvacli quotas.
    PerguntasAcertoComando(RespostasComando& respostas, std::optional<InformacoesBancarias> conta,
                           std::optional<int> quotas)
        : respostas_(respostas), conta_(std::move(conta)), quotas_(quotas) {}

    std::optional<InformacoesBancarias> contaRestituicao(const IdDeclaracao& id,
                                                         const InformacoesBancarias& atual) override;
    int numeroQuotas(const IdDeclaracao& id, int atual) override;
    void informar(const Aviso& aviso) override;

private:
    RespostasComando& respostas_;
    std::optional<InformacoesBancarias> conta_;
    std::optional<int> quotas_;
};

}  // namespace orva::cli
