/*
 * Runs the payment-gateway offer after a file is transmitted. oferecer asks GatewayAdaptor which
 * offer the file gets and, unless there is none, shows the dialog; the offer fixes the message,
 * the caption of the accept button and what continuar does. continuar either schedules the
 * payment, reading the return's identity from the file, or opens the payment page, and closes the
 * dialog only when that step succeeds.
 */
#include "ui/dialogos/TfrMsgGateway.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Excecoes.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "files/MensagensTransmissao.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

TfrMsgGateway::TfrMsgGateway(GatewayAdaptor::Oferta oferta, std::string arquivo, QWidget* pai)
    : QDialog(pai), oferta_(oferta), arquivo_(std::move(arquivo)) {
    setObjectName(QStringLiteral("TfrMsgGateway"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    TfmAjuda::ligar(*this, kTopicoAjuda);
    // Any offer other than Agendamento is handled as the page offer, both in the texts here and in
    // continuar.
    const bool agendamento = oferta_ == GatewayAdaptor::Oferta::Agendamento;

    mensagem_ = new QLabel(QString::fromUtf8(agendamento ? MensagensTransmissao::kGatewayMensagem1
                                                         : MensagensTransmissao::kGatewayMensagem2),
                           this);
    mensagem_->setObjectName(QStringLiteral("lbMensagem"));
    mensagem_->setWordWrap(true);
    auto* geral = new QLabel(QString::fromUtf8(MensagensTransmissao::kGatewayGeral), this);
    geral->setWordWrap(true);

    auto* botoes = new QDialogButtonBox(this);
    continuar_ = botoes->addButton(QString::fromUtf8(agendamento ? MensagensTransmissao::kBotaoContinuar
                                                                 : MensagensTransmissao::kBotaoPaginaNrx),
                                   QDialogButtonBox::AcceptRole);
    continuar_->setDefault(true);
    sair_ = botoes->addButton(QString::fromUtf8(MensagensTransmissao::kBotaoSair), QDialogButtonBox::RejectRole);
    // The accept button goes through continuar rather than straight to accept, so a failure leaves
    // the dialog open.
    connect(continuar_, &QPushButton::clicked, this, &TfrMsgGateway::continuar);
    connect(sair_, &QPushButton::clicked, this, &QDialog::reject);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(mensagem_);
    disposicao->addSpacing(8);
    disposicao->addWidget(geral);
    disposicao->addWidget(botoes);
    setMinimumWidth(460);
}

void TfrMsgGateway::continuar() {
    try {
        if (oferta_ == GatewayAdaptor::Oferta::Agendamento) {
            IFachadaORVA& fachada = FabricaORVA::fachada();
            // The identity is read from the transmitted file itself through a repository opened on
            // it, not from the catalogue.
            const IdDeclaracao id = RepositorioDeclaracaoCentralTXT(fachada, arquivo_).identidade();
            GatewayAdaptor::agendarPagamento(fachada, arquivo_, id);
        } else {
            GatewayAdaptor::abrirPaginaNrx();
        }
        accept();
    } catch (const std::exception& e) {
        // Any std::exception is shown and absorbed; the dialog stays open, so the user can try
        // again or leave with Sair.
        TMsgErro::mostrarErro("%s", std::string(e.what()));
    }
}

void TfrMsgGateway::oferecer(QWidget* pai, const std::string& arquivo) {
    GatewayAdaptor::Oferta oferta = GatewayAdaptor::Oferta::Nenhuma;
    try {
        // Only Exception is caught here; other exception types reach the caller.
        oferta = GatewayAdaptor::ofertaDoArquivo(FabricaORVA::fachada(), arquivo);
    } catch (const Exception&) {
        // A file that cannot tell its tax gets no offer: the delivery itself is done.
        return;
    }
    // With no offer, no dialog is shown at all.
    if (oferta == GatewayAdaptor::Oferta::Nenhuma) return;
    TfrMsgGateway dialogo(oferta, arquivo, pai);
    dialogo.exec();
}

}  // namespace orva
