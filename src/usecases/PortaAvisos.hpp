#pragma once
// What every port of a use case offers besides its questions: the notices the
// use case gives on its way. The window shows them in a message box, orvacli
// prints them, a test keeps them.
#include "usecases/Aviso.hpp"

namespace orva {

class PortaAvisos {
public:
    virtual ~PortaAvisos() = default;
    virtual void informar(const Aviso& aviso) = 0;
};

}  // namespace orva
