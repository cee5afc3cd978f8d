// The fichas of other income and tax paid of the simplified model, holder's
// and dependents': each amount stored and saved as it is left, the carnê-leão
// equal to the tax withheld confirmed first, and the issues that open the
// ficha on their field.
#include <QLineEdit>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendPJ.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/fichas/TfmRendImpPago.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

// These are the titles the fichas show. Navigation uses the node labels from no() instead.
const char* const kTitular = "Demais Rendimentos e Imposto Pago do Titular";
const char* const kDependentes = "Demais Rendimentos e Imposto Pago dos Dependentes";

// A simplified return whose income from legal entities had this tax withheld.
JanelaFichas::Preparo comRetido(Beneficiario quem, double imposto) {
    // The closure captures quem and imposto by value. It adds one 10,000.00 income from a legal
    // entity with that tax withheld, marks it as the dependents' when quem is Dependentes, and
    // saves it.
    return [quem, imposto](IFachadaORVA& f, const IdDeclaracao& id) {
        auto item = std::make_unique<RendPJ>();
        item->setCgcCpf("11222333000181");
        item->setNomeFontePagadora("ALFA");
        item->setRendimento(10000.0);
        item->setImpostoRetidoFonte(imposto);
        item->setEhDependente(quem == Beneficiario::Dependentes);
        f.rendimentos().incluirRendPJ(id, std::move(item), quem);
        f.rendimentos().salvarRendPJ(id, quem);
    };
}

// Node label of the ficha for the holder or for the dependents.
const char* no(bool dependentes) { return dependentes ? "dos Dependentes" : "do Titular"; }

double lido(const IdDeclaracao& id, double (RendImpostoPago::*valor)() const) {
    fachada().declaracoes().reiniciar();
    // The store is reset, and then the given reader is called through the member-function pointer
    // on the return's RendImpostoPago.
    return (fachada().rendimentos().rendImpostoPago(id).*valor)();
}

}  // namespace

class TesteFichasRendImpPago : public QObject {
    Q_OBJECT
private slots:
    void valorDigitadoGuardado_data();
    void valorDigitadoGuardado();
    void carneLeaoIgualAoRetido_data();
    void carneLeaoIgualAoRetido();
};

using Leitor = double (RendImpostoPago::*)() const;
// Declaring the pointer-to-member type as a metatype lets it be a QTest data column.
Q_DECLARE_METATYPE(Leitor)

void TesteFichasRendImpPago::valorDigitadoGuardado_data() {
    QTest::addColumn<bool>("dependentes");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<Leitor>("ler");
    QTest::addColumn<double>("guardado");
    QTest::newRow("PF do titular") << false << "edRendTribPF" << "24.000,50" << &RendImpostoPago::rendTribPF << 24000.50;
    QTest::newRow("isentos do titular, sinal recusado")
        << false << "edRendIsentos" << "-3100" << &RendImpostoPago::rendIsentosNaoTributaveis << 3100.0;
    // "2000,456" is stored as 2000.45: only two decimals are kept.
    QTest::newRow("13º do titular") << false << "edDecimoTerceiro" << "2000,456"
                                    << &RendImpostoPago::decimoTerceiroTitular << 2000.45;
    QTest::newRow("exclusiva do titular") << false << "edRendTribExclusiva" << "150"
                                          << &RendImpostoPago::rendTribExclusiva << 150.0;
    QTest::newRow("PF dos dependentes") << true << "edRendTribPF" << "1.000" << &RendImpostoPago::rendTribPFDependentes
                                        << 1000.0;
    QTest::newRow("carnê-leão dos dependentes") << true << "edCarneLeao" << "75,10"
                                                << &RendImpostoPago::impComplementarDependentes << 75.10;
    QTest::newRow("13º dos dependentes") << true << "edDecimoTerceiro" << "880"
                                         << &RendImpostoPago::decimoTerceiroDependentes << 880.0;
}

