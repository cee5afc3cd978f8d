/*
 * Sets the icons of the main window's actions. aplicar takes most of them from the style's
 * standard icons and gives the calculator a drawn one. desenhado paints a glyph on a rounded
 * square, and impressora draws a printer. Both drawn icons are 24 by 24 pixmaps on a transparent
 * background, so they sit on any toolbar colour.
 */
#include "ui/principal/IconesPrincipal.hpp"

#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "ui/principal/AcoesPrincipal.hpp"

namespace orva {

void IconesPrincipal::aplicar(const AcoesPrincipal& acoes, const QStyle& estilo) {
    // The pointer from at is used at once, so each name must be an action that acoes holds; the
    // lambda lives only for this call.
    const auto icone = [&acoes](const char* nome, const QIcon& figura) { acoes.at(nome)->setIcon(figura); };
    icone("acNova", estilo.standardIcon(QStyle::SP_FileIcon));
    icone("acAbrir", estilo.standardIcon(QStyle::SP_DialogOpenButton));
    icone("acFechar", estilo.standardIcon(QStyle::SP_DialogCloseButton));
    icone("acAnterior", estilo.standardIcon(QStyle::SP_ArrowLeft));
    icone("acProximo", estilo.standardIcon(QStyle::SP_ArrowRight));
    icone("acVerificar", estilo.standardIcon(QStyle::SP_MessageBoxWarning));
    icone("acGravarEntrega", estilo.standardIcon(QStyle::SP_DialogSaveButton));
    icone("acTransmitir", estilo.standardIcon(QStyle::SP_DriveNetIcon));
    // The calculator gets a drawn grey badge with a plus-minus sign instead of a standard icon.
    icone("acCalculadora", desenhado(QStringLiteral("±"), QColor(96, 96, 96)));
    icone("acCopiaGravar", estilo.standardIcon(QStyle::SP_DriveFDIcon));
    icone("acCopiaRestaurar", estilo.standardIcon(QStyle::SP_BrowserReload));
    icone("acMostrarArvore", estilo.standardIcon(QStyle::SP_FileDialogListView));
    icone("acMostrarPendencias", estilo.standardIcon(QStyle::SP_FileDialogDetailedView));
    icone("acAjuda", estilo.standardIcon(QStyle::SP_DialogHelpButton));
    icone("acTutorial", estilo.standardIcon(QStyle::SP_MediaPlay));
}

QIcon IconesPrincipal::desenhado(const QString& glifo, const QColor& cor) {
    QPixmap figura(24, 24);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(cor);
    // darker(140) divides the fill's brightness by 1.4 for the border.
    pintor.setPen(cor.darker(140));
    // Half-pixel coordinates put the one-pixel border on pixel centres, so antialiasing keeps it
    // sharp; 1.5 to 22.5 stays inside the 24-pixel square.
    pintor.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont fonte = pintor.font();
    fonte.setBold(true);
    fonte.setPixelSize(14);
    pintor.setFont(fonte);
    pintor.setPen(Qt::white);
    // The glyph is centred in the whole square, in white over the fill.
    pintor.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, glifo);
    return QIcon(figura);
}

// The parts are drawn back to front so each covers the one before. The sheet's lower edge (to
// 10.5) hides behind the body (from 9.5), and the output sheet (15.5 to 21.5) lies over the body,
// with a line of print on it.
QIcon IconesPrincipal::impressora() {
    QPixmap figura(24, 24);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QColor(40, 40, 40));
    pintor.setBrush(Qt::white);
    pintor.drawRect(QRectF(6.5, 2.5, 11, 8));
    pintor.setBrush(QColor(110, 110, 120));
    pintor.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
    pintor.setBrush(Qt::white);
    pintor.drawRect(QRectF(6.5, 15.5, 11, 6));
    pintor.setPen(QColor(120, 120, 120));
    pintor.drawLine(QPointF(8, 18), QPointF(16, 18));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(80, 200, 80));
    // A green lamp on the body's right, with no outline since the pen was cleared.
    pintor.drawEllipse(QRectF(17, 11.5, 2.5, 2.5));
    return QIcon(figura);
}

}  // namespace orva
