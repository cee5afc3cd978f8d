// The exempt-income ficha: the typed amounts stored and summed into the total,
// the capital-gains line that is never typed but opens its dialog (the amounts
// notified there stored, the amounts carried over from the capital-gains
// transports shown beside them), the calculator's value refused where the
// ficha must not take it, and the issues that open the ficha, or its dialog,
// on their field.
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "demonstratives/TransportesGanhoCapital.hpp"
#include "demonstratives/TransportesVariacaoCambial.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/base/ReceptorCalculadora.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/dialogos/TfrIsentosGanhosCapital.hpp"
#include "ui/fichas/TfmRendimentoIsento.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

// kFicha is the title the ficha shows, while kNo is the node label used to navigate to it. The two
// texts differ.
const char* const kFicha = "Rendimentos Isentos e Não-Tributáveis";
const QString kNo = QStringLiteral("Rend. Isentos e não-tributáveis");

// Capital gains carried over: 5,000.00 of small-value assets, 80,000.00 of the
// sole property, 1,200.00 of reduction and 300.00 of foreign-currency gain.
void comTransportes(IFachadaORVA& f, const IdDeclaracao& id) {
    TransportesGanhoCapital ganhos;
    ganhos.setTotalPequenoValor(5000.0);
    ganhos.setTotalUnicoImovel(80000.0);
    ganhos.setTotalReducao(1200.0);
    f.ganhosCapital().gravarTransportesGanhoCapital(id, ganhos);
    TransportesVariacaoCambial moeda;
    moeda.setIsentoBens(300.0);
    f.variacaoCambial().gravarTransportesVariacaoCambial(id, moeda);
}

// Reads the control as a QLabel when one of that name exists, and otherwise as a QLineEdit.
QString texto(const JanelaFichas& j, const char* nome) {
    if (auto* l = j.controle<QLabel>(nome)) return l->text();
    return j.controle<QLineEdit>(nome)->text();
}

}  // namespace

class TesteFichasIsentos : public QObject {
    Q_OBJECT
private slots:
    void digitadoGuardadoETotal_data();
    void digitadoGuardadoETotal();
    void dialogoDosGanhosDeCapital_data();
    void dialogoDosGanhosDeCapital();
    void calculadoraRecusadaOndeNaoCabe_data();
    void calculadoraRecusadaOndeNaoCabe();
};

void TesteFichasIsentos::digitadoGuardadoETotal_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("guardado");
    // Each total is 86.500,00 carried over plus the typed amount. For example, 12.000,00 gives
    // 98.500,00, and the description row adds nothing.
    QTest::addColumn<QString>("total");  // with 86,500.00 carried over
    QTest::newRow("indenizações") << "edIndenizacao" << "12.000,00" << "12000.00" << "98.500,00";
    // "-3.000" loses its sign, so 3.000,00 is added to the total: 89.500,00.
    QTest::newRow("lucros, sinal recusado") << "edLucros" << "-3.000" << "3000.00" << "89.500,00";
    QTest::newRow("poupança, centavos") << "edPoupanca" << "412,3" << "412.30" << "86.912,30";
    QTest::newRow("dependentes") << "edDependentes" << "150" << "150.00" << "86.650,00";
    QTest::newRow("outros") << "edOutros" << "99,99" << "99.99" << "86.599,99";
    QTest::newRow("descrição de outros") << "edDescricaoOutros" << "BOLSA DE ESTUDOS" << "BOLSA DE ESTUDOS"
                                         << "86.500,00";
}

void TesteFichasIsentos::digitadoGuardadoETotal() {
    QFETCH(QString, controle);
    QFETCH(QString, digitado);
    QFETCH(QString, guardado);
    QFETCH(QString, total);
    JanelaFichas j(comTransportes);
    QVERIFY(j.janela->navegarPorTitulo(kNo));
    QCOMPARE(j.janela->tituloFicha(), QString::fromUtf8(kFicha));
    // Before anything is typed, the capital-gains line holds only what was carried over, and the
    // rural-activity label shows zero.
    QCOMPARE(texto(j, "edGanhosCapital"), QStringLiteral("86.500,00"));
    QCOMPARE(texto(j, "lbAtividadeRural"), QStringLiteral("0,00"));
    auto* campo = j.controle<QLineEdit>(controle.toLatin1().constData());
    j.digitar(campo, digitado);
    // Focus goes to edPensao only when the typed control is edPatrimonio itself, so the typed
    // field is always left.
    j.controle<QLineEdit>(controle == "edPatrimonio" ? "edPensao" : "edPatrimonio")->setFocus();
    QCOMPARE(texto(j, "lbTotal"), total);
    // The ficha is left for another one before the store is read.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    fachada().declaracoes().reiniciar();
    const RendIsentosNaoTributaveis& r = fachada().rendimentos().rendIsentos(j.id);
    // Each stored amount is written with two decimals and a point, to match the guardado column.
    const std::map<QString, QString> valores = {
        {"edIndenizacao", QString::number(r.isentoIndenizacao(), 'f', 2)},
        {"edLucros", QString::number(r.isentoLucros(), 'f', 2)},
        {"edPoupanca", QString::number(r.isentoPoupanca(), 'f', 2)},
        {"edDependentes", QString::number(r.rendDependentes(), 'f', 2)},
        {"edOutros", QString::number(r.isentoOutros(), 'f', 2)},
        {"edDescricaoOutros", QString::fromStdString(r.isentoDescricao())},
    };
    QCOMPARE(valores.at(controle), guardado);
    // None of these rows shows a message.
    QVERIFY(j.textos().isEmpty());
}

