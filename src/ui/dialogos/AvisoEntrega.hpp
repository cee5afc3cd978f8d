#pragma once
// One declaration file handed to the transmission program from a dialog, and
// what the user is told after: the transmission program's refusal as an error,
// or its message with the receipt number and the choice of printing the
// receipt, then the payment gateway's offer when asked for.
#include <functional>
#include <string>

#include "files/EntregaDeclaracao.hpp"

class QWidget;

namespace orva {

class AvisoEntrega {
public:
    // Prints the delivery receipt of that declaration file (the receipt file
    // beside it).
    using ImprimirRecibo = std::function<void(const std::string& arquivo)>;

    // Failures of the hand-off itself (not installed, a damaged file) are raised.
    static ResultadoEntrega transmitir(QWidget* pai, const std::string& arquivo, int modo,
                                       const ImprimirRecibo& imprimir, bool oferecerGateway);
};

}  // namespace orva
