// The calculator window used from the keyboard alone, its state kept across
// openings, the names a screen reader gives its keys, and "&Transportar": the
// display's value dropped into a money edit of a ficha and into a grid cell,
// and refused where the ficha does not take it.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "AmbienteUi.hpp"
#include "core/Calculadora.hpp"
#include "model/Bem.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/ReceptorCalculadora.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/dialogos/TLCD.hpp"
#include "ui/dialogos/TfrmCalculadora.hpp"
#include "ui/principal/DialogosPrincipal.hpp"
#include "ui/principal/DialogosPrincipalQt.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;

namespace {

// The calculator's display as a drag carries it, dropped at that point of the
// widget; true when the widget took it.
bool soltar(QWidget* alvo, const QString& visor, QPoint ponto = {5, 5}) {
    // The drag data comes from ReceptorCalculadora::criarDados, the same source a real drag uses.
    // The unique_ptr keeps it alive through both events and frees it afterwards. A refusal can
    // happen at the enter event, and then no drop is sent, just as a real drag would stop there.
    std::unique_ptr<QMimeData> dados(ReceptorCalculadora::criarDados(visor));
    QDragEnterEvent entrada(ponto, Qt::CopyAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entrada);
    if (!entrada.isAccepted()) return false;
    QDropEvent soltura(QPointF(ponto), Qt::CopyAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &soltura);
    return soltura.isAccepted();
}

// Blank lines are dropped, so a tape with nothing on it gives an empty list, which
// estadoSobreviveAJanela relies on.
QStringList linhasDaFita(const TfrmCalculadora& janela) {
    return janela.fita().toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class TesteJanelaCalculadora : public QObject {
    Q_OBJECT
private slots:
    // Runs before every slot: Calculadora is a single shared instance that outlives each window,
    // so it is reset to keep one test's display, memory or pending operator out of the next.
    void init() { Calculadora::instancia().reiniciar(); }
    void somenteTeclado();
    void estadoSobreviveAJanela();
    void nomesAcessiveis();
    void transportarParaCampoDeValor();
    void transportarParaGrade();
    void camposQueRecusam();
    void comandosDaJanelaPrincipal();
};

void TesteJanelaCalculadora::somenteTeclado() {
    TfrmCalculadora& janela = TfrmCalculadora::abrir(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Calculadora"));
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco);

    // The keys go to whatever widget holds focus on opening, as a keyboard user would type them.
    QTest::keyClicks(foco, "12+3");
    QTest::keyClick(foco, Qt::Key_Return);
    // The display is a fixed-width, right-aligned string; here the result shows two decimals. On
    // the tape, 12 is followed by its operator, 3 by a blank, and the result 15,00 by "=".
    QCOMPARE(janela.display().valor(), QStringLiteral("        15,00"));
    QCOMPARE(linhasDaFita(janela), (QStringList{"          12+", "           3 ", "        15,00="}));
    QCOMPARE(janela.display().corAcesa(), QColor(Qt::black));

    // "M" then "+": the memory mark lights; Backspace clears after a result.
    QTest::keyClicks(foco, "M+");
    QVERIFY(janela.findChild<QLabel*>("LbMemoria")->isVisible());
    // Right after a result, Backspace clears the whole display to zero rather than removing one
    // digit.
    QTest::keyClick(foco, Qt::Key_Backspace);
    QCOMPARE(janela.display().valor(), QString::fromLatin1(Calculadora::kVisorZero));

    // A negative result in red; the operator mark while an operation waits.
    QTest::keyClicks(foco, "2-5");
    // The subtraction mark shows only while 2 minus something waits for its second operand, and
    // goes off once "=" gives the result.
    QVERIFY(janela.findChild<QLabel*>("LbSub")->isVisible());
    QTest::keyClicks(foco, "=");
    QVERIFY(!janela.findChild<QLabel*>("LbSub")->isVisible());
    // For 2-5=-3, the minus sign sits at the far left of the padded field, not next to the digits.
    QCOMPARE(janela.display().valor(), QStringLiteral("-        3,00"));
    QCOMPARE(janela.display().corAcesa(), QColor(Qt::red));

    // Tab reaches the keys and Space presses them, the decimal choices too.
    auto* sete = janela.findChild<QPushButton*>("Bt7");
    sete->setFocus();
    // Space on a focused key presses it, so the display starts a new number, 7.
    QTest::keyClick(sete, Qt::Key_Space);
    QCOMPARE(janela.display().valor(), QStringLiteral("           7"));
    QTest::keyClick(sete, Qt::Key_Tab);
    // Tab moves from key 7 to key 8.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Bt8"));
    // The division is typed into key 8 while it has focus, which still reaches the calculator:
    // 7/2=3,5.
    QTest::keyClicks(QApplication::focusWidget(), "/2=");
    auto* livre = janela.findChild<QRadioButton*>("RbLivre");
    livre->setFocus();
    QTest::keyClick(livre, Qt::Key_Space);
    QVERIFY(livre->isChecked());
    // With free decimals chosen, the same 3,5 is shown without a padding zero.
    QCOMPARE(janela.display().valor(), QStringLiteral("          3,5"));

    // Escape closes the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // QTRY because the window may be deleted after close returns; janela() goes back to null once
    // it is gone.
    QTRY_VERIFY(!TfrmCalculadora::janela());
}

void TesteJanelaCalculadora::estadoSobreviveAJanela() {
    {
        TfrmCalculadora& janela = TfrmCalculadora::abrir(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // While the window is open, abrir hands back the same window instead of making a second
        // one.
        QCOMPARE(&TfrmCalculadora::abrir(nullptr), &janela);  // one window
        QTest::keyClicks(&janela, "9*");
        QVERIFY(!linhasDaFita(janela).isEmpty());
        janela.close();
    }
    QTRY_VERIFY(!TfrmCalculadora::janela());
    TfrmCalculadora& janela = TfrmCalculadora::abrir(nullptr);
    // Reopening brings back the 9 and the pending multiplication kept in the shared calculator,
    // but not the tape.
    QCOMPARE(janela.display().valor(), QStringLiteral("         9,00"));
    QVERIFY(janela.findChild<QLabel*>("LbMult")->isVisibleTo(&janela));
    QVERIFY(linhasDaFita(janela).isEmpty());  // the tape starts empty
    QTest::keyClicks(&janela, "2=");
    // The kept 9 times the new 2 gives 18,00, so the pending operator really carried over.
    QCOMPARE(janela.display().valor(), QStringLiteral("        18,00"));
    janela.close();
    QTRY_VERIFY(!TfrmCalculadora::janela());
}

void TesteJanelaCalculadora::nomesAcessiveis() {
    TfrmCalculadora& janela = TfrmCalculadora::abrir(nullptr);
    const auto botoes = janela.findChildren<QAbstractButton*>();
    // This count must change if a key or choice is added to the window.
    QCOMPARE(botoes.size(), 27);  // 23 keys, "&Transportar" and the three choices of decimals
    for (QAbstractButton* botao : botoes) {
        // The mnemonic "&" is removed, so a caption such as "&Transportar" is matched as plain
        // text inside the accessible name.
        const QString legenda = botao->text().remove(QLatin1Char('&'));
        QVERIFY2(botao->accessibleName().contains(legenda), qPrintable(botao->objectName()));
    }
    QVERIFY(!janela.findChild<QPushButton*>("BtTransportar")->toolTip().isEmpty());
    QCOMPARE(janela.display().accessibleName(), QStringLiteral("Visor"));
    janela.close();
    QTRY_VERIFY(!TfrmCalculadora::janela());
}

// A complete return with one asset, open on the assets ficha.
void TesteJanelaCalculadora::transportarParaCampoDeValor() {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo("11");
        bem->setDiscriminacao("CASA");
        bem->setValorAnoAnterior(100.00);
        bem->setValorAnoAtual(110.00);
        FabricaORVA::fachada().bens().incluirBem(id, std::move(bem));
        FabricaORVA::fachada().bens().salvarBens(id);
        FabricaORVA::fachada().declaracoes().reiniciar();
    }
    auto janela = std::make_unique<TFMPrincipal>(std::make_unique<DialogosPrincipal>());
    janela->show();
    janela->abrirDeclaracao(id);
    QVERIFY(janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));

    Calculadora& calc = Calculadora::instancia();
    // Keys are fed straight to the shared calculator, with no window open; the display then holds
    // 1234,5, padded.
    for (const char t : std::string("1234,5=")) calc.tecla(t);
    auto* anterior = janela->frameAtual()->findChild<QLineEdit*>("edValorAnoAnterior");
    QVERIFY(soltar(anterior, QString::fromStdString(calc.visor())));
    // The edit shows the dropped value with a thousands dot and two decimals.
    QCOMPARE(anterior->text(), QStringLiteral("1.234,50"));

    // The money edit of a ficha that refuses the value keeps its own.
    auto* atual = janela->frameAtual()->findChild<QLineEdit*>("edValorAnoAtual");
    // Marking the edit as refusing makes the drop fail at the enter event, so the edit keeps
    // 110,00.
    ReceptorCalculadora::recusar(*atual);
    QVERIFY(!soltar(atual, QStringLiteral("       99,00")));
    QCOMPARE(atual->text(), QStringLiteral("110,00"));

    // Leaving the ficha stores the dropped value.
    QVERIFY(janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    janela->fecharDeclaracao();
    // The window and all frames are destroyed and the cached returns reset, so the values below
    // are read back from what was stored.
    janela.reset();
    TFrameGenerico::destruirTodas();
    FabricaORVA::fachada().declaracoes().reiniciar();
    const auto bens = FabricaORVA::fachada().bens().listarBens(id);
    QCOMPARE(bens->primeiro()->valorAnoAnterior(), 1234.50);
    // Only the field that accepted the drop changed; the refused one kept its earlier value.
    QCOMPARE(bens->primeiro()->valorAnoAtual(), 110.00);
}

void TesteJanelaCalculadora::transportarParaGrade() {
    QTableWidget grade(13, 3);
    grade.resize(400, 500);
    // Installing with 1, 1 leaves row 0 and column 0 unable to take a drop, as the checks below
    // show.
    ReceptorCalculadora::instalar(grade, 1, 1);
    QStringList editadas;
    // Every cell edit is recorded, to prove that a drop makes exactly one change and a refused
    // drop makes none.
    connect(&grade, &QTableWidget::cellChanged, &grade,
            [&](int linha, int coluna) { editadas << grade.item(linha, coluna)->text(); });
    grade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grade));
    // Drop points are in viewport coordinates, so the centre of a cell's visual rectangle is used
    // as the drop position.
    const auto centro = [&grade](int linha, int coluna) {
        return grade.visualRect(grade.model()->index(linha, coluna)).center();
    };

