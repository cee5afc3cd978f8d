/*
 * Lays out report documents and draws them onto a Qt paged device in two passes. Faces builds the
 * eight fonts and measures their line heights in millimetres for that device. alturaFaixa uses
 * those measures, so Diagramador and Desenhista agree on every band's height: Diagramador assigns
 * each band a page and a y between topo and base, and Desenhista draws it there. imprimir runs
 * both passes for each document in turn, drawing the framed page header and the page footer on
 * every page. It returns the count of pages drawn over all documents.
 */
#include "print/PaginacaoRelatorio.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <span>
#include <deque>
#include <vector>

#include "core/Excecoes.hpp"

namespace orva {

namespace {

// Converts the device's dots per inch into pixels per millimetre.
constexpr double kMmPorPolegada = 25.4;
constexpr double kRespiro = 0.6;        // mm under each band
constexpr double kEspessuraRegua = 0.25;  // mm
constexpr double kEntreSecoes = 2.0;    // mm
constexpr double kAlturaRodape = 6.0;   // mm reserved at the foot of each page
constexpr double kAntesDoCorpo = 3.0;   // mm between the header's frame and the first section
constexpr double kFolgaMoldura = 1.5;   // mm between the frame and the header's lines

// The first installed family in the list is used; the style hint guides Qt's choice when none of
// them is installed.
QFont criarFonte(bool fixa, double pontos, bool negrito) {
    QFont f;
    if (fixa) {
        f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                       QStringLiteral("Nimbus Mono PS"), QStringLiteral("DejaVu Sans Mono")});
        f.setStyleHint(QFont::TypeWriter);
    } else {
        f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                       QStringLiteral("DejaVu Sans")});
        f.setStyleHint(QFont::SansSerif);
    }
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Converts from UTF-8 with an explicit length, so accented text such as "Página" keeps its
// characters.
QString qtexto(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The faces measured for one device: the fonts and their line heights in mm.
class Faces {
  public:
    // The vertical logical DPI serves both axes. At 1200 dpi this gives 1200 / 25.4 ≈ 47.24 px per
    // mm.
    explicit Faces(QPaintDevice& dispositivo) : pxPorMm_(dispositivo.logicalDpiY() / kMmPorPolegada) {
        // The order must match enum Face, because fonte() and medida() index by the enum's value:
        // Titulo, Legenda, LegendaNegrito, Valor, ValorPequeno, Cabecalho, Destaque, Nota.
        fontes_ = {criarFonte(false, 9, true), criarFonte(false, 8, false), criarFonte(false, 8, true),
                   criarFonte(true, 8, false),  criarFonte(true, 7, false),  criarFonte(false, 10, true), criarFonte(false, 12, true),
                   criarFonte(false, 12, false)};
        // Metrics are taken on the target device, so measured heights match what is drawn.
        for (std::size_t i = 0; i < fontes_.size(); ++i) medidas_.emplace_back(fontes_[i], &dispositivo);
    }
    const QFont& fonte(Face f) const { return fontes_[static_cast<std::size_t>(f)]; }
    const QFontMetricsF& medida(Face f) const { return medidas_[static_cast<std::size_t>(f)]; }
    double linha(Face f) const { return medida(f).height() / pxPorMm_; }
    double px(double mm) const { return mm * pxPorMm_; }
    double mm(double px) const { return px / pxPorMm_; }

  private:
    double pxPorMm_;
    std::array<QFont, 8> fontes_;
    std::vector<QFontMetricsF> medidas_;
};

int flagsDe(const CelulaRelatorio& c) {
    // Text is always top-aligned in its box; word wrapping is turned on only for cells that wrap.
    int flags = Qt::AlignTop;
    switch (c.alinhamento) {
        case Alinhamento::Esquerda: flags |= Qt::AlignLeft; break;
        case Alinhamento::Direita: flags |= Qt::AlignRight; break;
        case Alinhamento::Centro: flags |= Qt::AlignHCenter; break;
    }
    if (c.quebra) flags |= Qt::TextWordWrap;
    return flags;
}

double alturaCelula(const Faces& faces, const CelulaRelatorio& c) {
    // A prefixed cell is at least as tall as one caption line, even when its own face is smaller.
    const double linha = std::max(faces.linha(c.face), c.prefixo.empty() ? 0.0 : faces.linha(Face::Legenda));
    // Cells that do not wrap, and empty cells, are one line tall however long the text is.
    if (!c.quebra || c.texto.empty()) return linha;
    // The box has the cell's width and an effectively unlimited height, so only the width forces
    // line breaks; text that wraps onto three lines measures three lines tall.
    const QRectF r = faces.medida(c.face).boundingRect(QRectF(0, 0, faces.px(c.largura), 1e6), flagsDe(c),
                                                       qtexto(c.texto));
    return std::max(linha, faces.mm(r.height()));
}

double alturaFaixa(const Faces& faces, const Faixa& f) {
    double altura = 0.0;
    for (const CelulaRelatorio& c : f.celulas) altura = std::max(altura, alturaCelula(faces, c));
    // Example: a tallest cell of 3.5 mm in a ruled band gives 3.5 + 0.6 + 0.6 = 4.7 mm. A band
    // with no cells and espaco 2 takes exactly 2 mm.
    return altura + (f.celulas.empty() ? 0.0 : kRespiro) + (f.regua ? kRespiro : 0.0) + f.espaco;
}

struct Colocada {
    const Faixa* faixa;
    double y;  // mm from the sheet's top
};

struct Pagina {
    std::vector<Colocada> faixas;
};

// First pass: where each band goes.
class Diagramador {
  public:
    Diagramador(const Faces& faces, double topo, double base) : faces_(faces), topo_(topo), base_(base) {
        // Layout always starts on an empty first page at topo.
        novaPagina();
    }

    void secao(const SecaoRelatorio& s) {
        // Empty sections take no space at all, not even the gap between sections.
        if (s.vazia()) return;
        // A section that asks for a new page does not leave a blank page when the current page is
        // still empty.
        if (s.novaPagina && !paginas_.back().faixas.empty()) novaPagina();
        std::vector<const Faixa*> abertura = titulo(s);
        for (const Faixa& f : s.cabecalho) abertura.push_back(&f);
        std::vector<const Faixa*> fim;
        for (const Faixa& f : s.rodape) fim.push_back(&f);
        // Each section closes with a band that has no cells, only a rule and the section's
        // fechamento as spacing: 0.6 mm plus fechamento.
        fim.push_back(&guardar(Faixa{{}, true, s.fechamento}));

        // A section kept together moves whole to a new page when it does not fit. Its heads are
        // not repeated, since every band is placed with no heads.
        if (s.manterJunto) {
            std::vector<const Faixa*> tudo = abertura;
            for (const Faixa& f : s.linhas) tudo.push_back(&f);
            tudo.insert(tudo.end(), fim.begin(), fim.end());
            manterJuntas(tudo);
            for (const Faixa* f : tudo) colocar(f, {});
        } else {
            // The title and the heads never end a page alone: they go with the first row.
            std::vector<const Faixa*> inicio = abertura;
            if (!s.linhas.empty()) inicio.push_back(&s.linhas.front());
            manterJuntas(inicio);
            for (const Faixa* f : abertura) colocar(f, {});
            std::vector<const Faixa*> cabecas;
            for (const Faixa& f : s.cabecalho) cabecas.push_back(&f);
            // Every row carries the section's heads, so a table broken across pages repeats its
            // heads at the top of the next page.
            for (const Faixa& f : s.linhas) colocar(&f, cabecas);
            for (const Faixa* f : fim) colocar(f, {});
        }
        // The gap is added even at the foot of a page; the next placement's fit check decides on a
        // new page.
        y_ += kEntreSecoes;
    }

    // Callable only on an rvalue, so the pages are moved out. Their pointers refer into the
    // sections and into proprias_, so this Diagramador must outlive their use, as it does in
    // imprimir.
    std::vector<Pagina> paginas() && { return std::move(paginas_); }

  private:
    std::vector<const Faixa*> titulo(const SecaoRelatorio& s) {
        std::vector<const Faixa*> faixas;
        if (s.titulo.empty()) return faixas;
        Faixa t;
        // The title spans the usable width, wraps, and is ruled beneath.
        t.com(CelulaRelatorio{0, DocumentoRelatorio::kLarguraUtil, s.titulo, Face::Titulo, Alinhamento::Esquerda, true, {}});
        t.regua = true;
        faixas.push_back(&guardar(std::move(t)));
        if (s.valoresEmReais) {
            faixas.push_back(&guardar(Faixa{}.com(Faixa::legenda(0, 60, SecaoRelatorio::kValoresEmReais))));
        }
        return faixas;
    }

    const Faixa& guardar(Faixa f) { return proprias_.emplace_back(std::move(f)); }

    double altura(const Faixa* f) { return alturaFaixa(faces_, *f); }

    void novaPagina() {
        paginas_.emplace_back();
        y_ = topo_;
    }

    // Moves to a new page when the bands do not fit in what is left of this one
    // (but never away from an empty page: a block taller than a page runs on).
    void manterJuntas(const std::vector<const Faixa*>& faixas) {
        double total = 0.0;
        for (const Faixa* f : faixas) total += altura(f);
        // Example: with y at 250, bands totalling 40 and base at 284.62, 290 exceeds base, so the
        // block starts a new page.
        if (y_ + total > base_ && !paginas_.back().faixas.empty()) novaPagina();
    }

    // Places one band; on a new page the heads given come first.
    void colocar(const Faixa* f, const std::vector<const Faixa*>& cabecas) {
        const double h = altura(f);
        // A band taller than a whole page is still placed on an empty page and runs past base.
        if (y_ + h > base_ && !paginas_.back().faixas.empty()) {
            novaPagina();
            // Heads are placed with no heads of their own, so the recursion stops after one level.
            // They take their space before the band that broke the page.
            for (const Faixa* c : cabecas) colocar(c, {});
        }
        paginas_.back().faixas.push_back({f, y_});
        y_ += h;
    }

    const Faces& faces_;
    double topo_;
    double base_;
    double y_ = 0.0;
    std::vector<Pagina> paginas_;
    std::deque<Faixa> proprias_;  // title bands and closing rules made here; their addresses stay put
};

// Second pass: the drawing.
class Desenhista {
  public:
    Desenhista(QPainter& painter, const Faces& faces) : painter_(painter), faces_(faces) {}

    void faixa(const Faixa& f, double y) {
        // base ends at the bottom of the tallest cell, matching alturaFaixa, so boxes and the rule
        // follow the measured band height.
        double base = y;
        for (const CelulaRelatorio& c : f.celulas) base = std::max(base, y + alturaCelula(faces_, c));
        for (const CelulaRelatorio& c : f.celulas) {
            celula(c, y);
            // Every boxed cell in a band gets the same height: tallest cell plus respiro plus
            // espaco.
            if (c.moldura) caixa(DocumentoRelatorio::kMargem + c.x, y, c.largura, base + kRespiro + f.espaco - y);
        }
        if (f.regua) {
            // The rule sits halfway through the gap under the tallest cell.
            const double yr = base + kRespiro / 2;
            painter_.setPen(QPen(Qt::black, faces_.px(kEspessuraRegua)));
            painter_.drawLine(QPointF(faces_.px(DocumentoRelatorio::kMargem), faces_.px(yr)),
                              QPointF(faces_.px(DocumentoRelatorio::kMargem + DocumentoRelatorio::kLarguraUtil),
                                      faces_.px(yr)));
        }
    }

    void caixa(double x, double y, double largura, double altura) {
        painter_.setPen(QPen(Qt::black, faces_.px(kEspessuraRegua)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRectF(faces_.px(x), faces_.px(y), faces_.px(largura), faces_.px(altura)));
    }

    void texto(Face face, const QString& t, double y) {
        painter_.setPen(Qt::black);
        painter_.setFont(faces_.fonte(face));
        // One line centred across the usable width; this is how the page footer is drawn.
        painter_.drawText(QRectF(faces_.px(DocumentoRelatorio::kMargem), faces_.px(y),
                                 faces_.px(DocumentoRelatorio::kLarguraUtil), faces_.px(faces_.linha(face))),
                          Qt::AlignHCenter | Qt::AlignTop, t);
    }

  private:
    void celula(const CelulaRelatorio& c, double y) {
        painter_.setPen(Qt::black);
        double x = DocumentoRelatorio::kMargem + c.x;
        double largura = c.largura;
        // The prefix is drawn at the cell's left in the caption face. The text then starts after
        // the prefix's advance, in the width that remains: "CPF: " advancing 7 mm in a 53 mm cell
        // leaves 46 mm.
        if (!c.prefixo.empty()) {
            const QString p = qtexto(c.prefixo);
            painter_.setFont(faces_.fonte(Face::Legenda));
            painter_.drawText(QRectF(faces_.px(x), faces_.px(y), faces_.px(largura),
                                     faces_.px(faces_.linha(Face::Legenda))),
                              Qt::AlignLeft | Qt::AlignTop, p);
            const double avanco = faces_.mm(faces_.medida(Face::Legenda).horizontalAdvance(p));
            x += avanco;
            largura = std::max(0.0, largura - avanco);
        }
        // An empty text still has its prefix drawn.
        if (c.texto.empty()) return;
        painter_.setFont(faces_.fonte(c.face));
        // The height is measured again at the narrowed width, so that wrapped text gets a box tall
        // enough for its lines.
        const double altura = alturaCelula(faces_, CelulaRelatorio{0, largura, c.texto, c.face, c.alinhamento, c.quebra, {}});
        painter_.drawText(QRectF(faces_.px(x), faces_.px(y), faces_.px(largura), faces_.px(altura)), flagsDe(c),
                          qtexto(c.texto));
    }

    QPainter& painter_;
    const Faces& faces_;
};

}  // namespace

QString PaginacaoRelatorio::rodape(int pagina, int paginas) {
    return QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas);
}

