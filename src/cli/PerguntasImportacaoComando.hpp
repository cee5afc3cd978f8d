#pragma once
// The imports' questions answered from the command line: every question gets
// the answer of --sim (no without it) and is kept, in its terminal form, for
// the command to print when the answer stopped the import. Failures and the
// closing message are left to the command, which reports from the result.
#include <string>
#include <vector>

#include "imports/PerguntasImportacao.hpp"

namespace orva::cli {

class PerguntasImportacaoComando : public PerguntasImportacao {
  public:
    explicit PerguntasImportacaoComando(bool sim) : sim_(sim) {}

    bool substituirPreenchidos(Dados dados) override;
    bool substituirDeclaracao(const IdDeclaracao& existente) override;
    void falhou(const std::string&) override {}
    void concluiu(const std::string&) override {}

    // The questions asked, in order.
    const std::vector<std::string>& perguntas() const { return perguntas_; }

  private:
    bool responder(std::string texto);

    bool sim_;
    std::vector<std::string> perguntas_;
};

}  // namespace orva::cli
