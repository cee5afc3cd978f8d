#pragma once
// The conversion's questions answered through the program's message service:
// the desktop program's message boxes, each with the title, buttons and help
// the window has always shown for it. It needs no widget, so it sits beside
// the port: the window's conversions (the menu, the rural result ficha, the
// writing dialog) use it, and so do the tests of the facade and of the use
// case, over a scripted service.
#include "usecases/PerguntasConversao.hpp"

namespace orva {

class PerguntasConversaoMensagens : public PerguntasConversao {
public:
    bool aceitarSimplificada(const Conversao::ResultadoModelos& resultado) override;
    bool continuarRetificadora() override;
    bool compensarPrejuizo() override;
    bool confirmarConversao() override;
    bool irParaCompletaPorPrejuizo() override;
    void informar(const Aviso& aviso) override;
};

}  // namespace orva