int PaginacaoRelatorio::imprimir(const DocumentoRelatorio& documento, QPagedPaintDevice& dispositivo) {
    // A single document is printed as a list of one.
    return imprimir(std::span<const DocumentoRelatorio>(&documento, 1), dispositivo);
}

int PaginacaoRelatorio::imprimir(std::span<const DocumentoRelatorio> documentos, QPagedPaintDevice& dispositivo) {
    const Faces faces(dispositivo);
    QPainter painter;
    // The painter must start on the device before anything is drawn; failure raises EErroOrva.
    if (!painter.begin(&dispositivo)) throw EErroOrva("Não foi possível iniciar a impressão");
    Desenhista desenhista(painter, faces);
    int impressas = 0;
    for (const DocumentoRelatorio& documento : documentos) {
        // The page header's height, frame included.
        const bool comCabecalho = !documento.cabecalhoPagina.empty();
        // Frame gaps above and below the header lines (2 × 1.5 mm), plus 3 mm before the body,
        // plus the bands. Four 5 mm bands give 26 mm, so topo = 6.35 + 26 = 32.35.
        double alturaCabecalho = comCabecalho ? 2 * kFolgaMoldura + kAntesDoCorpo : 0.0;
        for (const Faixa& f : documento.cabecalhoPagina) alturaCabecalho += alturaFaixa(faces, f);
        const double topo = DocumentoRelatorio::kMargem + alturaCabecalho;
        // With page numbers, base = 296.970 - 6.35 - 6.0 = 284.62 mm.
        const double base = DocumentoRelatorio::kAlturaPapel - DocumentoRelatorio::kMargem -
                            (documento.numerarPaginas ? kAlturaRodape : 0.0);

        Diagramador diagramador(faces, topo, base);
        for (const SecaoRelatorio& s : documento.secoes) diagramador.secao(s);
        const std::vector<Pagina> paginas = std::move(diagramador).paginas();
        // Each document counts its own pages.
        const int total = static_cast<int>(paginas.size());
        for (int n = 0; n < total; ++n) {
            // A new page is started before every page except the very first, so several documents
            // follow one another on the same device; a failed page break raises EErroOrva.
            if (impressas > 0 && !dispositivo.newPage()) throw EErroOrva("Não foi possível iniciar a impressão");
            ++impressas;
            // The header's lines start 1.5 mm below the frame's top edge.
            double y = DocumentoRelatorio::kMargem + kFolgaMoldura;
            for (const Faixa& f : documento.cabecalhoPagina) {
                desenhista.faixa(f, y);
                y += alturaFaixa(faces, f);
            }
            if (comCabecalho) {
                // The frame is as tall as the header's lines plus both gaps, leaving the 3 mm
                // before the body outside it.
                desenhista.caixa(DocumentoRelatorio::kMargem, DocumentoRelatorio::kMargem,
                                 DocumentoRelatorio::kLarguraUtil, alturaCabecalho - kAntesDoCorpo);
            }
            for (const Colocada& c : paginas[static_cast<std::size_t>(n)].faixas) desenhista.faixa(*c.faixa, c.y);
            if (documento.numerarPaginas) {
                // The footer's top is placed one line above base + 6, so its bottom meets the
                // bottom margin at 290.62 mm.
                desenhista.texto(Face::Valor, rodape(n + 1, total), base + kAlturaRodape - faces.linha(Face::Valor));
            }
        }
    }
    painter.end();
    return impressas;
}

}  // namespace orva
