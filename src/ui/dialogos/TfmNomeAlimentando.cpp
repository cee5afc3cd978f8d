/*
 * Shows a recipient's key read-only and edits the name, returning the trimmed name on OK. An event
 * filter on the name field runs the name validator whenever focus leaves it for another control of
 * this dialog other than "&Cancelar", and shows a message when the name fails.
 */
#include "ui/dialogos/TfmNomeAlimentando.hpp"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Excecoes.hpp"
#include "core/TMsgErro.hpp"
#include "core/Validador.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmBeneficiarioPagamento.hpp"

namespace orva {

namespace {

// Shared with the list it is opened from.
constexpr int kTopicoAjuda = TfmBeneficiarioPagamento::kTopicoAlimentandos;

}  // namespace

TfmNomeAlimentando::TfmNomeAlimentando(int chave, const QString& nome, QWidget* pai)
    : QDialog(pai), edNome_(new QLineEdit(nome, this)), cancelar_(nullptr) {
    setObjectName(QStringLiteral("fmNomeAlimentando"));
    setWindowTitle(QStringLiteral("Alimentando"));
    TfmAjuda::ligar(*this, kTopicoAjuda);
    auto* numero = new QLineEdit(QString::number(chave), this);
    numero->setObjectName(QStringLiteral("edChaveAlimentando"));
    numero->setReadOnly(true);
    // The key can be neither changed nor focused, so keyboard focus stays with the name.
    numero->setFocusPolicy(Qt::NoFocus);
    numero->setMaximumWidth(70);
    edNome_->setObjectName(QStringLiteral("edNomeAlimentando"));
    edNome_->setMaxLength(60);
    // The dialog filters the field's events so it can see the field lose focus.
    edNome_->installEventFilter(this);
    auto* g = new QGridLayout;
    TGUITools::adicionarCampo(*g, 0, 0, QStringLiteral("Nº"), numero);
    TGUITools::adicionarCampo(*g, 1, 0, QStringLiteral("Nome"), edNome_);
    numero->setAccessibleName(QStringLiteral("Nº do alimentando"));
    edNome_->setAccessibleName(QStringLiteral("Nome"));
    edNome_->setAccessibleDescription(QStringLiteral("Nome do Alimentando"));
    edNome_->setMinimumWidth(360);

    auto* botoes = new QDialogButtonBox(this);
    QPushButton* ok = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btOK"));
    // Enter in the name presses OK.
    ok->setDefault(true);
    cancelar_ = botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    cancelar_->setObjectName(QStringLiteral("btCancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(g);
    disposicao->addWidget(botoes);
    edNome_->setFocus();
}

std::optional<QString> TfmNomeAlimentando::editar(int chave, const QString& nome, QWidget* pai) {
    TfmNomeAlimentando dialogo(chave, nome, pai);
    // Cancel, Esc or closing the window gives nullopt, leaving the caller's name untouched.
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return dialogo.nome();
}

// Leading and trailing spaces are dropped, so the name editar returns is trimmed.
QString TfmNomeAlimentando::nome() const { return edNome_->text().trimmed(); }

bool TfmNomeAlimentando::eventFilter(QObject* objeto, QEvent* evento) {
    // By the time the name hears it lost the focus, the focus is already where
    // it went; another window taking it, or the dialog closing, is no leaving.
    const auto saida = [evento] {
        if (evento->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        return razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason;
    };
    // Focus moving to "&Cancelar" is let through so the user can always leave; isVisible stops the
    // check while the dialog is hidden or closing.
    if (objeto == edNome_ && saida() && QApplication::focusWidget() != cancelar_ && isVisible()) {
        try {
            Validador::validarNome(nome().toStdString());
        } catch (const EInvalido&) {
            // Only a message: focus is not sent back, and accept runs no check of its own, so OK
            // still takes the name.
            TMsgErro::mostrarErro(kNomeInvalido);
        }
    }
    // The event is never consumed here; the base class decides.
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace orva
