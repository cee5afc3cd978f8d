#include "guiabar/DesenhistaPagina.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace orva {

namespace {

// Arial, or a face of the same widths where it is not installed (the page's fixed positions
// leave room for Arial's widths only), at a character height in 0.1 mm.
QFont fonte(int altura, bool negrito) {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(altura);
    f.setWeight(negrito ? QFont::Bold : QFont::Normal);
    // Positions are measured in design units: hinting at these small sizes would round them.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString qtexto(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

void DesenhistaPagina::desenhar(const std::vector<ElementoPagina>& pagina) {
    for (const ElementoPagina& elemento : pagina) std::visit(*this, elemento);
}

void DesenhistaPagina::operator()(const TextoPagina& t) {
    const QFont f = fonte(t.altura, t.negrito);
    painter_.setFont(f);
    const QFontMetricsF medida(f, painter_.device());
    const QString texto = qtexto(t.texto);
    const double largura = medida.horizontalAdvance(texto);
    double x = t.x;
    switch (t.alinhamento) {
        case Alinhamento::Esquerda:
            x += medida.horizontalAdvance(qtexto(t.antes));
            break;
        case Alinhamento::Centro:
            x += (t.limite - t.x - largura) / 2;
            break;
        case Alinhamento::Direita:
            x -= largura;
            break;
    }
    if (t.fundoOpaco) painter_.fillRect(QRectF(x, t.y, largura, medida.height()), Qt::white);
    painter_.setPen(Qt::black);
    // Placed by the top of the character cell: the baseline lies one ascent below.
    painter_.drawText(QPointF(x, t.y + medida.ascent()), texto);
}

void DesenhistaPagina::operator()(const LinhaPagina& l) {
    QPen caneta(Qt::black, l.espessura, l.pontilhada ? Qt::DotLine : Qt::SolidLine,
                l.pontilhada ? Qt::FlatCap : Qt::SquareCap);
    painter_.setPen(caneta);
    painter_.drawLine(QLineF(l.x1, l.y1, l.x2, l.y2));
}

void DesenhistaPagina::operator()(const RetanguloPagina& r) {
    painter_.setPen(QPen(Qt::black, r.espessura));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1));
}

void DesenhistaPagina::operator()(const EmblemaPagina& e) {
    painter_.drawImage(QRectF(e.x, e.y, e.largura, e.altura), emblema_);
}

void DesenhistaPagina::operator()(const BarraPagina& b) {
    painter_.fillRect(QRectF(b.x, b.y, b.largura, b.altura), Qt::black);
}

}  // namespace orva
