#pragma once
// The offer of the payment gateway after a delivery with tax to pay: scheduling
// the payment of the quotas on the tax authority's service, or its payment page
// when the receipt does not offer scheduling.
#include <QDialog>
#include <string>

#include "files/GatewayAdaptor.hpp"

class QLabel;
class QPushButton;

namespace orva {

class TfrMsgGateway : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 15534;
    static constexpr const char* kTitulo = "ORVA2004";

    // Agendamento: message 1 and "&Continuar" schedules the payment of the file;
    // PaginaNrx: message 2 and the button opens the authority's page.
    TfrMsgGateway(GatewayAdaptor::Oferta oferta, std::string arquivo, QWidget* pai = nullptr);
    // Shows the offer that the transmitted file gets, if any.
    static void oferecer(QWidget* pai, const std::string& arquivo);

    QLabel* mensagem() const { return mensagem_; }
    QPushButton* botaoContinuar() const { return continuar_; }
    QPushButton* botaoSair() const { return sair_; }

private:
    void continuar();

    GatewayAdaptor::Oferta oferta_;
    std::string arquivo_;
    QLabel* mensagem_ = nullptr;
    QPushButton* continuar_ = nullptr;
    QPushButton* sair_ = nullptr;
};

}  // namespace orva
