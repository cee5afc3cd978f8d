#pragma once
// The questions of the writing for delivery on the command line (orvacli
// gravar): "write again?" and "write over the delivered file?" as the option
// says; the refund's account and the number of quotas as given before with
// orvacli restituicao and quotas (a refund without a valid account fails the
// command, naming the command that gives it); the pending issues listed, the
// errors on standard error, the warnings on standard output, and written
// anyway, as the dialog's "&Gravar" does.
#include "RespostasComando.hpp"
#include "usecases/PerguntasGravacaoEntrega.hpp"

namespace orva::cli {

class PerguntasGravacaoComando final : public PerguntasGravacaoEntrega {
public:
    explicit PerguntasGravacaoComando(RespostasComando& respostas) : respostas_(respostas) {}

    bool substituirEntregue() override;
    bool gravarDeNovo() override;
    std::optional<InformacoesBancarias> contaRestituicao(const IdDeclaracao& id,
                                                         const InformacoesBancarias& atual) override;
    int numeroQuotas(const IdDeclaracao& id, int atual) override;
    bool abrirPendenciasComErros(const ListaPendencias& pendencias) override;
    EscolhaPendencias soAvisos(const ListaPendencias& pendencias) override;
    void abrirPendencias(const IdDeclaracao& id) override;
    void informar(const Aviso& aviso) override;

private:
    RespostasComando& respostas_;
};

}  // namespace orva::cli