    // The padded "1.500,25" lands in cell (3,2) without its leading spaces, and that cell becomes
    // current.
    QVERIFY(soltar(grade.viewport(), QStringLiteral("       1.500,25"), centro(3, 2)));
    QCOMPARE(grade.currentRow(), 3);
    QCOMPARE(grade.currentColumn(), 2);
    QCOMPARE(grade.item(3, 2)->text(), QStringLiteral("1.500,25"));
    QCOMPARE(editadas, QStringList{"1.500,25"});

    // The fixed row and column, and a read-only cell, take nothing.
    QVERIFY(!soltar(grade.viewport(), QStringLiteral("1,00"), centro(0, 2)));
    QVERIFY(!soltar(grade.viewport(), QStringLiteral("1,00"), centro(4, 0)));
    // The grid takes ownership of the item; clearing ItemIsEditable makes it read-only, so it
    // refuses the drop.
    auto* total = new QTableWidgetItem(QStringLiteral("7,00"));
    total->setFlags(total->flags() & ~Qt::ItemIsEditable);
    grade.setItem(12, 2, total);
    QVERIFY(!soltar(grade.viewport(), QStringLiteral("1,00"), centro(12, 2)));
    QCOMPARE(total->text(), QStringLiteral("7,00"));
}

void TesteJanelaCalculadora::camposQueRecusam() {
    QWidget pai;
    // An edit without an installed receptor accepts no calculator drop at all.
    QLineEdit comum(&pai);  // not a money edit: no receptor
    comum.setText(QStringLiteral("texto"));
    QVERIFY(!soltar(&comum, QStringLiteral("      5,00")));
    QCOMPARE(comum.text(), QStringLiteral("texto"));

    QLineEdit valor(&pai);
    ReceptorCalculadora::instalar(valor);
    valor.setText(QStringLiteral("8,00"));
    const struct {
        const char* visor;
        bool aceito;
    } casos[] = {
        {"-        5,00", false},  // amounts are never negative
        {"      Erro/0", false},
        {"    Overflow", false},
        {"           0", true},
    };
    // The refused cases leave the text untouched, so only the last case, "0", changes it.
    for (const auto& c : casos) QCOMPARE(soltar(&valor, QString::fromLatin1(c.visor)), c.aceito);
    QCOMPARE(valor.text(), QStringLiteral("0"));
    valor.setReadOnly(true);
    // Even with a receptor, a read-only edit refuses the drop and keeps its text.
    QVERIFY(!soltar(&valor, QStringLiteral("5,00")));
    QCOMPARE(valor.text(), QStringLiteral("0"));
}

