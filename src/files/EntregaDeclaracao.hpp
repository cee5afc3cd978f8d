#pragma once
// The delivery of a written declaration file through the transmission program,
// and what follows a delivery: the file's hash becomes the return's receipt,
// the file is marked transmitted, and the file and its receipt are copied into
// "TRANSMITIDAS". The writing dialog, the transmission dialog and orvacli all
// deliver through here.
#include <optional>
#include <string>

#include "model/IdDeclaracao.hpp"

namespace orva {

class IFachadaORVA;

struct ResultadoEntrega {
    int resultado = 0;      // the transmission program's: 0 received
    std::string mensagem;   // its text
    std::string hash;       // the receipt kept, when received
    std::optional<IdDeclaracao> id;  // the return's identity with its receipt, when the store holds it
};

class EntregaDeclaracao {
public:
    // Transmits the file; when it was received, keeps the receipt, marks the file
    // and copies it with its receipt into "TRANSMITIDAS".
    static ResultadoEntrega transmitir(IFachadaORVA& fachada, const std::string& arquivo, int modo = 0,
                                       void* janela = nullptr);
    // The receipt number shown to the user: the hash with its check digits,
    // grouped 99.99.99.99.99-99.
    static std::string numeroRecibo(const std::string& hash);
    // The message after a delivery: the transmission program's text, the advice
    // to print the receipt, and the receipt number.
    static std::string mensagemRecibo(const ResultadoEntrega& entrega);
};

}  // namespace orva
