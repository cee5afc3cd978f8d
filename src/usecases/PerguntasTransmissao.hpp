#pragma once
// The questions of the transmission (TransmissaoDeclaracao), one function each.
// The transmission dialog and the writing dialog's "transmit now" answer them
// with their message boxes, orvacli transmitir with its output, a test with a
// script.
#include <string>

#include "usecases/PortaAvisos.hpp"

namespace orva {

class PerguntasTransmissao : public PortaAvisos {
public:
    // The declaration was received: the transmission program's text with the
    // receipt number (`mensagem`, whole). True prints the file's receipt.
    virtual bool imprimirReciboRecebido(const std::string& mensagem) = 0;
    // The receipt of the file just transmitted, not of another file of the same CPF.
    virtual void imprimirRecibo(const std::string& arquivo) = 0;
    // The payment gateway's offer for the file just transmitted, when one file went alone.
    virtual void oferecerGateway(const std::string& arquivo) = 0;
    // While the folder is listed or the transmission program works (true), and after (false).
    virtual void ocupado(bool /*ocupado*/) {}
    // After each file listed, so that a window can keep painting.
    virtual void aCadaArquivo() {}
};

}  // namespace orva
