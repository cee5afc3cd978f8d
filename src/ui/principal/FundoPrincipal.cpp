/*
 * Paints the main window's empty background each time Qt asks: a vertical blue-to-green gradient,
 * the program's name in bold ending at the middle, and two lines below it, with font sizes that
 * grow with the height.
 */
#include "ui/principal/FundoPrincipal.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace orva {

void FundoPrincipal::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    QLinearGradient gradiente(0, 0, 0, height());
    gradiente.setColorAt(0, QColor(0, 64, 128));
    gradiente.setColorAt(1, QColor(0, 128, 96));
    pintor.fillRect(rect(), gradiente);
    pintor.setPen(Qt::white);
    QFont fonte = font();
    // One eighth of the height, at least 24 pixels: a 400-pixel widget gets 50, a 160-pixel one
    // stays at 24.
    fonte.setPixelSize(std::max(24, height() / 8));
    fonte.setBold(true);
    pintor.setFont(fonte);
    const QRect topo(0, height() / 4, width(), height() / 4);
    pintor.drawText(topo, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("ORVA 2004"));
    // One twenty-eighth of the height, at least 12: 560 pixels give 20.
    fonte.setPixelSize(std::max(12, height() / 28));
    fonte.setBold(false);
    pintor.setFont(fonte);
    // The title's box runs from a quarter to half the height and is bottom-aligned, so starting 8
    // pixels below the middle keeps the subtitle clear of it.
    const QRect baixo(0, height() / 2 + 8, width(), height() / 4);
    pintor.drawText(baixo, Qt::AlignHCenter | Qt::AlignTop,
                    QStringLiteral("Declaração de Ajuste Anual do Imposto de Renda Pessoa Física\n"
                                   "Exercício 2004 - Ano-calendário 2003"));
}

}  // namespace orva
