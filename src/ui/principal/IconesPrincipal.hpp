#pragma once
// The pictures of the main window's tool bar: the style's own for most
// commands, and the two drawn here (the calculator's glyph on a rounded
// square and the printer with a sheet coming out).
#include <QColor>
#include <QIcon>
#include <QString>

class QStyle;

namespace orva {

class AcoesPrincipal;

class IconesPrincipal {
  public:
    // Each command of the tool bar gets its picture.
    static void aplicar(const AcoesPrincipal& acoes, const QStyle& estilo);
    // A glyph on a small rounded square of that colour.
    static QIcon desenhado(const QString& glifo, const QColor& cor);
    // A printer with a sheet coming out.
    static QIcon impressora();
};

}  // namespace orva
