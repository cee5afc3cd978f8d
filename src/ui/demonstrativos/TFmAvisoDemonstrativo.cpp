/*
 * Builds the notice dialog: a wrapping label with the text above a single OK button centred
 * between two stretches. Clicking OK accepts the dialog.
 */
#include "ui/demonstrativos/TFmAvisoDemonstrativo.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

TFmAvisoDemonstrativo::TFmAvisoDemonstrativo(const QString& titulo, const QString& texto,
                                             const QString& nomeObjeto, int topicoAjuda, QWidget* pai)
    : QDialog(pai), texto_(texto) {
    setObjectName(nomeObjeto);
    setWindowTitle(titulo);
    setModal(true);
    // Help is linked to the demonstrative's topic that the derived notice passes in.
    TfmAjuda::ligar(*this, topicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* mensagem = new QLabel(texto, this);  // owned by the dialog
    mensagem->setObjectName(QStringLiteral("lbAviso"));
    mensagem->setWordWrap(true);
    // Plain text, so any markup-like characters in the notice are shown literally.
    mensagem->setTextFormat(Qt::PlainText);
    mensagem->setMinimumWidth(460);
    disposicao->addWidget(mensagem);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    // As the default button, OK is triggered by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    botoes->addWidget(ok);
    botoes->addStretch(1);
    disposicao->addLayout(botoes);
    // The notice is read by a screen reader as soon as it shows.
    setAccessibleName(titulo);
    setAccessibleDescription(texto);
}

}  // namespace orva
