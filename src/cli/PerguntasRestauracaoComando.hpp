#pragma once
// The restore's question on the command line (orvacli restaurar): kept with
// the text the window shows, and answered as --substituir says.
#include "RespostasComando.hpp"
#include "usecases/PerguntasRestauracaoCopia.hpp"

namespace orva::cli {

class PerguntasRestauracaoComando final : public PerguntasRestauracaoCopia {
public:
    explicit PerguntasRestauracaoComando(RespostasComando& respostas) : respostas_(respostas) {}

    bool substituirDeclaracao(const IdDeclaracao& doArquivo) override;
    void informar(const Aviso& aviso) override;

private:
    RespostasComando& respostas_;
};

}  // namespace orva::cli
