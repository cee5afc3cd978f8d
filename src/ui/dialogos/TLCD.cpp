/*
 * A seven-segment display widget. setValor fits the text through Calculadora::textoVisor into
 * valor_. paintEvent splits valor_ into cells and marks, right-aligns the cells and draws each one
 * with desenharCelula, which lights segments from padrao's bits. The setters store their value and
 * ask for a repaint. setDigitos instead re-fits the current value, because the fitting depends on
 * the digit count.
 */
#include "ui/dialogos/TLCD.hpp"

#include <QPainter>
#include <QPolygonF>

#include "core/Calculadora.hpp"

namespace orva {

namespace {

// Segments: a top, b top right, c bottom right, d bottom, e bottom left,
// f top left, g middle.
enum : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };

// Bit i lights segment i, in the order of the rectangles in desenharCelula (A is bit 0, segment
// a). For example, '1' gives B|C, the two right-hand segments.
unsigned padrao(QChar caractere) {
    static const unsigned digitos[] = {A | B | C | D | E | F, B | C,         A | B | D | E | G, A | B | C | D | G,
                                       B | C | F | G,         A | C | D | F | G, A | C | D | E | F | G, A | B | C,
                                       A | B | C | D | E | F | G, A | B | C | D | F | G};
    // Letters as the seven segments best suggest them; some in their small form.
    static const unsigned letras[] = {
        A | B | C | E | F | G,  // A
        C | D | E | F | G,      // b
        A | D | E | F,          // C
        B | C | D | E | G,      // d
        A | D | E | F | G,      // E
        A | E | F | G,          // F
        A | C | D | E | F,      // G
        B | C | E | F | G,      // H
        E | F,                  // I
        B | C | D | E,          // J
        B | C | E | F | G,      // K (as H)
        D | E | F,              // L
        A | C | E | G,          // M
        C | E | G,              // n
        C | D | E | G,          // o
        A | B | E | F | G,      // P
        A | B | C | F | G,      // q
        E | G,                  // r
        A | C | D | F | G,      // S
        D | E | F | G,          // t
        B | C | D | E | F,      // U
        C | D | E,              // v
        B | D | F | G,          // W
        B | C | E | F | G,      // X (as H)
        B | C | D | F | G,      // y
        A | B | D | E | G,      // Z
    };
    // toUpper lets small letters share the table. A character outside Latin-1 becomes 0, and any
    // character not listed, ':' included, lights nothing.
    const char c = caractere.toUpper().toLatin1();
    if (c >= '0' && c <= '9') return digitos[c - '0'];
    if (c >= 'A' && c <= 'Z') return letras[c - 'A'];
    if (c == '-') return G;
    if (c == '/') return B | E | G;
    return 0;
}

}  // namespace

TLCD::TLCD(QWidget* pai) : QWidget(pai) {
    // The whole rectangle is filled in paintEvent, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(92, 34);
}

void TLCD::setDigitos(int digitos) {
    digitos_ = digitos;
    setValor(valor_);
}

void TLCD::setEspacamento(int pixels) {
    espacamento_ = pixels;
    update();
}

void TLCD::setMargens(int horizontal, int vertical) {
    margemHorizontal_ = horizontal;
    margemVertical_ = vertical;
    update();
}

void TLCD::setTamanhoSegmento(int pixels) {
    segmento_ = pixels;
    update();
}

void TLCD::setCorAcesa(const QColor& cor) {
    corAcesa_ = cor;
    update();
}

void TLCD::setCorApagada(const QColor& cor) {
    corApagada_ = cor;
    update();
}

void TLCD::setCorFundo(const QColor& cor) {
    corFundo_ = cor;
    update();
}

void TLCD::setValor(const QString& texto) {
    const QString novo = QString::fromStdString(Calculadora::textoVisor(texto.toStdString(), digitos_));
    // An unchanged value costs no repaint. The accessible description drops the display's padding
    // blanks.
    if (novo == valor_) return;
    valor_ = novo;
    setAccessibleDescription(valor_.trimmed());
    update();
}

