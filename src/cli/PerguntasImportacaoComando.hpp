#pragma once
// The imports' questions on the command line (orvacli importar-…): kept with
// the text the window shows, and answered as --sim says. Failures and the
// closing message are left to the command, which reports from the result.
#include "RespostasComando.hpp"
#include "imports/PerguntasImportacao.hpp"

namespace orva::cli {

class PerguntasImportacaoComando final : public PerguntasImportacao {
public:
    explicit PerguntasImportacaoComando(RespostasComando& respostas) : respostas_(respostas) {}

    bool substituirPreenchidos(Dados dados) override;
    bool substituirDeclaracao(const IdDeclaracao& existente) override;
    void falhou(const std::string&) override {}
    void concluiu(const std::string&) override {}

private:
    RespostasComando& respostas_;
};

}  // namespace orva::cli
