/*
 * Builds the read-only summary pages as boxes of caption and figure rows, and keeps a vector of
 * `Linha` records that every later lookup, refresh and visibility change goes through.
 * `adicionarLinha` appends a row to the current group's grid and opens a new box when the group
 * changes. `mostrarLinhas` re-reads each row's function. Rows with a `FiguraCalculo` get a button,
 * a Shift+F1 shortcut and a context menu. All three go through `explicar`, which does nothing
 * until `explicarDe` has set the return.
 */
#include "ui/resumo/TfmResumo.hpp"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

#include "ui/base/TGUITools.hpp"
#include "ui/resumo/PainelExplicacao.hpp"

namespace orva {

// The help topic is kept as the dynamic property "contextoAjuda" on the page widget.
TfmResumo::TfmResumo(const QString& nome, const char* objeto, int topicoAjuda) : TFrameGenerico(nome) {
    setObjectName(QString::fromLatin1(objeto));
    setProperty("contextoAjuda", topicoAjuda);
}

QLabel* TfmResumo::adicionarLinha(QBoxLayout& onde, const char* grupo, const char* texto,
                                  std::function<double()> valor, bool destaque,
                                  std::optional<FiguraCalculo> figura) {
    const QString nomeGrupo = QString::fromUtf8(grupo);
    // A box opens on the first row and whenever the group differs from the previous row's. So
    // groups A, B, A give three boxes, two of them titled A.
    if (!caixa_ || nomeGrupo != grupoAtual_) {
        caixa_ = new QGroupBox(nomeGrupo, this);
        // Box names are numbered by the rows added so far. The box opened for the fourth row is
        // `gbGrupo3`.
        caixa_->setObjectName(QStringLiteral("gbGrupo%1").arg(linhas_.size()));
        grade_ = new QGridLayout(caixa_);
        // Column 0, the caption, takes all spare width; the figure and the button keep their own
        // size.
        grade_->setColumnStretch(0, 1);
        grade_->setVerticalSpacing(2);
        onde.addWidget(caixa_);
        grupoAtual_ = nomeGrupo;
    }
    const QString legenda = QString::fromUtf8(texto);
    auto* rotulo = new QLabel(legenda, caixa_);
    // Short captions on one line; only the long ones wrap.
    rotulo->setWordWrap(true);
    // The cap leaves room for the explanation's button, so that the summary
    // pages are no wider than the window gives them beside the tree.
    rotulo->setMinimumWidth(std::min(rotulo->fontMetrics().horizontalAdvance(legenda) + 4, 196));
    if (destaque) {
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
    }
    const std::optional<FiguraCalculo> figuraCalculo = figura;
    QLabel* rotuloFigura = TGUITools::criarTotal(caixa_, QStringLiteral("lbLinha%1").arg(linhas_.size()));
    rotuloFigura->setMinimumWidth(110);
    // Group and caption together, so a screen reader tells apart equal captions in different
    // boxes.
    rotuloFigura->setAccessibleName(nomeGrupo.isEmpty() ? legenda
                                                        : nomeGrupo + QStringLiteral(" - ") + legenda);
    // The new row goes below those already in this box's grid.
    const int n = grade_->rowCount();
    grade_->addWidget(rotulo, n, 0);
    grade_->addWidget(rotuloFigura, n, 1);
    // The record is stored before the button is made, so the button's handlers can refer to it by
    // index.
    linhas_.push_back({nomeGrupo, legenda, rotulo, rotuloFigura, std::move(valor), figuraCalculo});
    // Rows without a figure end here, with no button, shortcut or menu.
    if (!figuraCalculo) return rotuloFigura;
    const std::size_t indice = linhas_.size() - 1;
    // Captures the index, not a reference: later `push_back` calls may move the vector's elements,
    // and the index stays valid.
    const auto explicarEsta = [this, indice] { explicar(linhas_[indice]); };
    auto* botao = new QToolButton(caixa_);
    botao->setObjectName(QStringLiteral("btExplicar%1").arg(indice));
    botao->setText(QStringLiteral("?"));
    botao->setAutoRaise(true);
    botao->setToolTip(QStringLiteral("Como foi calculado? (Shift+F1)"));
    botao->setAccessibleName(QStringLiteral("Como foi calculado? - ") + rotuloFigura->accessibleName());
    // Strong focus lets Tab and clicks reach the button; the widget-scoped shortcut below only
    // fires while the button has focus.
    botao->setFocusPolicy(Qt::StrongFocus);
    // No taller than the figure beside it: the rows keep their height.
    botao->setFixedSize(16, rotuloFigura->sizeHint().height());
    grade_->addWidget(botao, n, 2);
    linhas_.back().explicar = botao;
    connect(botao, &QToolButton::clicked, this, explicarEsta);
    // `Qt::WidgetShortcut` keeps each row's Shift+F1 bound to its own button, so the many rows'
    // shortcuts never clash.
    auto* atalho =
        new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), botao, nullptr, nullptr, Qt::WidgetShortcut);
    connect(atalho, &QShortcut::activated, this, explicarEsta);
    rotuloFigura->setContextMenuPolicy(Qt::CustomContextMenu);
    // The custom policy replaces the label's default menu. The menu lives on the stack and `exec`
    // blocks until it closes.
    connect(rotuloFigura, &QWidget::customContextMenuRequested, this,
            [this, rotuloFigura, explicarEsta](const QPoint& p) {
                QMenu menu(rotuloFigura);
                menu.addAction(QStringLiteral("Como foi calculado?"), explicarEsta);
                menu.exec(rotuloFigura->mapToGlobal(p));
            });
    return rotuloFigura;
}