void TesteFichasIsentos::dialogoDosGanhosDeCapital_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    // The linha02 column is 86.500,00 plus the informados total. For example, 1.000 typed gives
    // 87.500,00, and -250,75 loses its sign and gives 86.750,75.
    QTest::addColumn<QString>("informados");    // the left column's total
    QTest::addColumn<QString>("linha02");       // the amount carried to the ficha
    QTest::addColumn<QString>("total");         // the ficha's total
    QTest::newRow("nada digitado") << "" << "" << "0,00" << "86.500,00" << "86.500,00";
    QTest::newRow("pequeno valor") << "edAvisoPequeno" << "1.000" << "1.000,00" << "87.500,00" << "87.500,00";
    QTest::newRow("moeda em espécie, sinal recusado") << "edAvisoMoeda" << "-250,75" << "250,75" << "86.750,75"
                                                      << "86.750,75";
}

void TesteFichasIsentos::dialogoDosGanhosDeCapital() {
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QString, informados);
    QFETCH(QString, linha02);
    QFETCH(QString, total);
    JanelaFichas j(comTransportes);
    QVERIFY(j.janela->navegarPorTitulo(kNo));
    j.janela->activateWindow();
    // The window is activated and waited on, so that the Tab below reaches the ficha and opens the
    // dialog.
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    QStringList vistos;
    // The handler runs on the modal dialog and collects six strings: the title, the focused field,
    // two labels, and then the two totals.
    teste_ui::quandoModal([&](QWidget& modal) {
        // The field that has the dialog's focus.
        vistos << modal.windowTitle() << modal.focusWidget()->objectName()
               << modal.findChild<QLabel*>(QStringLiteral("lbAvisoPequeno"))->text()
               << modal.findChild<QLabel*>(QStringLiteral("lbAvisoOutros"))->text();
        if (!campo.isEmpty()) {
            auto* edit = modal.findChild<QLineEdit*>(campo);
            // The field's text is selected so the typed text replaces it.
            edit->selectAll();
            QTest::keyClicks(edit, digitado);
            // Left as the user leaves it (the dialog may not be the active window here).
            Q_EMIT edit->editingFinished();
        }
        vistos << modal.findChild<QLabel*>(QStringLiteral("lbTotalInformados"))->text()
               << modal.findChild<QLabel*>(QStringLiteral("lbTotalLinha02"))->text();
        // Closing with OK carries linha02 to the ficha's line.
        modal.findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    });
    // Tab from the first amount enters the capital-gains line.
    j.controle<QLineEdit>("edIndenizacao")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // QTRY_COMPARE keeps processing events until the handler has collected all six strings.
    QTRY_COMPARE(vistos.size(), 6);
    QCOMPARE(vistos.mid(0, 4), (QStringList{QString::fromUtf8(TfrIsentosGanhosCapital::kTitulo), "edAvisoPequeno",
                                            "5.000,00", "1.500,00"}));
    QCOMPARE(vistos.mid(4), (QStringList{informados, linha02}));
    QCOMPARE(texto(j, "edGanhosCapital"), linha02);
    QCOMPARE(texto(j, "lbTotal"), total);
    // The user goes on past the line.
    QTRY_COMPARE(j.janela->focusWidget() ? j.janela->focusWidget()->objectName() : QString(), QStringLiteral("edLucros"));
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    fachada().declaracoes().reiniciar();
    // The amount stored from the dialog, formatted as the ficha shows it, must equal the dialog's
    // left-column total.
    QCOMPARE(TGUITools::textoValor(fachada().rendimentos().rendIsentos(j.id).totalAvisos()), informados);
}

void TesteFichasIsentos::calculadoraRecusadaOndeNaoCabe_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("aceita");
    // Of these rows, only edIndenizacao takes the calculator's value.
    QTest::newRow("indenizações") << "edIndenizacao" << true;
    QTest::newRow("ganhos de capital") << "edGanhosCapital" << false;
    QTest::newRow("dependentes") << "edDependentes" << false;
}

void TesteFichasIsentos::calculadoraRecusadaOndeNaoCabe() {
    QFETCH(QString, controle);
    QFETCH(bool, aceita);
    JanelaFichas j;
    QVERIFY(j.janela->navegarPorTitulo(kNo));
    auto* campo = j.controle<QLineEdit>(controle.toLatin1().constData());
    // The unique_ptr owns the payload. Qt drag and drop events do not take ownership of their mime
    // data.
    std::unique_ptr<QMimeData> dados(ReceptorCalculadora::criarDados(QStringLiteral("1.234,56")));
    const QPointF meio = QPointF(campo->rect().center());
    // A drag enter at the field's centre is sent directly. Whether the field accepted it is read
    // from the event afterwards.
    QDragEnterEvent entrada(meio.toPoint(), Qt::CopyAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(campo, &entrada);
    QCOMPARE(entrada.isAccepted(), aceita);
    // A refused field gets no drop.
    if (!aceita) return;
    QDropEvent soltura(meio, Qt::CopyAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(campo, &soltura);
    // This window has no carried-over amounts, so the dropped 1.234,56 alone makes the total.
    QCOMPARE(texto(j, "lbTotal"), QStringLiteral("1.234,56"));
}

int main(int argc, char** argv) {
    AplicacaoORVA aplicacao(argc, argv);
    TesteFichasIsentos teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichasIsentos.moc"
