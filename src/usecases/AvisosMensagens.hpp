#pragma once
// A use case's notice shown by the program's message service, in the message
// box of its kind ("Informação", "Aviso" or "Erro", one "Ok"), its text as it stands:
// what every port answered through the message service does with its notices.
#include "usecases/Aviso.hpp"

namespace orva {

class AvisosMensagens {
public:
    static void mostrar(const Aviso& aviso);
};

}  // namespace orva
