/*
 * Shows one month of variable-income gains and losses at a time. The month bar and Ctrl+PgUp/PgDn
 * both go through mostrarMes, which commits the field being edited and then refreshes the grid,
 * the typed fields and the computed lines for the new month. The grid and the typed fields read
 * and write the facade's month record through mesAtual, which depends on id_ and mes_, so carregar
 * must set id_ before anything is shown. Each change marks the ficha modified and recomputes the
 * month's apuração and the year's totals from the facade. A notice opens once after loading, and
 * liberar closes it.
 */
#include "ui/demonstrativos/TfmRendaVariavel.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "demonstratives/ApuracaoRendaVariavel.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TGradeAR.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/demonstrativos/TfrAvisoRendaVariavel.hpp"

namespace orva {

namespace {

// Upper-case month names indexed by month minus one. They feed the heading and, lower-cased, the
// buttons' accessible names: month 3 gives "MARÇO" in the heading and "Mês março" on the button.
const char* const kNomesMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",    "MAIO",     "JUNHO",
                                   "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// The width of an amount's field: up to "99.999.999.999,99".
constexpr int kLarguraValor = 100;

// Shared captions. They are used for the apuração labels, for the accessible names of the computed
// pairs and for the field names registered with campos(), so the wording is the same in all three
// places.
const QString kComuns = QStringLiteral("Operações Comuns");
const QString kDayTrade = QStringLiteral("Operações Day-Trade");
const QString kNegativo = QStringLiteral("Resultado Negativo até Mês Anterior");
const QString kIRFonteMes = QStringLiteral("IR Fonte de Day-Trade no Mês");
const QString kIRFonteAnterior = QStringLiteral("IR Fonte de Day-Trade Meses Anteriores");
const QString kImpostoPago = QStringLiteral("Imposto Pago");

// Builds a QString from an explicit length, so the view does not need to be null-terminated. It is
// used for the market captions.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }


// A label whose copy of the parent's font is made bold. It is used for column headings and for the
// highlighted apuração lines.
QLabel* negrito(const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);  // owned by the ficha
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

}  // namespace

// Builds every widget once, top to bottom: month bar, heading, grid with the year's totals beside
// it, and the apuração panel. No data is read until carregar sets id_.
TfmRendaVariavel::TfmRendaVariavel() : TFrameGenerico(IdFicha::RendaVariavel) {
    setObjectName(QStringLiteral("fmRendaVariavel"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(criarMeses());
    lbMes_ = negrito(QString(), this);
    lbMes_->setObjectName(QStringLiteral("lbMes"));
    disposicao->addWidget(lbMes_);

    QStringList mercados;
    // Row captions follow GanhosLiquidosPerdas::kOrdem, the same order the grid's getter and
    // setter use to turn a row index into a market. Row i therefore always names the market read
    // and written at row i.
    for (const MercadoRV m : GanhosLiquidosPerdas::kOrdem) mercados << q(GanhosLiquidosPerdas::legenda(m));
    // Column 0 maps to the month's common operations and any other column to day trade. mesAtual
    // is looked up on every call, so the grid always follows the current mes_.
    const auto operacoes = [this](int coluna) -> GanhosLiquidosPerdas& {
        return coluna == 0 ? mesAtual().comuns() : mesAtual().dayTrade();
    };
    // The grid is given a getter, a setter, a change callback that marks the ficha modified and
    // recomputes, and a formatter for amounts.
    grade_ = new TGradeAR(
        this, QStringLiteral("grRendaVariavel"), mercados, {kComuns, kDayTrade},
        {[operacoes](int linha, int coluna) {
             return operacoes(coluna).valor(GanhosLiquidosPerdas::kOrdem[static_cast<std::size_t>(linha)]);
         },
         [operacoes](int linha, int coluna, double valor) {
             operacoes(coluna).setValor(GanhosLiquidosPerdas::kOrdem[static_cast<std::size_t>(linha)], valor);
         },
         [this] { campoAlterado(); }, [](double v) { return TGUITools::textoValor(v); }});
    // Losses are typed as negative amounts, so the grid must accept negatives.
    grade_->setAceitaNegativo(true);
    grade_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grade_->horizontalHeader()->setDefaultSectionSize(kLarguraValor + 18);
    grade_->verticalHeader()->setDefaultSectionSize(20);
    grade_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grade_->setHorizontalHeaderLabels({QStringLiteral("Operações\nComuns"), QStringLiteral("Operações\nDay-Trade")});
    grade_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grade_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is the row header plus two columns of kLarguraValor + 18 = 118 pixels plus 4
    // pixels of frame, i.e. header + 240. With scroll bars off, both columns still show in full.
    grade_->setFixedWidth(grade_->verticalHeader()->sizeHint().width() + 2 * (kLarguraValor + 18) + 4);
    // The height fits 13 rows of 20 pixels (260) plus the column header and 4 pixels, so every row
    // shows without scrolling.
    grade_->setFixedHeight(20 * 13 + grade_->horizontalHeader()->sizeHint().height() + 4);
    auto* legendaGrade = new QLabel(QStringLiteral("&Tipo de Mercado/Ativo"), this);
    legendaGrade->setBuddy(grade_);
    // The whole grid is registered as one field under the first market's common-operations campo.
    // As a result, carregarComPendencia recognises it as the grid and searches its cells instead
    // of focusing it directly.
    campos().proprio(QStringLiteral("Tipo de Mercado/Ativo"),
                     GanhosLiquidosPerdas::campo(false, GanhosLiquidosPerdas::kOrdem[0]), grade_,
                     TipoValor::Dinheiro);
    auto* colunaGrade = new QVBoxLayout;
    colunaGrade->addWidget(legendaGrade);
    colunaGrade->addWidget(grade_);
    auto* topo = new QHBoxLayout;
    topo->addLayout(colunaGrade);
    topo->addWidget(criarTotaisAno(), 0, Qt::AlignBottom);
    topo->addStretch(1);
    disposicao->addLayout(topo);
    disposicao->addWidget(criarApuracao());
    disposicao->addStretch(1);

    // The month before and after, from anywhere in the ficha.
    const auto atalho = [this](QKeySequence teclas, int passo) {
        // The step is clamped rather than wrapped. From January, Ctrl+PgUp asks for month 0 and
        // gets 1; from December, Ctrl+PgDn stays at 12. The month is then simply redisplayed.
        auto* a = new QShortcut(teclas, this, [this, passo] { mostrarMes(std::clamp(mes_ + passo, 1, 12)); });
        // With this context the keys work while focus is anywhere inside the ficha, including in a
        // grid cell being edited, but not elsewhere in the window.
        a->setContext(Qt::WidgetWithChildrenShortcut);
    };
    atalho(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
    atalho(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
}

QWidget* TfmRendaVariavel::criarMeses() {
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("tbMeses"));
    auto* linha = new QHBoxLayout(barra);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(2);
    // Exclusive group whose ids are the month numbers 1 to 12, so idClicked and button(mes_) use
    // the month directly.
    meses_ = new QButtonGroup(barra);
    meses_->setExclusive(true);
    for (int m = 1; m <= 12; ++m) {
        auto* botao = new QPushButton(TGUITools::mes(m).toUpper(), barra);
        botao->setObjectName(QStringLiteral("btMes%1").arg(m));
        botao->setCheckable(true);
        botao->setFixedWidth(46);
        const QString nome = QString::fromUtf8(kNomesMeses[m - 1]).toLower();
        botao->setAccessibleName(QStringLiteral("Mês ") + nome);
        botao->setAccessibleDescription(QStringLiteral("Mostra os valores de ") + nome);
        botao->setToolTip(QStringLiteral("Ctrl+PgUp / Ctrl+PgDn: mês anterior / seguinte"));
        meses_->addButton(botao, m);
        linha->addWidget(botao);
    }
    linha->addStretch(1);
    // A click takes the focus, so the field being edited stores its value first.
    connect(meses_, &QButtonGroup::idClicked, this, [this](int m) { mostrarMes(m); });
    return barra;
}

QWidget* TfmRendaVariavel::criarTotaisAno() {
    auto* quadro = new QGroupBox(QStringLiteral("TOTAIS DO ANO"), this);
    quadro->setObjectName(QStringLiteral("gbTotaisAno"));
    auto* g = new QGridLayout(quadro);
    // Each line pairs a caption with a reader of one yearly total from the facade for id_. The
    // readers are kept in totais_ and called again by mostrarCalculos after every change.
    const std::pair<const char*, std::function<double()>> linhas[] = {
        {"Resultados Líquidos",
         [this] { return fachada().rendaVariavel().totalResultadosRendaVariavel(id_); }},
        {"Bases de Cálculo", [this] { return fachada().rendaVariavel().totalBasesRendaVariavel(id_); }},
        {"Imposto Devido", [this] { return fachada().rendaVariavel().totalImpostoDevidoRendaVariavel(id_); }},
        {"IR Fonte de Day-Trade",
         [this] { return fachada().rendaVariavel().totalIRFonteRendaVariavel(id_); }},
        {"Imposto a Pagar",
         [this] { return fachada().rendaVariavel().totalImpostoAPagarRendaVariavel(id_); }},
        {"Imposto Pago", [this] { return fachada().rendaVariavel().totalImpostoPagoRendaVariavel(id_); }},
        {"Ganhos Líquidos", [this] { return fachada().rendaVariavel().ganhosLiquidosRendaVariavel(id_); }},
    };
    int fila = 0;
    for (const auto& [legenda, ler] : linhas) {
        QLabel* total = TGUITools::criarTotal(quadro, QStringLiteral("lbTotalAno%1").arg(fila));
        total->setMinimumWidth(kLarguraValor - 10);
        auto* rotulo = new QLabel(QString::fromUtf8(legenda), quadro);
        rotulo->setWordWrap(true);
        total->setAccessibleName(rotulo->text());
        g->addWidget(rotulo, fila, 0);
        g->addWidget(total, fila, 1);
        totais_.emplace_back(total, ler);
        // Index 6 is the seventh line, "Ganhos Líquidos", the only one given this tooltip.
        if (fila == 6) {
            // What the return takes as exclusively taxed income.
            rotulo->setToolTip(QStringLiteral("Transportado para a linha \"08. Ganhos Líquidos em Renda Variável\" "
                                              "dos rendimentos sujeitos à tributação exclusiva"));
            total->setToolTip(rotulo->toolTip());
        }
        ++fila;
    }
    return quadro;
}

// Read-only edit for a computed amount. Because it takes no focus, Tab skips it, yet it keeps the
// edit look and gets an accessible name.
QLineEdit* TfmRendaVariavel::criarCalculado(QWidget* pai, const QString& nome, const QString& legenda) {
    auto* edit = new QLineEdit(pai);  // owned by the ficha
    edit->setObjectName(nome);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFixedWidth(kLarguraValor);
    edit->setAccessibleName(legenda);
    edit->setAccessibleDescription(legenda);
    return edit;
}

// The kinds' lines on the left and the month's consolidation on the right,
// made row by row so that Tab follows the lines as they are read.
QWidget* TfmRendaVariavel::criarApuracao() {
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnApuracao"));
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(0, 4, 0, 0);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(5);
    g->addWidget(negrito(QStringLiteral("Operações\nComuns"), painel), 0, 1, Qt::AlignRight | Qt::AlignBottom);
    g->addWidget(negrito(QStringLiteral("Operações\nDay-Trade"), painel), 0, 2, Qt::AlignRight | Qt::AlignBottom);
    g->addWidget(negrito(QStringLiteral("CONSOLIDAÇÃO DO MÊS"), painel), 0, 4, 1, 2, Qt::AlignBottom);
    // Column 6 takes the spare width, and column 3 is a gap of at least 16 pixels between the
    // kinds' columns and the consolidation.
    g->setColumnStretch(6, 1);
    g->setColumnMinimumWidth(3, 16);

    // Creates the common and day-trade computed edits of one line. Their object names get the
    // prefixes edComum and edDayTrade, and their accessible names join the kind's caption to the
    // line's, e.g. "Operações Comuns - Prejuízo a Compensar".
    const auto par = [&](const QString& nome, const QString& legenda) {
        return Calculado{criarCalculado(painel, QStringLiteral("edComum") + nome, kComuns + " - " + legenda),
                         criarCalculado(painel, QStringLiteral("edDayTrade") + nome, kDayTrade + " - " + legenda)};
    };
    const auto linhaTipos = [&](int fila, const QString& legenda, QLineEdit* comum, QLineEdit* dayTrade,
                                bool destaque) {
        // The buddy is the common edit, so the label's mnemonic lands on the first column.
        QLabel* rotulo = destaque ? negrito(legenda, painel) : new QLabel(legenda, painel);
        rotulo->setBuddy(comum);
        g->addWidget(rotulo, fila, 0);
        g->addWidget(comum, fila, 1);
        g->addWidget(dayTrade, fila, 2);
    };
    const auto linhaConsolidacao = [&](int fila, const QString& legenda, QLineEdit* edit) {
        auto* rotulo = new QLabel(legenda, painel);
        rotulo->setBuddy(edit);
        rotulo->setWordWrap(true);
        rotulo->setMinimumWidth(150);
        rotulo->setMaximumWidth(170);
        g->addWidget(rotulo, fila, 4);
        g->addWidget(edit, fila, 5);
    };
    auto& c = campos();
    // Typed amounts come from TGUITools::criarEditValor and get the same fixed width as the
    // computed edits, so the columns line up.
    const auto digitado = [&](const QString& nome) {
        QLineEdit* edit = TGUITools::criarEditValor(painel, nome);
        edit->setFixedWidth(kLarguraValor);
        return edit;
    };

    resultado_ = par(QStringLiteral("Resultado"), QStringLiteral("RESULTADO LÍQUIDO DO MÊS"));
    linhaTipos(1, QStringLiteral("RESULTADO LÍQUIDO DO MÊS"), resultado_.comum, resultado_.dayTrade, true);
    edTotalDevido_ = criarCalculado(painel, QStringLiteral("edTotalImpostoDevido"),
                                    QStringLiteral("Total do Imposto Devido"));
    linhaConsolidacao(1, QStringLiteral("Total do Imposto Devido"), edTotalDevido_);

    // The carried negative results are typed edits so that they can be entered in January;
    // mostrarMes makes them read-only and unfocusable in every other month.
    edNegativoComum_ = digitado(QStringLiteral("edNegativoComum"));
    edNegativoDayTrade_ = digitado(QStringLiteral("edNegativoDayTrade"));
    linhaTipos(2, kNegativo, edNegativoComum_, edNegativoDayTrade_, false);
    edIRFonteMes_ = digitado(QStringLiteral("edIRFonteMes"));
    linhaConsolidacao(2, kIRFonteMes, edIRFonteMes_);

    base_ = par(QStringLiteral("Base"), QStringLiteral("BASE DE CÁLCULO DO IMPOSTO"));
    linhaTipos(3, QStringLiteral("BASE DE CÁLCULO DO IMPOSTO"), base_.comum, base_.dayTrade, true);
    edIRFonteAnterior_ = digitado(QStringLiteral("edIRFonteAnterior"));
    linhaConsolidacao(3, kIRFonteAnterior, edIRFonteAnterior_);

    prejuizo_ = par(QStringLiteral("Prejuizo"), QStringLiteral("Prejuízo a Compensar"));
    linhaTipos(4, QStringLiteral("Prejuízo a Compensar"), prejuizo_.comum, prejuizo_.dayTrade, false);
    edIRFonteACompensar_ = criarCalculado(painel, QStringLiteral("edIRFonteACompensar"),
                                          QStringLiteral("IR Fonte de Day-Trade a Compensar"));
    linhaConsolidacao(4, QStringLiteral("IR Fonte de Day-Trade a Compensar"), edIRFonteACompensar_);

    // The rate is fixed text that mostrarCalculos never rewrites, so its pair is not kept as a
    // member.
    const Calculado aliquota = par(QStringLiteral("Aliquota"), QStringLiteral("Alíquota do Imposto"));
    for (QLineEdit* e : {aliquota.comum, aliquota.dayTrade}) e->setText(QStringLiteral("20%"));
    linhaTipos(5, QStringLiteral("Alíquota do Imposto"), aliquota.comum, aliquota.dayTrade, false);
    edImpostoAPagar_ = criarCalculado(painel, QStringLiteral("edImpostoAPagar"), QStringLiteral("Imposto a Pagar"));
    linhaConsolidacao(5, QStringLiteral("Imposto a Pagar"), edImpostoAPagar_);

    imposto_ = par(QStringLiteral("Imposto"), QStringLiteral("IMPOSTO DEVIDO"));
    linhaTipos(6, QStringLiteral("IMPOSTO DEVIDO"), imposto_.comum, imposto_.dayTrade, true);
    edImpostoPago_ = digitado(QStringLiteral("edImpostoPago"));
    linhaConsolidacao(6, kImpostoPago, edImpostoPago_);

    // Typed values; the carried ones (negative results and earlier withholding
    // after January) are shown from the chain and cannot be typed.
    const auto apuracao = [this] { return fachada().rendaVariavel().apuracaoRendaVariavel(id_, mes_); };
    // The getter builds the month's apuração afresh on each call, so outside January the field
    // shows the loss carried from earlier months as computed at that moment.
    c.dinheiro(
        kNegativo + QStringLiteral(" (") + kComuns + ")", IdCampo::RendaVariavelNegativoComum,
        edNegativoComum_,
        [this, apuracao] {
            // January shows the value stored for the start of the year; other months show
            // apuracao().comum.perdaAnterior. The setter writes to the month's own record, and
            // only January's field can be typed.
            return mes_ == 1 ? mesAtual().resultadoNegativoAnteriorComum() : apuracao().comum.perdaAnterior;
        },
        [this](double v) { mesAtual().setResultadoNegativoAnteriorComum(v); });
    c.dinheiro(kNegativo + QStringLiteral(" (") + kDayTrade + ")", IdCampo::RendaVariavelNegativoDayTrade,
               edNegativoDayTrade_,
               [this, apuracao] {
                   return mes_ == 1 ? mesAtual().resultadoNegativoAnteriorDayTrade() : apuracao().dayTrade.perdaAnterior;
               },
               [this](double v) { mesAtual().setResultadoNegativoAnteriorDayTrade(v); });
    c.dinheiro(
        kIRFonteMes, IdCampo::RendaVariavelIrFonteDayTrade, edIRFonteMes_,
        [this] { return mesAtual().irFonteDayTradeMes(); },
        [this](double v) { mesAtual().setIrFonteDayTradeMes(v); });
    // Registered under its caption instead of an IdCampo, unlike the other typed fields.
    c.dinheiro(kIRFonteAnterior, kIRFonteAnterior, edIRFonteAnterior_,
               [this, apuracao] {
                   // As with the negative results: January shows the stored amount, later months
                   // the withholding carried in the apuração.
                   return mes_ == 1 ? mesAtual().irFonteDayTradeMesesAnteriores() : apuracao().irFonteAnterior;
               },
               [this](double v) { mesAtual().setIrFonteDayTradeMesesAnteriores(v); });
    c.dinheiro(
        kImpostoPago, IdCampo::RendaVariavelImpostoPago, edImpostoPago_,
        [this] { return mesAtual().impostoPago(); }, [this](double v) { mesAtual().setImpostoPago(v); });
    return painel;
}

// Fetches the facade's record for id_ and month mes_ on every call, so every getter and setter in
// the ficha follows month changes.
RendaVariavel& TfmRendaVariavel::mesAtual() const {
    return *fachada().rendaVariavel().mesRendaVariavel(id_, mes_);
}

// Each load starts in January with the first grid cell current and the grid as the first control.
void TfmRendaVariavel::carregar(const IdDeclaracao& id) {
    id_ = id;
    mostrarMes(1);
    grade_->setCurrentCell(0, 0);
    setPrimeiroControle(grade_);
    // The notice comes once the ficha shows behind it.
    QTimer::singleShot(0, this, [this] {
        if (!saiu() && isVisible()) abrirAviso();
    });
}

void TfmRendaVariavel::abrirAviso() {
    // aviso_ is a QPointer, so it becomes null again once the notice is destroyed; while one is
    // open, a second is not made.
    if (aviso_) return;
    aviso_ = TfrAvisoRendaVariavel::abrir(this, [this] {
        // Runs when the notice closes. The window is activated again and the first control takes
        // focus, unless the ficha was left or has no first control.
        if (QWidget* primeiro = primeiroControle(); primeiro && !saiu()) {
            // The keyboard goes back to the window the notice covered.
            window()->activateWindow();
            primeiro->setFocus();
        }
    });
}

void TfmRendaVariavel::mostrarMes(int mes) {
    // The field being edited stores its value in the month it was typed for;
    // the keyboard stays where it was (in the grid when a cell was being edited).
    QPointer<QWidget> foco = QApplication::focusWidget();
    // A focused, non-button widget inside the ficha counts as being edited. A click on a month
    // button has already moved focus to the button, so that path skips this; the keyboard
    // shortcuts do not move focus and take it.
    const bool editando = foco && isAncestorOf(foco) && !qobject_cast<QAbstractButton*>(foco.data());
    if (editando) {
        // Focus is restored to the grid rather than to a widget inside it, which may be a cell
        // editor that ends when focus is cleared. If the saved widget is deleted, the QPointer
        // becomes null and no focus is restored.
        if (grade_->isAncestorOf(foco)) foco = grade_;
        // Clearing focus makes the edit store its value while mes_ still names the month it was
        // typed for. Changing mes_ first would store it in the new month.
        QApplication::focusWidget()->clearFocus();
    }
    // Keeps button(mes_) and kNomesMeses[mes_ - 1] in range whatever the caller passes: 0 becomes
    // 1 and 13 becomes 12.
    mes_ = std::clamp(mes, 1, 12);
    // Checking the button keeps the bar in step when the month changes by shortcut or by
    // pendência.
    meses_->button(mes_)->setChecked(true);
    lbMes_->setText(QStringLiteral("GANHOS LÍQUIDOS OU PERDAS - ") + QString::fromUtf8(kNomesMeses[mes_ - 1]));
    const bool janeiro = mes_ == 1;
    // Only January accepts the carried values; other months show the chain's values read-only, and
    // Tab skips them.
    for (QLineEdit* e : {edNegativoComum_, edNegativoDayTrade_, edIRFonteAnterior_}) {
        e->setReadOnly(!janeiro);
        e->setFocusPolicy(janeiro ? Qt::StrongFocus : Qt::NoFocus);
    }
    // The grid, the typed fields and then the computed lines are refreshed, all for the new mes_.
    grade_->mostrar();
    campos().mostrar();
    mostrarCalculos();
    if (editando && foco) foco->setFocus();
}

void TfmRendaVariavel::mostrarCalculos() {
    // One apuração for the month fills both kinds' lines and the consolidation. Each yearly total
    // is then read afresh through its stored reader.
    const ApuracaoRendaVariavel a = fachada().rendaVariavel().apuracaoRendaVariavel(id_, mes_);
    const auto mostrar = [](const Calculado& linha, double comum, double dayTrade) {
        linha.comum->setText(TGUITools::textoValor(comum));
        linha.dayTrade->setText(TGUITools::textoValor(dayTrade));
    };
    mostrar(resultado_, a.comum.resultado, a.dayTrade.resultado);
    mostrar(base_, a.comum.base, a.dayTrade.base);
    mostrar(prejuizo_, a.comum.prejuizo, a.dayTrade.prejuizo);
    mostrar(imposto_, a.comum.imposto, a.dayTrade.imposto);
    edTotalDevido_->setText(TGUITools::textoValor(a.impostoDevido));
    edIRFonteACompensar_->setText(TGUITools::textoValor(a.irFonteACompensar));
    edImpostoAPagar_->setText(TGUITools::textoValor(a.impostoAPagar));
    for (const auto& [rotulo, ler] : totais_) rotulo->setText(TGUITools::textoValor(ler()));
}

// Called after each change (the grid's callback calls it directly). It marks the ficha unsaved and
// recomputes every figure shown.
void TfmRendaVariavel::campoAlterado() {
    setModificado(true);
    mostrarCalculos();
}

// Loads the return and shows the pendência's month, taking item() as the month (mostrarMes clamps
// it). It then points the first control at the field the pendência names.
void TfmRendaVariavel::carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    carregar(id);
    mostrarMes(pendencia.item());
    const IdCampo campo = pendencia.idCampo();
    // A field with its own control becomes the first control directly. The grid is registered
    // under one campo only, so it falls through to the cell search.
    if (QWidget* controle = campos().controle(campo); controle && controle != grade_) {
        setPrimeiroControle(controle);
        return;
    }
    // The markets are the grid's cells: common operations in the first column, day trade in the second.
    for (std::size_t linha = 0; linha < GanhosLiquidosPerdas::kMercados; ++linha) {
        const MercadoRV mercado = GanhosLiquidosPerdas::kOrdem[linha];
        // For each row, campo(false, mercado) is tested for column 0 and campo(true, mercado) for
        // column 1. The first match makes that cell current and the grid the first control.
        for (const auto& [coluna, dayTrade] : {std::pair{0, false}, std::pair{1, true}}) {
            if (campo == GanhosLiquidosPerdas::campo(dayTrade, mercado)) {
                grade_->setCurrentCell(static_cast<int>(linha), coluna);
                setPrimeiroControle(grade_);
                return;
            }
        }
    }
    // Reached only when no control and no grid cell matches the campo.
    campoPendenteDesconhecido();
}

// Closes the notice if it is still open.
void TfmRendaVariavel::liberar() {
    if (aviso_) aviso_->close();
}

// The facade is given only id_, not the month shown; the modified flag is cleared afterwards.
void TfmRendaVariavel::gravar() {
    fachada().rendaVariavel().salvarRendaVariavel(id_);
    setModificado(false);
}

}  // namespace orva
