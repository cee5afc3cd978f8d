/*
 * Builds the modal "Abrir declaração" dialog around a single-selection list of returns and hands
 * back a copy of the one chosen. The OK button follows the list's selection. Confirming a row goes
 * to accept, and accept refuses to close without a selection, showing an information message
 * instead. executar runs the dialog and reads escolhida only when it was accepted. Imprimir sends
 * the list's current rows to print output and leaves the dialog open.
 */
#include "ui/dialogos/TfmAbrirDeclaracao.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TMsgErro.hpp"
#include "print/TfrImpressaoAbrir.hpp"
#include "ui/dialogos/SaidaImpressao.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfrListaIdDeclaracoes.hpp"

namespace orva {

TfmAbrirDeclaracao::TfmAbrirDeclaracao(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TfmAbrirDeclaracao"));
    setWindowTitle(QStringLiteral("Abrir declaração"));
    lista_ = new TfrListaIdDeclaracoes(this);
    // Single selection, so selecionada names at most one row and escolhida has one return to copy.
    lista_->setSelecaoMultipla(false);
    lista_->preencher();

    auto* botoes = new QDialogButtonBox(this);
    ok_ = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    QPushButton* imprimir = botoes->addButton(QStringLiteral("&Imprimir"), QDialogButtonBox::ActionRole);
    botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The list as it stands, in its current order.
    connect(imprimir, &QPushButton::clicked, this,
            [this] { SaidaImpressao::entregar(this, {TfrImpressaoAbrir::preparar(lista_->linhas())}); });
    // The shortcut and the Ajuda button both end at the window's own topic, kTopicoAjuda.
    TfmAjuda::ligar(*this, *ajuda, kTopicoAjuda);
    connect(lista_, &TfrListaIdDeclaracoes::selecaoAlterada, this,
            [this] { ok_->setEnabled(lista_->selecionada() != nullptr); });
    connect(lista_, &TfrListaIdDeclaracoes::linhaConfirmada, this, &QDialog::accept);
    // Starts disabled; only selecaoAlterada turns it on, once the list reports a selected row.
    ok_->setEnabled(false);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(new QLabel(QStringLiteral("Selecione a declaração que deseja abrir:"), this));
    disposicao->addWidget(lista_, 1);
    disposicao->addWidget(botoes);
    resize(600, 400);
}

std::unique_ptr<IdDeclaracao> TfmAbrirDeclaracao::executar(QWidget* pai) {
    TfmAbrirDeclaracao dialogo(pai);
    // A cancelled or closed dialog gives nullptr without asking the list.
    if (dialogo.exec() != QDialog::Accepted) return nullptr;
    return dialogo.escolhida();
}

std::unique_ptr<IdDeclaracao> TfmAbrirDeclaracao::escolhida() const {
    const IdDeclaracao* id = lista_->selecionada();
    // Makes a fresh copy, since the dialog and its list are destroyed when executar returns;
    // nullptr when nothing is selected.
    return id ? std::make_unique<IdDeclaracao>(*id) : nullptr;
}

void TfmAbrirDeclaracao::accept() {
    // Both routes to closing (the OK button and a confirmed row) pass here; without a selection
    // the message is shown and the dialog stays open.
    if (!lista_->selecionada()) {
        PedidoDialogo pedido;
        pedido.tipo = TipoMensagem::Informacao;
        pedido.titulo = "ORVA 2004";
        pedido.texto = "Nenhuma Declaração selecionada.";
        pedido.botoes = {BotaoMsg::Ok};
        TMsgErro::mostrarDialogo(pedido);
        return;
    }
    QDialog::accept();
}

}  // namespace orva