void TLCD::desenharCelula(QPainter& pintor, const QRectF& celula, QChar caractere) const {
    // Worked trace for a 20x30 cell at (0,0) with s=2: a spans 2..18 across the top. b runs down
    // 2..14 and g fills 14..16. c runs down 16..28, and d sits at 28..30.
    const double s = segmento_;
    const double x0 = celula.left();
    const double x1 = celula.right();
    const double y0 = celula.top();
    const double ym = celula.center().y();
    const double y1 = celula.bottom();
    const QRectF segmentos[] = {
        {x0 + s, y0, x1 - x0 - 2 * s, s},              // a
        {x1 - s, y0 + s, s, ym - y0 - 1.5 * s},        // b
        {x1 - s, ym + 0.5 * s, s, y1 - ym - 1.5 * s},  // c
        {x0 + s, y1 - s, x1 - x0 - 2 * s, s},          // d
        {x0, ym + 0.5 * s, s, y1 - ym - 1.5 * s},      // e
        {x0, y0 + s, s, ym - y0 - 1.5 * s},            // f
        {x0 + s, ym - 0.5 * s, x1 - x0 - 2 * s, s},    // g
    };
    const unsigned acesos = padrao(caractere);
    // Unlit segments are painted in the dim colour rather than left as background.
    for (int i = 0; i < 7; ++i) pintor.fillRect(segmentos[i], (acesos >> i) & 1u ? corAcesa_ : corApagada_);
    if (caractere == QLatin1Char(':')) {
        const QPointF centro = celula.center();
        // The colon's two dots sit at a quarter and three quarters of the height. All its segments
        // stay dark.
        pintor.fillRect(QRectF(centro.x() - s / 2, y0 + (ym - y0) / 2, s, s), corAcesa_);
        pintor.fillRect(QRectF(centro.x() - s / 2, ym + (y1 - ym) / 2, s, s), corAcesa_);
    }
}

void TLCD::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), corFundo_);
    // A count of zero or less paints only the background, which also keeps the division below from
    // dividing by zero.
    if (digitos_ <= 0) return;
    // With the defaults (width 92, margins 2, spacing 5, 4 digits) each cell is (92-4-15)/4 =
    // 18.25 px wide.
    const double largura = (width() - 2.0 * margemHorizontal_ - espacamento_ * (digitos_ - 1.0)) / digitos_;
    const QRectF area(margemHorizontal_, margemVertical_, width() - 2.0 * margemHorizontal_,
                      height() - 2.0 * margemVertical_);
    // The characters that take a cell, each with the mark ("," or ".") after it.
    QString celulas;
    QString marcas;
    for (const QChar c : valor_) {
        // A mark joins the previous cell, and a later mark replaces an earlier one. A leading mark
        // takes a cell of its own, which stays blank.
        if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !celulas.isEmpty()) {
            marcas[marcas.size() - 1] = c;
            continue;
        }
        celulas += c;
        marcas += QLatin1Char(' ');
    }
    // Right-aligned: the last character in the last cell.
    const int primeira = digitos_ - static_cast<int>(celulas.size());
    for (int i = 0; i < digitos_; ++i) {
        const QRectF celula(area.left() + i * (largura + espacamento_), area.top(), largura, area.height());
        const int k = i - primeira;
        desenharCelula(pintor, celula, k >= 0 ? celulas[k] : QLatin1Char(' '));
        if (k < 0 || marcas[k] == QLatin1Char(' ')) continue;
        const double s = segmento_;
        // The dot is centred in the gap right of the cell, at its bottom. A comma adds a
        // half-width tail below it.
        const QRectF ponto(celula.right() + (espacamento_ - s) / 2, celula.bottom() - s, s, s);
        pintor.fillRect(ponto, corAcesa_);
        if (marcas[k] == QLatin1Char(',')) pintor.fillRect(QRectF(ponto.left() - s / 2, ponto.bottom(), s / 2 + 0.5, s * 1.5), corAcesa_);
    }
}

}  // namespace orva
