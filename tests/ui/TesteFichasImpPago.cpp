// The ficha of tax paid of the complete model: the two amounts stored in the
// return, the dialog of the legal limit when the tax paid abroad exceeds it
// (the typed value kept all the same), and the issues that open the ficha on
// their field.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/fichas/TfmImpPago.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

class TesteFichasImpPago : public QObject {
    Q_OBJECT
private slots:
    void digitadoGuardadoELimite_data();
    void digitadoGuardadoELimite();
};

void TesteFichasImpPago::digitadoGuardadoELimite_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<double>("complementar");
    QTest::addColumn<double>("exterior");
    QTest::addColumn<QString>("limite");  // the dialog's difference; empty when no dialog
    QTest::newRow("complementar") << "edImpostoComplementar" << "1.500,25" << 1500.25 << 0.0 << "";
    QTest::newRow("complementar, sinal recusado") << "edImpostoComplementar" << "-80" << 80.0 << 0.0 << "";
    // With no income from abroad the limit is 0: any tax paid abroad exceeds it.
    QTest::newRow("exterior acima do limite") << "edImpostoExterior" << "300" << 0.0 << 300.0 << "0,00";
    QTest::newRow("exterior zero") << "edImpostoExterior" << "0" << 0.0 << 0.0 << "";
}

void TesteFichasImpPago::digitadoGuardadoELimite() {
    QFETCH(QString, controle);
    QFETCH(QString, digitado);
    QFETCH(double, complementar);
    QFETCH(double, exterior);
    QFETCH(QString, limite);
    JanelaFichas j;
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Imposto Pago")));
    QCOMPARE(j.controle<QLabel>("lbAjudaComplementar")->text(), QString::fromUtf8(TfmImpPago::kAjudaComplementar));
    QString titulo;
    QString diferenca;
    // The limit dialog, when it comes, is read and closed with its one button.
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo || !dialogo->isVisible()) return;
        titulo = dialogo->windowTitle();
        diferenca = dialogo->findChild<QLabel*>(QStringLiteral("lbLimite"))->text();
        dialogo->findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    });
    vigia.start();
    auto* campo = j.controle<QLineEdit>(controle.toLatin1().constData());
    // A stored value first, so that "0" is a change too.
    campo->setText(QStringLiteral("1"));
    campo->setModified(true);
    j.digitar(campo, digitado);
    (controle == "edImpostoExterior" ? j.controle<QLineEdit>("edImpostoComplementar")
                                     : j.controle<QLineEdit>("edImpostoExterior"))
        ->setFocus();
    QCOMPARE(diferenca, limite);
    QCOMPARE(titulo, limite.isEmpty() ? QString() : QStringLiteral("Limite de imposto pago no exterior"));
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    fachada().declaracoes().reiniciar();
    const auto& d = dynamic_cast<DeclaracaoCompleta&>(fachada().declaracoes().recuperarDeclaracao(j.id));
    QCOMPARE(d.impostoComplementar(), complementar);
    QCOMPARE(d.impostoPagoExteriorInformado(), exterior);
}

int main(int argc, char** argv) {
    AplicacaoORVA aplicacao(argc, argv);
    TesteFichasImpPago teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichasImpPago.moc"
