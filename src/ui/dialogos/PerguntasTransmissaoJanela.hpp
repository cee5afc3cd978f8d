#pragma once
// The transmission's questions (TransmissaoDeclaracao) as the window asks
// them: the receipt number in a message box whose "&Imprimir Recibo" prints
// the receipt, the payment gateway's offer (TfrMsgGateway), the message
// service's boxes for the notices, and the wait cursor while a place is listed
// or the transmission program works, the window painted between files.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "usecases/PerguntasTransmissao.hpp"

namespace orva {

class CursorTemporario;

class PerguntasTransmissaoJanela final : public PerguntasTransmissao {
public:
    // Prints the delivery receipt of that declaration file (the receipt file beside it).
    using ImprimirRecibo = std::function<void(const std::string& arquivo)>;

    // The dialogs open over `pai`; no receipt is printed without `imprimir`.
    PerguntasTransmissaoJanela(QWidget* pai, ImprimirRecibo imprimir);
    ~PerguntasTransmissaoJanela() override;

    bool imprimirReciboRecebido(const std::string& mensagem) override;
    void imprimirRecibo(const std::string& arquivo) override;
    void oferecerGateway(const std::string& arquivo) override;
    void informar(const Aviso& aviso) override;
    void ocupado(bool ocupado) override;
    void aCadaArquivo() override;

private:
    QPointer<QWidget> pai_;
    ImprimirRecibo imprimir_;
    std::unique_ptr<CursorTemporario> ampulheta_;
};

}  // namespace orva
