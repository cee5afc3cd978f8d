// The spouse's ficha: when it may be filled (spouse's CPF known, return not
// joint), the common-assets and model answers that enable the figures and
// switch their captions, the figures stored and the result refreshed, and the
// issues that open it on a field.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "DeclaracaoPreenchidaTXT.hpp"
#include "JanelaFichas.hpp"
#include "model/Conjuge.hpp"
#include "model/Declaracao.hpp"
#include "model/DeclaracaoSimplificada.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/fichas/TfmConjuge.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

// The ficha's title, used both to navigate to it and to confirm the window's title.
const QString kFicha = QStringLiteral("Informações do Cônjuge");
// The spouse's CPF the tests treat as valid. The "cpf inválido" row differs from it only in its
// last two digits.
constexpr const char* kCpfConjuge = "52998224725";

// Builds the setup JanelaFichas runs before the window opens, capturing the CPF by value. The
// figures 30000, 2000 and 1000 feed the result checked in respostasLegendasEResultado and the
// 3.000,00 shown under the complete model.
JanelaFichas::Preparo comConjuge(std::string cpf, TresValores conjunta, TresValores bensComuns = kNaoRespondido,
                                 TresValores simplificada = kNaoRespondido) {
    return [=](IFachadaORVA& f, const IdDeclaracao& id) {
        Conjuge& c = f.identificacao().conjuge(id);
        c.setCpf(cpf);
        c.setBensComunsInformados(bensComuns);
        c.setEhSimplificada(simplificada);
        c.setBaseCalculo(30000.0);
        c.setImpostoRetidoFonte(2000.0);
        c.setCarneLeao(1000.0);
        f.identificacao().salvarConjuge(id);
        f.declaracoes().recuperarDeclaracao(id).setDeclaracaoConjunta(conjunta);
        f.declaracoes().salvarDeclaracao(id);
    };
}

// The ficha's message constants are UTF-8 char strings.
QString texto(const char* t) { return QString::fromUtf8(t); }

// The figures the import takes from the spouse's own return, as the spouse's
// ficha keeps them.
struct FigurasConjuge {
    TresValores simplificada = kNaoRespondido;
    // Zero stays the expected carnê-leão for a complete return, since only the simplified branch
    // sets it.
    double base = 0, imposto = 0, carneLeao = 0, isentos = 0, exclusivos = 0;
};

// The spouse's own return, filled and kept in the same store, then this
// return with the spouse's CPF and no figures yet; the figures the import
// should bring are worked out from the spouse's return first.
JanelaFichas::Preparo comDeclaracaoDoConjuge(bool completa, FigurasConjuge& esperadas) {
    // esperadas is captured by reference and filled only when JanelaFichas runs the setup. The
    // caller reads it after constructing the window, so it must outlive that construction.
    return [completa, &esperadas](IFachadaORVA& f, const IdDeclaracao& id) {
        const auto idConjuge = teste::novaDeclaracao(f, kCpfConjuge, "JOAO DA SILVA", completa);
        teste::preencherDeclaracao(f, *idConjuge, {.completa = completa});
        // The facade is reset before the spouse's return is read, so the expected figures come
        // from what was stored.
        f.declaracoes().reiniciar();
        const Declaracao& d = f.declaracoes().recuperarDeclaracao(*idConjuge);
        esperadas.base = d.baseCalculo();
        esperadas.isentos = d.totalIsentos();
        esperadas.exclusivos = d.totalTributacaoExclusiva();
        // The kind of return decides the tax figure: a simplified return gives the tax withheld
        // plus its carnê-leão, and a complete one gives its total tax paid.
        if (const auto* s = dynamic_cast<const DeclaracaoSimplificada*>(&d)) {
            esperadas.simplificada = kSim;
            esperadas.imposto = s->totalImpostoRetido();
            esperadas.carneLeao = s->carneLeaoEComplementar();
        } else {
            esperadas.simplificada = kNao;
            esperadas.imposto = d.totalImpostoPago();
        }
        // This return gets only the spouse's CPF and "not joint", leaving every figure for the
        // import to bring.
        f.declaracoes().reiniciar();
        Conjuge& c = f.identificacao().conjuge(id);
        c.setCpf(kCpfConjuge);
        f.identificacao().salvarConjuge(id);
        f.declaracoes().recuperarDeclaracao(id).setDeclaracaoConjunta(kNao);
        f.declaracoes().salvarDeclaracao(id);
    };
}

}  // namespace

class TesteFichaConjuge : public QObject {
    Q_OBJECT
private slots:
    void quandoPodeSerPreenchida_data();
    void quandoPodeSerPreenchida();
    void respostasLegendasEResultado();
    void importaDaDeclaracaoDoConjuge_data();
    void importaDaDeclaracaoDoConjuge();
};

