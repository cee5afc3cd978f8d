/*
 * Transmission questions are answered without any dialog. The received message goes to standard
 * output with false as its answer, and receipt printing and gateway offers do nothing. Notices go
 * to standard output when informative and to standard error otherwise.
 */
#include "PerguntasTransmissaoComando.hpp"

#include <iostream>

#include "DeclaracaoCli.hpp"

namespace orva::cli {

bool PerguntasTransmissaoComando::imprimirReciboRecebido(const std::string& mensagem) {
    std::cout << textoTerminal(mensagem) << '\n';
    return false;
}

void PerguntasTransmissaoComando::imprimirRecibo(const std::string&) {}

void PerguntasTransmissaoComando::oferecerGateway(const std::string&) {}

void PerguntasTransmissaoComando::informar(const Aviso& aviso) {
    (aviso.tipo == Aviso::Tipo::Informacao ? std::cout : std::cerr) << textoTerminal(aviso.texto) << '\n';
}

}  // namespace orva::cli
