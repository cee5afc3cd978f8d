#pragma once
// The imports' questions and notices as the window shows them: its message
// boxes, through the program's message service.
#include "imports/PerguntasImportacao.hpp"

namespace orva {

class PerguntasImportacaoJanela : public PerguntasImportacao {
  public:
    bool substituirPreenchidos(Dados dados) override;
    bool substituirDeclaracao(const IdDeclaracao& existente) override;
    void falhou(const std::string& mensagem) override;
    void concluiu(const std::string& mensagem) override;
};

}  // namespace orva
