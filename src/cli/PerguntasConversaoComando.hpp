#pragma once
// The conversion's questions on the command line (orvacli converter, and the
// offer of the simplified model in orvacli gravar): each kept with the text
// the window shows for it, and answered as the command's option says.
#include "RespostasComando.hpp"
#include "usecases/PerguntasConversao.hpp"

namespace orva::cli {

class PerguntasConversaoComando final : public PerguntasConversao {
public:
    explicit PerguntasConversaoComando(RespostasComando& respostas) : respostas_(respostas) {}

    bool aceitarSimplificada(const Conversao::ResultadoModelos& resultado) override;
    bool continuarRetificadora() override;
    bool compensarPrejuizo() override;
    bool confirmarConversao() override;
    bool irParaCompletaPorPrejuizo() override;
    void informar(const Aviso& aviso) override;

private:
    RespostasComando& respostas_;
};

}  // namespace orva::cli
