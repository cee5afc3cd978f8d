#pragma once
// The transmission's questions on the command line (orvacli transmitir): the
// receipt number printed on standard output, and no receipt printed (orvacli
// imprimir recibo prints it) nor gateway offered (orvacli agendar gives its
// address); a refusal and a file transmitted already on standard error.
#include "usecases/PerguntasTransmissao.hpp"

namespace orva::cli {

class PerguntasTransmissaoComando final : public PerguntasTransmissao {
public:
    bool imprimirReciboRecebido(const std::string& mensagem) override;
    void imprimirRecibo(const std::string& arquivo) override;
    void oferecerGateway(const std::string& arquivo) override;
    void informar(const Aviso& aviso) override;
};

}  // namespace orva::cli
