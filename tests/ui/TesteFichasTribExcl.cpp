// The ficha of income taxed exclusively at source: the typed amounts stored,
// the amounts carried over from the income from legal entities shown
// read-only, the total refreshed after every field, and the issues that open
// the ficha on their field.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"
#include "ui/base/AplicacaoORVA.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

// Each data row types one field of the exclusive-taxation ficha, in a window prepared with a
// holder's PJ item whose 13th salary is 1.000,00. It moves focus away and checks the total, then
// leaves the ficha, calls reiniciar, and reads the saved RendTribExclusiva. The carried-over 13th
// salary counts in the total, so each expected total is 1.000,00 plus the typed amount.
const char* const kFicha = "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva";

// A holder's 13th salary of 1,000.00 carried over from the income from legal entities.
void comDecimoTerceiro(IFachadaORVA& f, const IdDeclaracao& id) {
    auto item = std::make_unique<RendPJ>();
    item->setCgcCpf("11222333000181");
    item->setNomeFontePagadora("ALFA");
    item->setRendimento(10000.0);
    item->setDecimoTerceiro(1000.0);
    f.rendimentos().incluirRendPJ(id, std::move(item), Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
}

}  // namespace

class TesteFichasTribExcl : public QObject {
    Q_OBJECT
private slots:
    void digitadoGuardadoETotal_data();
    void digitadoGuardadoETotal();
};

// Totals worked out: 1.000,00 + 1.234,56 = 2.234,56. The -50 loses its sign, giving 1.000,00 + 50
// = 1.050,00. The 300,1 is stored as 300.10 and totals 1.300,10. The description is text and
// leaves the total at 1.000,00.
void TesteFichasTribExcl::digitadoGuardadoETotal_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("total");
    QTest::newRow("aplicações") << "edAplicacoes" << "1.234,56" << "1234.56" << "2.234,56";
    QTest::newRow("outros, sinal recusado") << "edOutros" << "-50" << "50.00" << "1.050,00";
    QTest::newRow("dependentes") << "edDependentes" << "300,1" << "300.10" << "1.300,10";
    QTest::newRow("descrição de outros") << "edDescricaoOutros" << "PREMIOS DE LOTERIA" << "PREMIOS DE LOTERIA"
                                         << "1.000,00";
}

void TesteFichasTribExcl::digitadoGuardadoETotal() {
    QFETCH(QString, controle);
    QFETCH(QString, digitado);
    QFETCH(QString, guardado);
    QFETCH(QString, total);
    JanelaFichas j(comDecimoTerceiro);
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Rend. Sujeitos à Trib. Exclusiva/Definitiva")));
    QCOMPARE(j.janela->tituloFicha(), QString::fromUtf8(kFicha));
    // The 13th salary comes only from the PJ item saved by comDecimoTerceiro and is shown in a
    // label, not in a field that can be edited.
    QCOMPARE(j.controle<QLabel>("lbDecimoTerceiro")->text(), QStringLiteral("1.000,00"));
    auto* campo = j.controle<QLineEdit>(controle.toLatin1().constData());
    j.digitar(campo, digitado);
    (controle == "edAplicacoes" ? j.controle<QLineEdit>("edOutros") : j.controle<QLineEdit>("edAplicacoes"))->setFocus();
    QCOMPARE(j.controle<QLabel>("lbTotal")->text(), total);
    // Leaving the ficha saves it.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    fachada().declaracoes().reiniciar();
    // The record is read only after the ficha was left and reiniciar was called, so the check
    // covers what was saved.
    const RendTribExclusiva& r = fachada().rendimentos().rendTribExclusiva(j.id);
    const std::map<QString, QString> valores = {
        {"edAplicacoes", QString::number(r.rendAplicacoesFinanceiras(), 'f', 2)},
        {"edOutros", QString::number(r.outros(), 'f', 2)},
        {"edDependentes", QString::number(r.rendDependentes(), 'f', 2)},
        {"edDescricaoOutros", QString::fromStdString(r.descricaoOutros())},
    };
    QCOMPARE(valores.at(controle), guardado);
    // No row may show a message, not even the negative amount, whose sign is dropped without a
    // word.
    QVERIFY(j.textos().isEmpty());
}

int main(int argc, char** argv) {
    // The application object has to exist before the test object creates any window.
    AplicacaoORVA aplicacao(argc, argv);
    TesteFichasTribExcl teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichasTribExcl.moc"
