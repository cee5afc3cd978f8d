/*
 * Paints the navigator's ten buttons in code and lays them out: each click is re-emitted as
 * antesDoBotao with the button's value, and dispor shares the width among the visible buttons in
 * enum order, parking hidden ones off the left edge. The buttons never take focus, so the keyboard
 * reaches the navigator, which moves marcado_ with the arrows and clicks it with Space. Each
 * button paints the focus mark itself, so every change of mark or focus repaints all of them.
 */
#include "ui/base/TORVANavigator.hpp"

#include <QKeyEvent>
#include <algorithm>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <vector>

namespace orva {

namespace {

// The pictures of the ten buttons, drawn here in button order.
QIcon figuraDoBotao(TORVANavigator::Botao botao, const QColor& cor) {
    // Solid shapes use the brush; the tick, cross and arc use a round 2.2-pixel pen on a
    // transparent 16 by 16 pixmap.
    QPixmap figura(16, 16);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    // A triangle 7 pixels wide from x, between y 3 and 13 with its tip at y 8; x 4.5 centres it,
    // spanning 4.5 to 11.5.
    const auto triangulo = [&p](bool paraDireita, qreal x) {
        const QPolygonF t = paraDireita ? QPolygonF{{x, 3}, {x + 7, 8}, {x, 13}} : QPolygonF{{x + 7, 3}, {x, 8}, {x + 7, 13}};
        p.drawPolygon(t);
    };
    QPen traco(cor, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (botao) {
        case TORVANavigator::nbFirst:
            p.drawRect(QRectF(3, 3, 2, 10));
            triangulo(false, 6);
            break;
        case TORVANavigator::nbPrior:
            triangulo(false, 4.5);
            break;
        case TORVANavigator::nbNext:
            triangulo(true, 4.5);
            break;
        case TORVANavigator::nbLast:
            triangulo(true, 3);
            p.drawRect(QRectF(11, 3, 2, 10));
            break;
        case TORVANavigator::nbInsert:
            p.drawRect(QRectF(7, 3, 2, 10));
            p.drawRect(QRectF(3, 7, 10, 2));
            break;
        case TORVANavigator::nbDelete:
            p.drawRect(QRectF(3, 7, 10, 2));
            break;
        case TORVANavigator::nbEdit:
            p.drawPolygon(QPolygonF{{3, 12}, {8, 4}, {13, 12}});
            break;
        case TORVANavigator::nbPost:
            p.setPen(traco);
            p.drawPolyline(QPolygonF{{3, 8.5}, {6.5, 12}, {13, 4}});
            break;
        case TORVANavigator::nbCancel:
            p.setPen(traco);
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        case TORVANavigator::nbRefresh:
            p.setPen(traco);
            p.setBrush(Qt::NoBrush);
            // Qt counts sixteenths of a degree counter-clockwise from three o'clock: the arc
            // starts at 30° and runs 300°, leaving a gap at the right, with the arrowhead at its
            // upper end.
            p.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 300 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(cor);
            p.drawPolygon(QPolygonF{{10, 1.5}, {14.5, 4}, {10, 7}});
            break;
    }
    return QIcon(figura);
}

// Each button has its picture for the enabled and for the disabled state.
QIcon iconeDoBotao(TORVANavigator::Botao botao) {
    QIcon icone;
    // A disabled button shows the grey drawing from the Disabled mode.
    icone.addPixmap(figuraDoBotao(botao, QColor(20, 20, 20)).pixmap(16, 16), QIcon::Normal);
    icone.addPixmap(figuraDoBotao(botao, QColor(160, 160, 160)).pixmap(16, 16), QIcon::Disabled);
    return icone;
}

const std::array<const char*, TORVANavigator::kBotoes> kNomes = {
    "nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert", "nbDelete", "nbEdit", "nbPost", "nbCancel", "nbRefresh"};

// The focus mark is drawn three pixels inside the marked button's edge while the
// navigator has the focus.
constexpr int kRecuoMarca = 3;

class BotaoNavegador : public QToolButton {
public:
    BotaoNavegador(TORVANavigator* navegador, TORVANavigator::Botao botao)
        : QToolButton(navegador), navegador_(navegador), botao_(botao) {
        // The keyboard stays with the navigator, whose keyPressEvent walks the mark.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* evento) override {
        QToolButton::paintEvent(evento);
        // The mark is drawn only while the navigator has focus and this is the marked button.
        if (!navegador_->hasFocus() || navegador_->marcado() != botao_) return;
        QPainter pintor(this);
        QStyleOptionFocusRect opcao;
        opcao.initFrom(this);
        opcao.rect = rect().adjusted(kRecuoMarca, kRecuoMarca, -kRecuoMarca, -kRecuoMarca);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opcao, &pintor, this);
    }

private:
    TORVANavigator* navegador_;
    TORVANavigator::Botao botao_;
};

}  // namespace

TORVANavigator::TORVANavigator(QWidget* pai) : QWidget(pai) {
    setFocusPolicy(Qt::StrongFocus);
    for (int i = 0; i < kBotoes; ++i) {
        const auto b = static_cast<Botao>(i);
        auto* botao = new BotaoNavegador(this, b);  // owned by the navigator
        botao->setObjectName(QString::fromLatin1(kNomes[static_cast<std::size_t>(i)]));
        botao->setIcon(iconeDoBotao(b));
        // Clicks by mouse or through clicar are announced with the button's value.
        connect(botao, &QToolButton::clicked, this, [this, b] { emit antesDoBotao(b); });
        botoes_[static_cast<std::size_t>(i)] = botao;
        visiveis_.insert(b);
    }
    setFlat(false);
    resize(kLarguraPadrao, kAlturaPadrao);
}

TORVANavigator* TORVANavigator::daLista(QWidget* pai, const QString& nomeObjeto, const QStringList& dicas) {
    auto* navegador = new TORVANavigator(pai);  // owned by the ficha
    navegador->setObjectName(nomeObjeto);
    navegador->setAccessibleName(QStringLiteral("Navegador"));
    navegador->setVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete});
    navegador->setHints(dicas);
    for (int b = nbFirst; b <= nbDelete; ++b)
        navegador->botao(static_cast<Botao>(b))->setAccessibleName(dicas.value(b));
    // 241 * 6 / 10 is 144 pixels, 24 for each of the six buttons.
    navegador->setFixedSize(kLarguraPadrao * 6 / 10, kAlturaPadrao);
    return navegador;
}

