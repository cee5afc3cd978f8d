#pragma once
// The questions of the conversion between the models (ConversaoModelo), one
// function each. The window answers them with its message boxes
// (PerguntasConversaoMensagens), orvacli with --sim, a test with a script.
#include "calc/Conversao.hpp"
#include "usecases/PortaAvisos.hpp"

namespace orva {

class PerguntasConversao : public PortaAvisos {
public:
    // An original complete return about to be written, which the simplified
    // model favours: true accepts the offer of converting it.
    virtual bool aceitarSimplificada(const Conversao::ResultadoModelos& resultado) = 0;
    // A rectifying return may not change model after the deadline: true goes on.
    virtual bool continuarRetificadora() = 0;
    // A complete return with a rural loss to compensate: true keeps the loss,
    // and with it the complete model (the conversion stops).
    virtual bool compensarPrejuizo() = 0;
    // The last word before the data are carried over: true converts.
    virtual bool confirmarConversao() = 0;
    // A simplified return whose rural result is a loss: true goes to the
    // complete model to compensate it, false stays simplified.
    virtual bool irParaCompletaPorPrejuizo() = 0;
};

}  // namespace orva