void TesteFichaConjuge::quandoPodeSerPreenchida_data() {
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<int>("conjunta");
    QTest::addColumn<QStringList>("mensagens");
    // habilitada is whether the common-assets question can be answered, the first control the
    // ficha enables.
    QTest::addColumn<bool>("habilitada");
    const QString antes = texto(TfmConjuge::kPreencherAntes);
    QTest::newRow("sem cpf do cônjuge") << QString() << int(kNao) << QStringList{antes} << false;
    QTest::newRow("cpf inválido") << QStringLiteral("52998224700") << int(kNao) << QStringList{antes} << false;
    QTest::newRow("conjunta sem resposta") << texto(kCpfConjuge) << int(kNaoRespondido) << QStringList{antes} << false;
    // A joint return shows two messages, and the ficha stays disabled even with a valid CPF.
    QTest::newRow("em conjunto") << texto(kCpfConjuge) << int(kSim)
                                 << QStringList{texto(TfmConjuge::kSoBensComuns), texto(TfmConjuge::kEmConjunto)}
                                 << false;
    // Only a valid spouse's CPF on a return answered "not joint" leaves the ficha open to filling,
    // with no messages.
    QTest::newRow("em separado") << texto(kCpfConjuge) << int(kNao) << QStringList{} << true;
}

void TesteFichaConjuge::quandoPodeSerPreenchida() {
    QFETCH(QString, cpf);
    QFETCH(int, conjunta);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, habilitada);
    JanelaFichas j(comConjuge(cpf.toStdString(), static_cast<TresValores>(conjunta)));
    QVERIFY(j.janela->navegarPorTitulo(kFicha));
    QCOMPARE(j.janela->tituloFicha(), kFicha);
    QStringList esperadas;
    // Shown as they are, each closed with its full stop.
    for (QString m : mensagens) esperadas << (m.endsWith(QLatin1Char('.')) ? m : m + QLatin1Char('.'));
    QCOMPARE(j.textos(), esperadas);
    QCOMPARE(j.controle<QRadioButton>("rbSimBensComuns")->isEnabled(), habilitada);
}

void TesteFichaConjuge::respostasLegendasEResultado() {
    JanelaFichas j(comConjuge(kCpfConjuge, kNao));
    QVERIFY(j.janela->navegarPorTitulo(kFicha));
    auto* modeloSim = j.controle<QRadioButton>("rbSimSimplificada");
    auto* base = j.controle<QLineEdit>("edBaseCalculoConjuge");
    auto* imposto = j.controle<QLineEdit>("edImpostoConjuge");
    auto* carneLeao = j.controle<QLineEdit>("edCarneLeaoConjuge");
    // The caption beside a figure.
    const auto legenda = [&j](QWidget* w) {
        for (const QLabel* l : j.janela->frameAtual()->findChildren<QLabel*>()) {
            if (l->buddy() == w) return l->text();
        }
        return QString();
    };
    // Nothing but the common-assets question until it is answered "Sim".
    QVERIFY(!modeloSim->isEnabled());
    QVERIFY(!base->isEnabled());
    // "Não" to common assets shows kSemBensComuns and leaves the model question and the result
    // disabled.
    j.controle<QRadioButton>("rbNaoBensComuns")->click();
    QCOMPARE(j.textos(), QStringList{texto(TfmConjuge::kSemBensComuns)});
    QVERIFY(!modeloSim->isEnabled());
    QVERIFY(!j.controle<QLabel>("lbResultadoConjuge")->isEnabled());
    j.controle<QRadioButton>("rbSimBensComuns")->click();
    QVERIFY(modeloSim->isEnabled());
    QVERIFY(!base->isEnabled());

    // The simplified model: five figures under its captions.
    modeloSim->click();
    QVERIFY(base->isEnabled());
    QVERIFY(carneLeao->isVisibleTo(j.janela->frameAtual()));
    QCOMPARE(legenda(base), QStringLiteral("Base de Cálculo do Imposto Devido"));
    QCOMPARE(legenda(imposto), QStringLiteral("Imposto Retido na Fonte"));
    QCOMPARE(imposto->text(), QStringLiteral("2.000,00"));
    QVERIFY(imposto->accessibleName().contains(QStringLiteral("Imposto Retido na Fonte")));
    j.digitar(j.controle<QLineEdit>("edIsentosConjuge"), QStringLiteral("500"));
    // The figure is typed as -700, but it is added as 700 in the result and stored as 700.
    j.digitar(j.controle<QLineEdit>("edExclusivosConjuge"), QStringLiteral("-700"));
    // Moves the focus away from the last field typed into, so the result shown includes it.
    base->setFocus();
    // 30.000 − (2.000 + 1.000) + 500 + 700
    QCOMPARE(j.controle<QLabel>("lbResultadoConjuge")->text(), QStringLiteral("28.200,00"));

    // The complete model: the tax paid as a whole, no carnê-leão field.
    j.controle<QRadioButton>("rbNaoSimplificada")->click();
    QVERIFY(!carneLeao->isVisibleTo(j.janela->frameAtual()));
    QCOMPARE(legenda(base), QStringLiteral("Base de Cálculo"));
    QCOMPARE(legenda(imposto), QStringLiteral("Total do Imposto Pago"));
    QCOMPARE(imposto->text(), QStringLiteral("3.000,00"));
    QVERIFY(imposto->accessibleName().contains(QStringLiteral("Total do Imposto Pago")));

    // Leaving for another ficha stores this one. After the reset, the stored record keeps the
    // result 28200 worked out earlier, even though the model was then switched.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Espólio")));
    fachada().declaracoes().reiniciar();
    const Conjuge& c = fachada().identificacao().conjuge(j.id);
    QCOMPARE(c.bensComunsInformados(), kSim);
    QCOMPARE(c.ehSimplificada(), kNao);
    QCOMPARE(c.rendIsentos(), 500.0);
    QCOMPARE(c.rendTribExclusiva(), 700.0);
    QCOMPARE(c.resultado(), 28200.0);
}

