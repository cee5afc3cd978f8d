/*
 * Shows only a wrapped, centred notice; the stretch of 1 above and 2 below places it a third of
 * the spare height down.
 */
#include "ui/fichas/TFrameIndisponivel.hpp"

#include <QLabel>
#include <QVBoxLayout>

namespace orva {

TFrameIndisponivel::TFrameIndisponivel(const QString& nome) : TFrameGenerico(nome) {
    auto* disposicao = new QVBoxLayout(this);
    auto* aviso = new QLabel(QString::fromUtf8(kAviso), this);
    aviso->setObjectName(QStringLiteral("lbAviso"));
    aviso->setWordWrap(true);
    aviso->setAlignment(Qt::AlignCenter);
    disposicao->addStretch(1);
    disposicao->addWidget(aviso);
    disposicao->addStretch(2);
}

}  // namespace orva
