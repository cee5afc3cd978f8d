// The rural fichas of Brazil and of abroad: what is typed in them reaches the
// result ficha and the headless calculation with the same figures, the herd's
// balance rule, the identification's messages, and the issues that open each
// ficha on its field.
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTreeWidget>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "demonstratives/RebanhoAR.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "ui/base/TGradeAR.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/demonstrativos/TfmIdentificacaoAR.hpp"
#include "ui/demonstrativos/TfmResultadoAR.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

// Titles of the tree nodes: ir navigates by them and then checks that the ficha shown has the same
// title, so they must match the window's text exactly.
const QString kReceitasBrasil = QStringLiteral("Receitas e Despesas - Brasil");
const QString kReceitasExterior = QStringLiteral("Receitas e Despesas - Exterior");
const QString kResultadoBrasil = QStringLiteral("Apuração do Resultado - Brasil");
const QString kResultadoExterior = QStringLiteral("Apuração do Resultado - Exterior");

// Types into a grid's cell from the keyboard, as the user does, and confirms with Enter.
void digitarCelula(TGradeAR& grade, int linha, int coluna, const QString& texto) {
    // The grid takes focus first, so that setCurrentCell and the keystrokes that follow go to it.
    grade.setFocus();
    grade.setCurrentCell(linha, coluna);
    // Each key goes to whichever widget holds focus at that moment, because the first keystroke
    // can move focus from the grid into a cell editor; characters are sent as Latin-1, so
    // characters outside it would not arrive as typed.
    for (const QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Looks the grid up by its object name on every call, so the same name keeps working after the
// window changes fichas.
TGradeAR& grade(const JanelaFichas& j, const char* nome) { return *j.controle<TGradeAR>(nome); }

// When QVERIFY or QCOMPARE fails here, it returns only from this helper; the calling test goes on,
// with the failure already recorded.
void ir(JanelaFichas& j, const QString& titulo) {
    QVERIFY(j.janela->navegarPorTitulo(titulo));
    QCOMPARE(j.janela->tituloFicha(), titulo);
}

// The headless calculation of the return, as the command line gives it.
QJsonObject calculoOrvacli(const JanelaFichas& j) {
    QProcess processo;
    // The command line runs in the test environment's folder, so it reads the store that the
    // window has just written.
    processo.setWorkingDirectory(j.ambiente.pasta.path());
    processo.start(QStringLiteral(ORVA_BIN_DIR "/orvacli"),
                   {QStringLiteral("--tabelas"), QStringLiteral(ORVA_DATA_DIR "/TabelasBase/"),
                    QStringLiteral("calcular"), QString::fromStdString(j.id.cpf()), QStringLiteral("--json")});
    // The calculation is given up to 60 seconds to finish.
    processo.waitForFinished(60000);
    // If the process fails or prints no JSON object, this yields an empty object, and the test's
    // check for VR_RESAR then fails.
    return QJsonDocument::fromJson(processo.readAllStandardOutput()).object();
}

// Turns a figure in Brazilian format into a number: "20.000,00" loses its thousands dots and
// becomes "20000.00", which gives 20000.0.
double valorMostrado(const QString& texto) {
    QString t = texto;
    return t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

}  // namespace

// Each slot with a _data twin runs once for every row that its twin adds.
class TesteFichasAR : public QObject {
    Q_OBJECT
private slots:
    void resultadoConfereComCalculo_data();
    void resultadoConfereComCalculo();
    void rebanhoSoGuardaComSaldo_data();
    void rebanhoSoGuardaComSaldo();
    void identificacaoAvisa_data();
    void identificacaoAvisa();
    void prejuizoNaSimplificadaOfereceCompleta();
};

void TesteFichasAR::resultadoConfereComCalculo_data() {
    // completa picks the complete model (true) or the simplified one (false) for the window that
    // the test builds.
    QTest::addColumn<bool>("completa");
    QTest::addColumn<QStringList>("receitas");  // Jan, Fev, ... typed in Brazil
    QTest::addColumn<QStringList>("despesas");
    QTest::addColumn<QString>("dolares");       // abroad's result in US$, empty for none
    QTest::addColumn<QString>("tributavelBrasil");
    QTest::addColumn<QString>("tributavelExterior");
    // The arbitration (20% of the receipts) is smaller than the result and is taken.
    QTest::newRow("completa, arbitramento, exterior") << true << QStringList{"60000", "40000"}
                                                       << QStringList{"30000", "30000"} << "1000" << "20.000,00"
                                                       << "2.888,40";
    // The arbitration is larger: the result stands.
    QTest::newRow("simplificada, resultado") << false << QStringList{"100000"} << QStringList{"50000", "40000"} << ""
                                              << "10.000,00" << "0,00";
    // Nothing is typed for Brazil, so its grid stays untouched and only the abroad figure makes up
    // the total.
    QTest::newRow("completa, só exterior") << true << QStringList{} << QStringList{} << "250,50" << "0,00"
                                            << "723,54";
}

void TesteFichasAR::resultadoConfereComCalculo() {
    QFETCH(bool, completa);
    QFETCH(QStringList, receitas);
    QFETCH(QStringList, despesas);
    QFETCH(QString, dolares);
    QFETCH(QString, tributavelBrasil);
    QFETCH(QString, tributavelExterior);
    // There is no setup on the entities; the return starts empty in the chosen model.
    JanelaFichas j({}, completa);
    j.janela->activateWindow();
    // The window must be active, or the simulated keystrokes do not reach its widgets.
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));

    ir(j, kReceitasBrasil);
    // Row m is the month and column 0 holds the receipts; the next loop fills column 1 with the
    // expenses.
    for (int m = 0; m < receitas.size(); ++m) digitarCelula(grade(j, "grReceitasDespesasAR"), m, 0, receitas[m]);
    for (int m = 0; m < despesas.size(); ++m) digitarCelula(grade(j, "grReceitasDespesasAR"), m, 1, despesas[m]);
    if (!dolares.isEmpty()) {
        ir(j, kReceitasExterior);
        j.digitar(j.controle<QComboBox>("cbPaisAR"), QStringLiteral("249"));
        j.digitar(j.controle<QLineEdit>("edResultadoDolar"), dolares);
        // Moving focus off the dollar field ends its edit before the ficha is left.
        j.controle<QComboBox>("cbPaisAR")->setFocus();
    }

    ir(j, kResultadoBrasil);
    // This same frame pointer is read again after going to the abroad result, so both result
    // fichas are expected to be shown by this one frame.
    auto* resultado = dynamic_cast<TfmResultadoAR*>(j.janela->frameAtual());
    QCOMPARE(resultado->linha(QStringLiteral("Resultado Tributável")), tributavelBrasil);
    const double brasil = valorMostrado(resultado->linha(QStringLiteral("Resultado Tributável")));
    ir(j, kResultadoExterior);
    QCOMPARE(resultado->linha(QStringLiteral("Resultado Tributável")), tributavelExterior);
    const double exterior = valorMostrado(resultado->linha(QStringLiteral("Resultado Tributável")));
    // Abroad shows no receipts of Brazil's kind.
    QVERIFY(resultado->linha(QStringLiteral("Receita Bruta Total")).isEmpty());
    ir(j, QStringLiteral("Movimentação do Rebanho - Brasil"));  // leaving saves

    const QJsonObject calculo = calculoOrvacli(j);
    QVERIFY(calculo.contains(QStringLiteral("VR_RESAR")));
    // The calculation's rural result must equal the sum of the two figures as shown, for example
    // 20000 + 2888.40 in the first row; QCOMPARE compares doubles fuzzily.
    QCOMPARE(calculo.value(QStringLiteral("VR_RESAR")).toDouble(), brasil + exterior);
}

