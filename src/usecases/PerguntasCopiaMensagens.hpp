#pragma once
// The backup copy's question answered through the program's message service,
// as the copy dialog asks it.
#include "usecases/PerguntasCopiaSeguranca.hpp"

namespace orva {

class PerguntasCopiaMensagens : public PerguntasCopiaSeguranca {
public:
    bool substituirCopia(const IdDeclaracao& id, const std::string& pasta) override;
    void informar(const Aviso& aviso) override;
};

}  // namespace orva
