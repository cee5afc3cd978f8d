#pragma once
// The question of the backup copy (CopiaSeguranca). The copy dialog answers it
// with a message box (PerguntasCopiaMensagens), orvacli with --sim, a test with
// a script.
#include <string>

#include "model/IdDeclaracao.hpp"
#include "usecases/PortaAvisos.hpp"

namespace orva {

class PerguntasCopiaSeguranca : public PortaAvisos {
public:
    // A backup copy of the return is in the folder already: true writes over it.
    virtual bool substituirCopia(const IdDeclaracao& id, const std::string& pasta) = 0;
};

}  // namespace orva