void TesteFichasAR::rebanhoSoGuardaComSaldo_data() {
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    // guardado is the value that the store holds for the edited column once the facade has been
    // restarted.
    QTest::addColumn<double>("guardado");
    QTest::addColumn<QString>("final");
    QTest::addColumn<bool>("recusado");
    // Stock at the start 10.
    QTest::newRow("vendas acima do estoque") << 4 << "11" << 0.0 << "10" << true;
    QTest::newRow("vendas de todo o estoque") << 4 << "10" << 10.0 << "0" << false;
    QTest::newRow("consumo acima do estoque") << 3 << "12" << 0.0 << "10" << true;
    QTest::newRow("nascidos") << 2 << "5" << 5.0 << "15" << false;
    // A minus sign in column 1 is dropped, so 3 is added and the final stock becomes 10 + 3 = 13.
    QTest::newRow("sinal de menos ignorado") << 1 << "-3" << 3.0 << "13" << false;
}

void TesteFichasAR::rebanhoSoGuardaComSaldo() {
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(double, guardado);
    QFETCH(QString, final);
    QFETCH(bool, recusado);
    // Before the window opens, species 1 abroad is stored with an initial stock of 10, the figure
    // that every row starts from.
    JanelaFichas j([](IFachadaORVA& f, const IdDeclaracao& id) {
        f.atividadeRural()
            .especieRebanhoAR(id, LocalAtividadeRural::Exterior, 1)
            ->setValor(CampoRebanho::EstoqueInicial, 10);
        f.atividadeRural().salvarRebanhoAR(id, LocalAtividadeRural::Exterior);
    });
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    ir(j, QStringLiteral("Movimentação do Rebanho - Exterior"));
    TGradeAR& g = grade(j, "grRebanhoAR");
    QCOMPARE(g.item(0, 0)->text(), QStringLiteral("10"));
    digitarCelula(g, 0, coluna, digitado);
    // Column 5 is the final stock that the grid works out from the other columns.
    QCOMPARE(g.item(0, 5)->text(), final);
    // A refused value stays in its cell as typed, for the user to correct.
    QCOMPARE(g.item(0, coluna)->text(), recusado ? digitado : QString::number(guardado, 'f', 0));
    const QStringList textos = j.textos();
    // The balance message appears exactly in the rows that are refused.
    QCOMPARE(textos.contains(QStringLiteral("O total de consumo/perdas mais vendas não pode ser maior que o estoque "
                                            "inicial mais aquisições mais nascimentos.")),
             recusado);
    // The final stock is never typed.
    QVERIFY(!g.celulaEditavel(0, 5));
    ir(j, QStringLiteral("Movimentação do Rebanho - Brasil"));
    QCOMPARE(g.item(0, 0)->text(), QStringLiteral("0"));  // Brazil's herd is another
    // The facade is restarted before the read, so the check sees what was stored and not what the
    // grid shows.
    fachada().declaracoes().reiniciar();
    // The grid's column number is cast straight to CampoRebanho, so the order of the columns and
    // the order of the enum must agree.
    QCOMPARE(fachada()
                 .atividadeRural()
                 .especieRebanhoAR(j.id, LocalAtividadeRural::Exterior, 1)
                 ->valor(static_cast<CampoRebanho>(coluna)),
             guardado);
}