void TesteFichaConjuge::importaDaDeclaracaoDoConjuge_data() {
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("importar");
    QTest::newRow("completa importada") << true << true;
    QTest::newRow("simplificada importada") << false << true;
    QTest::newRow("importação recusada") << true << false;
}

void TesteFichaConjuge::importaDaDeclaracaoDoConjuge() {
    QFETCH(bool, completa);
    QFETCH(bool, importar);
    FigurasConjuge esperadas;
    JanelaFichas j(comDeclaracaoDoConjuge(completa, esperadas));
    QVERIFY(esperadas.base > 0.0);
    QVERIFY(esperadas.imposto > 0.0);
    QVERIFY(j.janela->navegarPorTitulo(kFicha));
    // "Não" refuses the import question. When nothing is queued the service's default answer is
    // taken, and the rows expect that answer to import.
    if (!importar) j.ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    j.controle<QRadioButton>("rbSimBensComuns")->click();
    QCOMPARE(j.textos(), QStringList{texto(TfmConjuge::kPerguntaImportar)});
    const auto mostrado = [&j](const char* controle) { return j.controle<QLineEdit>(controle)->text(); };
    // Formats the way the fields do, for example 12345.67 becomes "12.345,67".
    const auto valor = [](double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); };
    if (!importar) {
        // The figures are left to be typed, under the complete model's captions.
        QCOMPARE(mostrado("edBaseCalculoConjuge"), QStringLiteral("0,00"));
        QVERIFY(!j.controle<QLineEdit>("edCarneLeaoConjuge")->isVisibleTo(j.janela->frameAtual()));
        QVERIFY(!j.controle<QRadioButton>("rbSimSimplificada")->isChecked());
        QVERIFY(!j.controle<QRadioButton>("rbNaoSimplificada")->isChecked());
        // ... and can be typed: stored and saved as they are left.
        QVERIFY(j.controle<QLineEdit>("edBaseCalculoConjuge")->isEnabled());
        QCOMPARE(j.digitarESair(QStringLiteral("edBaseCalculoConjuge"), QStringLiteral("12345,67")),
                 QStringLiteral("12.345,67"));
        fachada().declaracoes().reiniciar();
        QCOMPARE(fachada().identificacao().conjuge(j.id).baseCalculo(), 12345.67);
        return;
    }
    // The imported model answer follows the kind of the spouse's own return.
    QCOMPARE(j.controle<QRadioButton>("rbSimSimplificada")->isChecked(), !completa);
    QCOMPARE(j.controle<QRadioButton>("rbNaoSimplificada")->isChecked(), completa);
    QVERIFY(j.controle<QLineEdit>("edBaseCalculoConjuge")->isEnabled());
    QCOMPARE(mostrado("edBaseCalculoConjuge"), valor(esperadas.base));
    // A complete return's whole tax paid; a simplified one's tax withheld.
    QCOMPARE(mostrado("edImpostoConjuge"), valor(esperadas.imposto));
    QCOMPARE(mostrado("edIsentosConjuge"), valor(esperadas.isentos));
    QCOMPARE(mostrado("edExclusivosConjuge"), valor(esperadas.exclusivos));
    if (!completa) QCOMPARE(mostrado("edCarneLeaoConjuge"), valor(esperadas.carneLeao));

    // Leaving the ficha stores it, and the reset makes the checks below read the saved record.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Espólio")));
    fachada().declaracoes().reiniciar();
    const Conjuge& c = fachada().identificacao().conjuge(j.id);
    QCOMPARE(c.bensComunsInformados(), kSim);
    QCOMPARE(c.ehSimplificada(), esperadas.simplificada);
    QCOMPARE(c.baseCalculo(), esperadas.base);
    QCOMPARE(c.impostoRetidoFonte(), esperadas.imposto);
    QCOMPARE(c.carneLeao(), esperadas.carneLeao);
    QCOMPARE(c.rendIsentos(), esperadas.isentos);
    QCOMPARE(c.rendTribExclusiva(), esperadas.exclusivos);
    // This return is the one the window still has open.
    QCOMPARE(fachada().declaracoes().recuperarDeclaracao(j.id).id().cpf(), j.id.cpf());
}

// The application object is built before the tests run, and every window and dialog the tests open
// depends on it.
int main(int argc, char** argv) {
    AplicacaoORVA aplicacao(argc, argv);
    TesteFichaConjuge teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichaConjuge.moc"
