/*
 * Hosts the quotas frame obtained from TfrParcelamentoImposto::obter() inside a panel of a modal
 * dialog with a single OK. The frame is activated on the first show and deactivated in done, or in
 * the destructor if done never ran; ativo_ pairs those calls so each runs once. On destruction the
 * frame is detached from the panel and released back through TFrameGenerico.
 */
#include "ui/dialogos/TfrImpostoPagar.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogos/TfrParcelamentoImposto.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

TfrImpostoPagar::TfrImpostoPagar(const IdDeclaracao& id, QWidget* pai)
    : QDialog(pai), id_(id), quadro_(TfrParcelamentoImposto::obter()) {
    setWindowTitle(QStringLiteral("Quotas do Imposto a Pagar"));
    // The help topic is the quotas frame's own.
    TfmAjuda::ligar(*this, TfrParcelamentoImposto::kTopicoAjuda);
    auto* titulo = new QLabel(QStringLiteral("Confirme o número de quotas para pagamento do imposto :"), this);
    painel_ = new QWidget(this);
    painel_->setObjectName(QStringLiteral("pnQuotas"));
    painel_->setMinimumSize(380, 130);
    auto* botoes = new QDialogButtonBox(this);
    QPushButton* ok = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    // OK is the default button, so Enter accepts; without a cancel button, executar gets false
    // only from other ways of closing, such as Escape.
    ok->setDefault(true);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(titulo);
    disposicao->addWidget(painel_, 1);
    disposicao->addWidget(botoes);
}

TfrImpostoPagar::~TfrImpostoPagar() {
    // done normally clears ativo_ already, so this only runs when the dialog is destroyed while
    // the frame is still active.
    if (ativo_) quadro_.desativar();
    // The frame belongs to its registry, not to the dialog's panel.
    quadro_.setParent(nullptr);
    TFrameGenerico::liberarInstancia(quadro_);
}

bool TfrImpostoPagar::executar(const IdDeclaracao& id, QWidget* pai) {
    TfrImpostoPagar dialogo(id, pai);
    return dialogo.exec() == QDialog::Accepted;
}

void TfrImpostoPagar::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // showEvent fires on every show; the flag keeps activation to the first one, when the panel
    // exists and is visible.
    if (ativo_) return;
    ativo_ = true;
    quadro_.ativar(painel_, id_);
}

void TfrImpostoPagar::done(int resultado) {
    // Leaving the frame stores the number of quotas chosen.
    if (ativo_) {
        ativo_ = false;
        // Deactivation comes before QDialog::done, so the quotas are stored before exec returns to
        // executar.
        quadro_.desativar();
    }
    QDialog::done(resultado);
}

}  // namespace orva