// The menu's "&Calculadora" opens the one window, owned by the main window;
// the wizard's command runs the wizard for the open return.
void TesteJanelaCalculadora::comandosDaJanelaPrincipal() {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(false);
    auto janela = std::make_unique<TFMPrincipal>(std::make_unique<DialogosPrincipalQt>(false));
    janela->show();
    janela->acao(QStringLiteral("acCalculadora"))->trigger();
    QVERIFY(TfrmCalculadora::janela());
    QCOMPARE(TfrmCalculadora::janela()->parentWidget(), janela.get());
    // Triggering the command again reuses the open window, so the main window still has one
    // calculator child.
    janela->acao(QStringLiteral("acCalculadora"))->trigger();
    QCOMPARE(janela->findChildren<TfrmCalculadora*>().size(), 1);

    janela->abrirDeclaracao(id);
    QString titulo;
    // The handler answers the next modal dialog by recording its title and closing it, so trigger
    // returns.
    teste_ui::quandoModal([&titulo](QWidget& modal) {
        titulo = modal.windowTitle();
        modal.close();
    });
    janela->acao(QStringLiteral("acAssistente"))->trigger();
    QCOMPARE(titulo, QStringLiteral("Assistente para preenchimento via Comprovante de Rendimentos"));
    janela->fecharDeclaracao();
    janela.reset();
    TFrameGenerico::destruirTodas();
    // The calculator was a child of the main window, so resetting the main window destroys it and
    // janela() is null.
    QVERIFY(!TfrmCalculadora::janela());
}

QTEST_MAIN(TesteJanelaCalculadora)
#include "TesteJanelaCalculadora.moc"