void TORVANavigator::setVisibleButtons(const std::set<Botao>& visiveis) {
    visiveis_ = visiveis;
    // std::set keeps enum order, so a hidden marked button passes the mark to the lowest visible
    // one; an empty set leaves the mark as it is.
    if (!visiveis_.empty() && !visiveis_.contains(marcado_)) marcado_ = *visiveis_.begin();
    dispor();
}

void TORVANavigator::setFlat(bool plano) {
    plano_ = plano;
    for (QToolButton* botao : botoes_) botao->setAutoRaise(plano);
}

void TORVANavigator::setHints(const QStringList& dicas) {
    for (int i = 0; i < kBotoes; ++i) {
        // Missing lines clear the hint; lines past the tenth are ignored.
        botoes_[static_cast<std::size_t>(i)]->setToolTip(i < dicas.size() ? dicas[i] : QString());
    }
}

// QAbstractButton::click does nothing on a disabled button, so nothing is emitted then.
void TORVANavigator::clicar(Botao b) { botao(b)->click(); }

QSize TORVANavigator::sizeHint() const { return {kLarguraPadrao, kAlturaPadrao}; }

QSize TORVANavigator::minimumSizeHint() const {
    // Six visible buttons give 120 by 18.
    return {kLarguraMinimaBotao * static_cast<int>(std::max<std::size_t>(visiveis_.size(), 1)), kAlturaMinimaBotao};
}

void TORVANavigator::resizeEvent(QResizeEvent*) { dispor(); }

void TORVANavigator::dispor() {
    const int n = static_cast<int>(visiveis_.size());
    // Hidden buttons are placed outside the navigator.
    for (int i = 0; i < kBotoes; ++i) {
        if (!visiveis_.contains(static_cast<Botao>(i))) {
            botoes_[static_cast<std::size_t>(i)]->setGeometry(-1000, 0, kLarguraMinimaBotao, height());
            botoes_[static_cast<std::size_t>(i)]->hide();
        }
    }
    if (n == 0) return;
    // Below 20 pixels per button the row runs past the right edge and sobra is 0; the remainder is
    // always less than n.
    const int largura = std::max(width() / n, kLarguraMinimaBotao);
    const int sobra = std::max(width() - largura * n, 0);
    // The pixels that do not divide evenly go to the middle buttons.
    const int primeiroComSobra = (n - sobra) / 2;
    int x = 0;
    int posicao = 0;
    for (const Botao b : visiveis_) {
        const int extra = (posicao >= primeiroComSobra && posicao < primeiroComSobra + sobra) ? 1 : 0;
        QToolButton* botao = botoes_[static_cast<std::size_t>(b)];
        botao->setGeometry(x, 0, largura + extra, std::max(height(), kAlturaMinimaBotao));
        botao->show();
        x += largura + extra;
        ++posicao;
    }
}

void TORVANavigator::moverMarca(int passo) {
    if (visiveis_.empty()) return;
    // A mark not among the visible buttons counts as position 0; the step stops at either end
    // instead of wrapping.
    const std::vector<Botao> ordem(visiveis_.begin(), visiveis_.end());
    auto it = std::find(ordem.begin(), ordem.end(), marcado_);
    int i = it == ordem.end() ? 0 : static_cast<int>(it - ordem.begin());
    i = std::clamp(i + passo, 0, static_cast<int>(ordem.size()) - 1);
    marcado_ = ordem[static_cast<std::size_t>(i)];
    // Both the old and the new marked button must repaint.
    for (QToolButton* botao : botoes_) botao->update();
}

void TORVANavigator::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Left:
            moverMarca(-1);
            return;
        case Qt::Key_Right:
            moverMarca(1);
            return;
        case Qt::Key_Space:
            // Only a visible, enabled marked button is clicked; other keys go to QWidget.
            if (visiveis_.contains(marcado_) && botao(marcado_)->isEnabled()) clicar(marcado_);
            return;
        default:
            QWidget::keyPressEvent(evento);
    }
}

void TORVANavigator::focusInEvent(QFocusEvent* evento) {
    QWidget::focusInEvent(evento);
    // The mark shows only while the navigator has focus.
    for (QToolButton* botao : botoes_) botao->update();
}

void TORVANavigator::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    for (QToolButton* botao : botoes_) botao->update();
}

}  // namespace orva