void TesteFichasAR::identificacaoAvisa_data() {
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("mensagem");  // shown when the item is left; empty: none
    const QString brasil = QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil");
    const QString exterior = QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior");
    QTest::newRow("código inválido") << brasil << "77" << "" << "" << "Código da Atividade Rural inválido.";
    QTest::newRow("condição inválida") << exterior << "13" << "9" << "" << "Condição da Exploração inválida.";
    QTest::newRow("10 sem nome") << brasil << "10" << "" << "" << TfmIdentificacaoAR::kExigeNome;
    QTest::newRow("11 sem localização, exterior") << exterior << "11" << "" << "SITIO BOA VISTA"
                                                   << TfmIdentificacaoAR::kExigeLocalizacao;
    // Code 13 with condition 1 and no name raises no message, and the property is left normally.
    QTest::newRow("13 sem nome") << brasil << "13" << "1" << "" << "";
}

void TesteFichasAR::identificacaoAvisa() {
    QFETCH(QString, no);
    QFETCH(QString, codigo);
    QFETCH(QString, condicao);
    QFETCH(QString, nome);
    QFETCH(QString, mensagem);
    JanelaFichas j;
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    ir(j, no);
    auto& ficha = dynamic_cast<TfmIdentificacaoAR&>(*j.janela->frameAtual());
    // Abroad there is no register number.
    QCOMPARE(j.controle<QLineEdit>("edNumeroNRX")->isVisibleTo(&ficha), no.endsWith(QStringLiteral("Brasil")));
    j.digitar(j.controle<QComboBox>("cbCodigoAtividade"), codigo);
    if (!condicao.isEmpty()) j.digitar(j.controle<QComboBox>("cbCondicaoExploracao"), condicao);
    if (!nome.isEmpty()) j.digitar(j.controle<QLineEdit>("edNomeImovel"), nome);
    // Moving focus to the participation field ends the edit of whichever field was typed last.
    j.controle<QLineEdit>("edParticipacao")->setFocus();
    // Tries to add a new property, which leaves the current one; the count afterwards tells
    // whether the ficha let it go.
    ficha.inserirItem();
    if (mensagem.isEmpty()) {
        QCOMPARE(j.textos(), QStringList{});
        // With no message the ficha ends up with two items: the one typed and the new one.
        QCOMPARE(ficha.quantidade(), 2);
    } else {
        // On failure, every text shown is printed, joined by '|', to show which message appeared
        // instead.
        QVERIFY2(j.textos().contains(mensagem), qPrintable(j.textos().join(QLatin1Char('|'))));
    }
    // A required field keeps the user on the property.
    const bool exigido = mensagem.startsWith(QStringLiteral("Para códigos"));
    QCOMPARE(ficha.quantidade(), exigido ? 1 : 2);
    // In every row, refused ones included, the first property stored carries the code as typed.
    QCOMPARE(fachada()
                 .atividadeRural()
                 .listarIdentificacaoAR(j.id, no.endsWith(QStringLiteral("Brasil"))
                                                  ? LocalAtividadeRural::Brasil
                                                  : LocalAtividadeRural::Exterior)
                 ->primeiro()
                 ->codigo(),
             codigo.toStdString());
}

