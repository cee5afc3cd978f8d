#pragma once
// The question of the restore of a backup copy or delivery file
// (RestauracaoCopia). The window answers it with a message box
// (PerguntasRestauracaoMensagens), orvacli with --substituir, a test with a
// script.
#include "model/IdDeclaracao.hpp"
#include "usecases/PortaAvisos.hpp"

namespace orva {

class PerguntasRestauracaoCopia : public PortaAvisos {
public:
    // The store keeps a return of the file's CPF (the file's identity): true
    // replaces it with the file's.
    virtual bool substituirDeclaracao(const IdDeclaracao& doArquivo) = 0;
};

}  // namespace orva
