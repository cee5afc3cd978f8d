#pragma once
// The receipt printing (ImpressaoRecibo) asks nothing: its port takes the
// notices, and is told when the program is busy listing a place.
#include "usecases/PortaAvisos.hpp"

namespace orva {

class PerguntasImpressaoRecibo : public PortaAvisos {
public:
    // While a place is listed (true), and after (false).
    virtual void ocupado(bool /*ocupado*/) {}
    // After each file listed, so that a window can keep painting.
    virtual void aCadaArquivo() {}
};

}  // namespace orva
