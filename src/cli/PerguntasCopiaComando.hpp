#pragma once
// The backup copy's question on the command line (orvacli copia): kept with the
// text the copy dialog shows, and answered as --sim says.
#include "RespostasComando.hpp"
#include "usecases/PerguntasCopiaSeguranca.hpp"

namespace orva::cli {

class PerguntasCopiaComando final : public PerguntasCopiaSeguranca {
public:
    explicit PerguntasCopiaComando(RespostasComando& respostas) : respostas_(respostas) {}

    bool substituirCopia(const IdDeclaracao& id, const std::string& pasta) override;
    void informar(const Aviso& aviso) override;

private:
    RespostasComando& respostas_;
};

}  // namespace orva::cli