void TesteFichasRendImpPago::valorDigitadoGuardado() {
    QFETCH(bool, dependentes);
    QFETCH(QString, controle);
    QFETCH(QString, digitado);
    QFETCH(Leitor, ler);
    QFETCH(double, guardado);
    // The window is built with no preparation.
    JanelaFichas j({}, false);
    QVERIFY(j.janela->navegarPorTitulo(QString::fromUtf8(no(dependentes))));
    QCOMPARE(j.janela->tituloFicha(), QString::fromUtf8(dependentes ? kDependentes : kTitular));
    auto* campo = j.controle<QLineEdit>(controle.toLatin1().constData());
    j.digitar(campo, digitado);
    // Focus goes to a field other than the typed one, so the typed field is left.
    j.controle<QLineEdit>(controle == "edCarneLeao" ? "edRendIsentos" : "edCarneLeao")->setFocus();
    // Saved at once, before the ficha is left.
    QCOMPARE(lido(j.id, ler), guardado);
    // The field then shows the stored value in the ficha's format, for example 2.000,45.
    QCOMPARE(campo->text(), TGUITools::textoValor(guardado));
    QVERIFY(j.textos().isEmpty());
}

void TesteFichasRendImpPago::carneLeaoIgualAoRetido_data() {
    QTest::addColumn<bool>("dependentes");
    QTest::addColumn<double>("retido");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("resposta");
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<double>("guardado");
    // 100,005 keeps two decimals as 100,00, which equals the 100.00 withheld, so the question is
    // asked. 100,01 differs and is stored without a question.
    QTest::newRow("100,005 com retido 100,00: pergunta, Sim") << false << 100.0 << "100,005" << true << true << 100.0;
    QTest::newRow("igual, Não: nada guardado") << false << 100.0 << "100" << false << true << 0.0;
    QTest::newRow("100,01: não pergunta") << false << 100.0 << "100,01" << true << false << 100.01;
    // With nothing withheld, 0 typed raises no question.
    QTest::newRow("sem imposto retido") << false << 0.0 << "0" << true << false << 0.0;
    QTest::newRow("dependentes, igual, Não") << true << 250.0 << "250,00" << false << true << 0.0;
    QTest::newRow("dependentes, diferente") << true << 250.0 << "249,99" << true << false << 249.99;
}

void TesteFichasRendImpPago::carneLeaoIgualAoRetido() {
    QFETCH(bool, dependentes);
    QFETCH(double, retido);
    QFETCH(QString, digitado);
    QFETCH(bool, resposta);
    QFETCH(bool, pergunta);
    QFETCH(double, guardado);
    const Beneficiario quem = dependentes ? Beneficiario::Dependentes : Beneficiario::Titular;
    JanelaFichas j(comRetido(quem, retido), false);
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    QVERIFY(j.janela->navegarPorTitulo(QString::fromUtf8(no(dependentes))));
    auto* carneLeao = j.controle<QLineEdit>("edCarneLeao");
    // The carnê-leão typed over a different stored value, so that "0" is a change too.
    j.digitar(carneLeao, QStringLiteral("1"));
    j.controle<QLineEdit>("edRendIsentos")->setFocus();
    // Messages from the setup are cleared, so textos() later holds only what the second entry
    // shows.
    j.ambiente.mensagens->limpar();
    const double antes = lido(j.id, dependentes ? &RendImpostoPago::impComplementarDependentes
                                                : &RendImpostoPago::impComplementar);
    QCOMPARE(antes, 1.0);

    // The answer is queued before the typing, for the question if it comes.
    j.ambiente.mensagens->enfileirar(resposta ? BotaoMsg::Sim : BotaoMsg::Nao);
    j.digitar(carneLeao, digitado);
    j.controle<QLineEdit>("edRendIsentos")->setFocus();
    const QString texto = QString::fromStdString(TMsgErro::formatar(TfmRendImpPago::kPerguntaCarneLeao));
    QCOMPARE(j.textos(), pergunta ? QStringList{texto} : QStringList{});
    // After "Não" the store keeps the earlier 1.0, whatever the guardado column says. Otherwise
    // the store holds guardado.
    const double esperado = pergunta && !resposta ? antes : guardado;
    QCOMPARE(lido(j.id, dependentes ? &RendImpostoPago::impComplementarDependentes : &RendImpostoPago::impComplementar),
             esperado);
    // "Não" takes the user back to the field.
    if (pergunta && !resposta) QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(carneLeao));
}

int main(int argc, char** argv) {
    // The application object is created before the test object, and qExec then runs every private
    // slot in order.
    AplicacaoORVA aplicacao(argc, argv);
    TesteFichasRendImpPago teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichasRendImpPago.moc"
