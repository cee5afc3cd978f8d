// The monthly fichas of income from individuals and abroad, the holder's and
// the dependents': a cell typed from the keyboard is stored in its month or
// refused with the entity's message, Enter goes on to the next cell, Delete
// clears a month only after the question, the dependents' CPFs given in their
// dialog, and the issues that open the grid on their month and column.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/base/TGradeAR.hpp"
#include "ui/dialogos/TfmRendPFCpfDependentes.hpp"
#include "ui/fichas/TfmRendPF.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

// Each test opens the monthly grid through JanelaFichas and works it with real key events or with
// the CPF dialog. It then leaves the ficha, calls reiniciar on the declarations, and reads the
// month or the CPF list back through the facade, so every check covers both the grid and what was
// saved. Grid rows are zero-based months with the total at row 12, while the model's mes() is
// one-based, so row 4 is mes(5) and row 2 is mes(3). Every message the window shows is collected
// in j.textos(), and answers to questions are queued on j.ambiente.mensagens ahead of the key that
// asks them.
const char* const kFicha = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";

// Looks the grid up by its object name grRendPF; the reference is valid only while the window j
// lives.
TGradeAR& grade(const JanelaFichas& j) { return *j.controle<TGradeAR>("grRendPF"); }

// Types into the cell from the keyboard, in the active window, and confirms with Enter.
void digitarCelula(TGradeAR& g, int linha, int coluna, const QString& texto) {
    // The window has to be active before any key is sent, because the clicks go to
    // QApplication::focusWidget(); a failed wait makes QVERIFY return from this helper only, and
    // the caller goes on.
    g.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.window()));
    g.setFocus();
    g.setCurrentCell(linha, coluna);
    // focusWidget is looked up again for each character, since a key may move focus from the grid
    // to an editor; toLatin1 suits the digits, dots, commas and minus sign the data rows use.
    for (const QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Turns the test's bool into the list it names, so the other list can be checked by passing
// !dependentes.
Beneficiario lista(bool dependentes) { return dependentes ? Beneficiario::Dependentes : Beneficiario::Titular; }

// March of the holder's list with an income and its carnê-leão.
void marcoPreenchido(IFachadaORVA& f, const IdDeclaracao& id) {
    // Month 3 is March in the model's one-based numbering, shown as grid row 2; it is changed in
    // place through the pointer and only then saved for the holder's list.
    RendimentoPFExterior* marco = f.rendimentos().mesesRendimentosPF(id, Beneficiario::Titular)->mes(3);
    marco->setRendPF(2000.0);
    marco->setCarneLeao(37.5);
    f.rendimentos().salvarRendimentosPF(id, Beneficiario::Titular);
}

}  // namespace

// Each slot builds its own JanelaFichas and reaches the ficha with irParaRendPF, where true
// selects the dependents' list.
class TesteFichasRendPF : public QObject {
    Q_OBJECT
private slots:
    void celulaDigitadaGuardada_data();
    void celulaDigitadaGuardada();
    void enterSegueParaAProximaCelula();
    void deleteExcluiALinhaConfirmada_data();
    void deleteExcluiALinhaConfirmada();
    void cpfsDosDependentes_data();
    void cpfsDosDependentes();
};

// The columns are the list, the grid column typed into, the text typed, the value expected in the
// model, the Total row's text for that column, and the only message expected (empty for none). In
// column 3, 212 is accepted as 2 × 106, but 200 and 106,5 are not multiples of 106. Both are
// refused with the message and stored as zero.
void TesteFichasRendPF::celulaDigitadaGuardada_data() {
    QTest::addColumn<bool>("dependentes");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<double>("guardado");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("mensagem");
    const QString semMensagem;
    const QString deducao = QStringLiteral("O valor mensal para cada dependente é R$106,00. Corrija o valor informado.");
    QTest::newRow("pessoa física") << false << 0 << "1.500,00" << 1500.0 << "1.500,00" << semMensagem;
    QTest::newRow("exterior, centavos") << false << 1 << "250,5" << 250.5 << "250,50" << semMensagem;
    QTest::newRow("dois dependentes") << false << 3 << "212" << 212.0 << "212,00" << semMensagem;
    QTest::newRow("dependente fracionado") << false << 3 << "200" << 0.0 << "0,00" << deducao;
    // The minus sign is dropped: -37,5 is stored as 37.5 and totalled as 37,50.
    QTest::newRow("carnê-leão sem sinal") << false << 6 << "-37,5" << 37.5 << "37,50" << semMensagem;
    QTest::newRow("dependentes: livro caixa") << true << 5 << "80" << 80.0 << "80,00" << semMensagem;
    QTest::newRow("dependentes: dedução fracionada") << true << 3 << "106,5" << 0.0 << "0,00" << deducao;
}