void TfmResumo::explicar(const Linha& linha) {
    // Silently does nothing for a row without a figure, or before `explicarDe` was called;
    // `explicarLinha` reports the same cases as false.
    if (!linha.figura || !idExplicado_) return;
    // The panel is looked up by the page's top-level window.
    PainelExplicacao::obter(window()).explicar(*idExplicado_, *linha.figura);
}

bool TfmResumo::explicarLinha(const QString& grupo, const QString& texto) {
    const Linha* l = procurar(grupo, texto);
    if (!l || !l->figura || !idExplicado_) return false;
    explicar(*l);
    return true;
}

void TfmResumo::mostrarLinhas() {
    // Each row calls its stored function and formats the number with `TGUITools::textoValor`. Rows
    // built by `adicionarLinhas` read 0.0 while their holder is empty.
    for (const Linha& l : linhas_) l.valor->setText(TGUITools::textoValor(l.ler()));
}

const TfmResumo::Linha* TfmResumo::procurar(const QString& grupo, const QString& texto) const {
    // A linear search that returns the first row matching both group and caption.
    for (const Linha& l : linhas_)
        if (l.grupo == grupo && l.texto == texto) return &l;
    return nullptr;
}

void TfmResumo::mostrarLinha(const QString& grupo, const QString& texto, bool visivel) {
    // An unknown group or caption is ignored.
    if (const Linha* l = procurar(grupo, texto)) {
        l->legenda->setVisible(visivel);
        l->valor->setVisible(visivel);
        if (l->explicar) l->explicar->setVisible(visivel);
    }
}

QString TfmResumo::linha(const QString& grupo, const QString& texto) const {
    const Linha* l = procurar(grupo, texto);
    // `isVisibleTo(this)` judges the row against the page only, so a shown row reads its text even
    // when the page itself is off screen.
    return l && l->valor->isVisibleTo(this) ? l->valor->text() : QString();
}

QGroupBox* TfmResumo::grupo(const QString& titulo) const {
    for (const Linha& l : linhas_)
        if (l.grupo == titulo) return qobject_cast<QGroupBox*>(l.valor->parentWidget());
    return nullptr;
}

}  // namespace orva
