#pragma once
// The restore's question answered through the program's message service, as
// the window's menu asks it, and its notices in message boxes.
#include "usecases/PerguntasRestauracaoCopia.hpp"

namespace orva {

class PerguntasRestauracaoMensagens : public PerguntasRestauracaoCopia {
public:
    bool substituirDeclaracao(const IdDeclaracao& doArquivo) override;
    void informar(const Aviso& aviso) override;
};

}  // namespace orva