void TesteFichasRendPF::celulaDigitadaGuardada() {
    QFETCH(bool, dependentes);
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(double, guardado);
    QFETCH(QString, total);
    QFETCH(QString, mensagem);
    JanelaFichas j;
    QVERIFY(j.irParaRendPF(dependentes));
    QCOMPARE(j.janela->tituloFicha(), QString::fromUtf8(kFicha));
    TGradeAR& g = grade(j);
    // The grid starts empty, so after one value is typed in May the column's total equals that
    // value, and it stays 0,00 when the value is refused.
    QCOMPARE(g.rowCount(), 13);
    QCOMPARE(g.verticalHeaderItem(12)->text(), QStringLiteral("Total:"));
    digitarCelula(g, 4, coluna, digitado);  // May
    QCOMPARE(g.item(12, coluna)->text(), total);
    QCOMPARE(j.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    // Leaving the ficha saves the month.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    // kColunas turns the grid's column index into the model's column key, so the grid's column
    // order has to follow that array.
    fachada().declaracoes().reiniciar();
    const auto meses = fachada().rendimentos().mesesRendimentosPF(j.id, lista(dependentes));
    QCOMPARE(meses->mes(5)->valor(RendimentoPFExterior::kColunas[static_cast<std::size_t>(coluna)]), guardado);
    // Typing into one list must leave the other list without any values.
    QCOMPARE(fachada().rendimentos().rendimentosPFTemValores(j.id, lista(!dependentes)), false);
}

void TesteFichasRendPF::enterSegueParaAProximaCelula() {
    JanelaFichas j;
    QVERIFY(j.irParaRendPF(false));
    TGradeAR& g = grade(j);
    // Enter after typing moves to the next column of the same month.
    digitarCelula(g, 0, 0, QStringLiteral("10"));
    QCOMPARE(g.currentRow(), 0);
    QCOMPARE(g.currentColumn(), 1);
    // From the last column, the next month; Enter on a cell opens it for typing.
    digitarCelula(g, 0, 6, QStringLiteral("5"));
    QCOMPARE(g.currentRow(), 1);
    QCOMPARE(g.currentColumn(), 0);
    // Enter without typing has to open the editor named edCelula. The 7, the Down and the Escape
    // then happen on row 1, and only row 0's earlier values are checked afterwards.
    QTest::keyClick(&g, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edCelula"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(g.item(0, 0)->text(), QStringLiteral("10,00"));
    QCOMPARE(g.item(0, 6)->text(), QStringLiteral("5,00"));
}

// linha is the row focused when Delete is pressed. Row 2 is the March filled by marcoPreenchido;
// row 5 is an empty June, where no question is expected.
void TesteFichasRendPF::deleteExcluiALinhaConfirmada_data() {
    QTest::addColumn<int>("linha");
    QTest::addColumn<bool>("sim");
    QTest::addColumn<bool>("perguntou");
    QTest::addColumn<QString>("rendPF");  // March's income afterwards
    QTest::newRow("mês preenchido, sim") << 2 << true << true << "0,00";
    QTest::newRow("mês preenchido, não") << 2 << false << true << "2.000,00";
    QTest::newRow("mês vazio") << 5 << true << false << "2.000,00";
}

void TesteFichasRendPF::deleteExcluiALinhaConfirmada() {
    QFETCH(int, linha);
    QFETCH(bool, sim);
    QFETCH(bool, perguntou);
    QFETCH(QString, rendPF);
    JanelaFichas j(marcoPreenchido);
    QVERIFY(j.irParaRendPF(false));
    TGradeAR& g = grade(j);
    // The answer is queued before Delete because the question is asked during the key handling;
    // for the empty month the queued answer is never used.
    j.ambiente.mensagens->enfileirar(sim ? BotaoMsg::Sim : BotaoMsg::Nao);
    g.setFocus();
    // Column 2 is current, yet the whole month is cleared or kept: the check reads column 0, the
    // income, and after saving it reads the carnê-leão.
    g.setCurrentCell(linha, 2);
    QTest::keyClick(&g, Qt::Key_Delete);
    QCOMPARE(j.textos(), perguntou ? QStringList{QString::fromUtf8(TfmRendPF::kPerguntaExclusao)} : QStringList());
    QCOMPARE(g.item(2, 0)->text(), rendPF);
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    fachada().declaracoes().reiniciar();
    const RendimentoPFExterior* marco =
        fachada().rendimentos().mesesRendimentosPF(j.id, Beneficiario::Titular)->mes(3);
    // The carnê-leão goes with the income: 37.5 stays while the income is still 2.000,00, and it
    // becomes 0 only when the month was cleared.
    QCOMPARE(marco->carneLeao(), rendPF == "0,00" ? 0.0 : 37.5);
}

// Each CPF in digitados is entered in the dialog followed by Enter. guardados holds the saved CPFs
// as digits only. In the second row the first CPF differs from the valid one only in its last
// digit and is refused, while the second is kept. The fourth row types one CPF with and without
// marks, and it is stored once. Cancel saves nothing, even when the CPF is valid.
void TesteFichasRendPF::cpfsDosDependentes_data() {
    QTest::addColumn<QStringList>("digitados");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("guardados");
    QTest::addColumn<int>("mensagens");  // "CPF do dependente inválido" shown
    QTest::newRow("dois válidos") << QStringList{"529.982.247-25", "11144477735"} << true
                                  << QStringList{"52998224725", "11144477735"} << 0;
    QTest::newRow("inválido recusado") << QStringList{"52998224726", "52998224725"} << true
                                       << QStringList{"52998224725"} << 1;
    QTest::newRow("em branco recusado") << QStringList{""} << true << QStringList{} << 1;
    QTest::newRow("repetido uma vez") << QStringList{"52998224725", "529.982.247-25"} << true
                                      << QStringList{"52998224725"} << 0;
    QTest::newRow("cancelado") << QStringList{"52998224725"} << false << QStringList{} << 0;
}

void TesteFichasRendPF::cpfsDosDependentes() {
    QFETCH(QStringList, digitados);
    QFETCH(bool, ok);
    QFETCH(QStringList, guardados);
    QFETCH(int, mensagens);
    JanelaFichas j;
    QVERIFY(j.irParaRendPF(true));
    bool viu = false;
    // The handler is set up before the click that opens the dialog, so it can fill in the dialog
    // and press OK or Cancel while the dialog is open.
    teste_ui::quandoModal([&](QWidget& modal) {
        // viu shows whether the handler ran on a dialog with this title; the QVERIFY after the
        // click fails otherwise.
        viu = modal.windowTitle() == QStringLiteral("CPF dos Dependentes");
        auto* cpf = modal.findChild<QLineEdit*>(QStringLiteral("edCpf"));
        for (const QString& d : digitados) {
            cpf->setText(d);
            QTest::keyClick(cpf, Qt::Key_Return);
        }
        modal.findChild<QPushButton*>(ok ? QStringLiteral("btOK") : QStringLiteral("btCancelar"))->click();
    });
    j.controle<QPushButton>("btCpfDependentes")->click();
    QVERIFY(viu);
    QCOMPARE(j.textos().filter(QString::fromUtf8(TfmRendPFCpfDependentes::kCpfInvalido)).size(), mensagens);
    // Together with the filter above, this requires every message shown to be the invalid-CPF one.
    QCOMPARE(j.textos().size(), mensagens);
    fachada().declaracoes().reiniciar();
    QStringList lidos;
    for (const std::string& c :
         fachada().rendimentos().mesesRendimentosPF(j.id, Beneficiario::Dependentes)->cpfs())
        lidos << QString::fromStdString(c);
    QCOMPARE(lidos, guardados);
}

int main(int argc, char** argv) {
    // The application object is built before the test object, so the widgets each test creates
    // have an application; argc and argv also go to qExec for QtTest's own options.
    AplicacaoORVA aplicacao(argc, argv);
    TesteFichasRendPF teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichasRendPF.moc"