void TesteFichasAR::prejuizoNaSimplificadaOfereceCompleta() {
    // A loss in Brazil in a simplified return; every question is answered "Sim".
    JanelaFichas j(
        [](IFachadaORVA& f, const IdDeclaracao& id) {
            // January expenses of 5000 with no receipts give a loss in Brazil.
            f.atividadeRural().mesReceitasDespesasAR(id, 1)->setDespesasCusteioInvestimento(5000.0);
            f.atividadeRural().salvarReceitasDespesasAR(id);
        },
        false);
    // Reaching the result ficha with a loss is what raises the choice of model.
    ir(j, kResultadoBrasil);
    const QStringList textos = j.textos();
    // The first text shown must be the one offering the choice of model.
    QVERIFY2(!textos.isEmpty() && textos.first().contains(QStringLiteral("OPÇÃO DE DECLARAÇÃO")),
             qPrintable(textos.join(QLatin1Char('|'))));
    // "&SIM (Declaração Completa)": the return is now complete.
    QTRY_VERIFY(fachada().declaracoes().recuperarDeclaracao(j.id).id().completa());
    // The window shows it again in its new model.
    QTRY_COMPARE(j.janela->arvore()->topLevelItem(0)->text(0), QStringLiteral("Declaração Completa"));
}

// Builds the application and runs every private slot, together with its data rows.
QTEST_MAIN(TesteFichasAR)
#include "TesteFichasAR.moc"
