// The fichas of taxable income from legal entities, of the holder and of the
// dependents: what a typed text stores or says, the list's navigation and
// delete, the question on tax withheld without income, the issues that open
// the ficha on their field, and the simplified model's fields.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendPJ.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/fichas/TFMRendPJ.hpp"
#include "ui/fichas/TFMRendPjDependentes.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

// These tests cover the two PJ income fichas. Each test prepares the model through a JanelaFichas
// callback, opens the ficha by its navigation title, and acts on named controls or on the ficha's
// navigator. It then leaves, calls reiniciar on the declarations, and reads the saved RendPJ items
// back. Answers to questions are queued on j.ambiente.mensagens before the action that asks them,
// and j.textos() lists every message shown. Once answered Sim, the question about tax withheld
// without income is not asked again, so init clears that before every test.
const char* const kTitular = "Rendimentos Tributáveis Recebidos de PJ pelo Titular";
const char* const kDependentes = "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes";

// One payer for comFontes: the identifier as digits only, the name, and the income and tax
// withheld to be stored on the item.
struct FonteInicial {
    const char* cnpj;
    const char* nome;
    double rendimento;
    double imposto;
};

// The holder's list with these payers.
JanelaFichas::Preparo comFontes(std::initializer_list<FonteInicial> fontes) {
    // The list is copied into a vector that the lambda captures by value. An initializer_list's
    // backing array ends with the full-expression that built it, so capturing fontes itself would
    // leave the lambda pointing at storage that no longer exists.
    std::vector<FonteInicial> lista(fontes);
    return [lista](IFachadaORVA& f, const IdDeclaracao& id) {
        for (const FonteInicial& fonte : lista) {
            auto item = std::make_unique<RendPJ>();
            item->setCgcCpf(fonte.cnpj);
            item->setNomeFontePagadora(fonte.nome);
            item->setRendimento(fonte.rendimento);
            item->setImpostoRetidoFonte(fonte.imposto);
            // Each item is handed to the facade for the holder's list, and the list is saved once
            // after every item has been added.
            f.rendimentos().incluirRendPJ(id, std::move(item), Beneficiario::Titular);
        }
        f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
    };
}

// dynamic_cast to a reference throws std::bad_cast if the current frame is not a TFMRendPJ, so a
// navigation that lands on another ficha ends the test here.
TFMRendPJ& fichaPJ(const JanelaFichas& j) { return dynamic_cast<TFMRendPJ&>(*j.janela->frameAtual()); }

// Calls reiniciar before listing so that the item comes from the saved list, not from the window.
// The caller has to check the result for null.
RendPJ* primeiro(const IdDeclaracao& id, Beneficiario lista) {
    fachada().declaracoes().reiniciar();
    return fachada().rendimentos().listarRendPJ(id, lista)->primeiro();
}

}  // namespace

class TesteFichasRendPJ : public QObject {
    Q_OBJECT
private slots:
    // esquecerConfirmacaoRetido is static. A Sim to the withheld-tax question stays in effect
    // across windows, so without this reset whether the question appears would depend on which
    // test ran before.
    void init() { TFMRendPJ::esquecerConfirmacaoRetido(); }
    void digitadoGuardaOuAvisa_data();
    void digitadoGuardaOuAvisa();
    void navegacaoEExclusao();
    void perguntaDoRetidoSemRendimento();
    void perguntaDoRetidoAoFecharGravarOuSair_data();
    void perguntaDoRetidoAoFecharGravarOuSair();
    void modeloSimplificadoSemPrevidencia();
};

// mostrado is the field's text after focus leaves it. guardado is the saved value as text: amounts
// with two decimals and a dot, identifiers as digits only. An invalid identifier keeps its typed
// form, with no marks added, and is still saved. For example, -1500,555 loses its sign and keeps
// two decimals, shown as 1.500,55 and stored as 1500.55.
void TesteFichasRendPJ::digitadoGuardaOuAvisa_data() {
    QTest::addColumn<QString>("ficha");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mostrado");  // after the user left the field
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("mensagem");
    const auto linha = [](const char* nome, const char* ficha, const char* controle, const char* digitado,
                          const char* mostrado, const char* guardado, const char* mensagem = "") {
        QTest::newRow(nome) << QString::fromUtf8(ficha) << controle << QString::fromUtf8(digitado)
                            << QString::fromUtf8(mostrado) << QString::fromUtf8(guardado) << QString::fromUtf8(mensagem);
    };
    linha("cnpj com marcas ao sair", kTitular, "edCnpjCpfFonte", "11222333000181", "11.222.333/0001-81",
          "11222333000181");
    linha("cpf da fonte", kTitular, "edCnpjCpfFonte", "529.982.247-25", "529.982.247-25", "52998224725");
    linha("cnpj inválido fica digitado", kTitular, "edCnpjCpfFonte", "11222333000100", "11222333000100",
          "11222333000100", "Número de inscrição no CNPJ/CPF inválido.");
    // Leading and trailing spaces are trimmed before the name is shown and saved.
    linha("nome", kTitular, "edNomeFonte", "  METALURGICA SAO JOSE LTDA ", "METALURGICA SAO JOSE LTDA",
          "METALURGICA SAO JOSE LTDA");
    linha("rendimento", kTitular, "edRendimento", "12.696,01", "12.696,01", "12696.01");
    linha("sinal ignorado e arredondado", kTitular, "edImpostoRetido", "-1500,555", "1.500,55", "1500.55");
    linha("previdência", kTitular, "edPrevidencia", "1320", "1.320,00", "1320.00");
    linha("décimo terceiro", kTitular, "edDecimoTerceiro", "980,4", "980,40", "980.40");
    linha("cpf do dependente", kDependentes, "edCpfDependente", "52998224725", "529.982.247-25", "52998224725");
    linha("cpf do dependente inválido", kDependentes, "edCpfDependente", "52998224700", "52998224700",
          "52998224700", "Número de inscrição no CPF inválido.");
}

void TesteFichasRendPJ::digitadoGuardaOuAvisa() {
    QFETCH(QString, ficha);
    QFETCH(QString, controle);
    QFETCH(QString, digitado);
    QFETCH(QString, mostrado);
    QFETCH(QString, guardado);
    QFETCH(QString, mensagem);
    JanelaFichas j;
    // The dependents' ficha is recognised by its title, and the same flag is later checked against
    // ehDependente on the saved item.
    const bool dependentes = ficha == QString::fromUtf8(kDependentes);
    j.janela->navegarPorTitulo(dependentes ? QStringLiteral("pelos Dependentes") : QStringLiteral("pelo Titular"));
    // Both groups have a "pelo Titular": the PJ one is the first.
    QCOMPARE(j.janela->frameAtual()->nome(), ficha);
    // The control name comes from the data row, so a row naming a control the ficha lacks fails at
    // the QVERIFY below.
    auto* campo = j.controle<QLineEdit>(controle.toLatin1().constData());
    QVERIFY(campo);
    j.digitar(campo, digitado);
    // Leaving the field stores it.
    auto* nome = j.controle<QLineEdit>("edNomeFonte");
    (campo == nome ? j.controle<QLineEdit>("edRendimento") : nome)->setFocus();
    QCOMPARE(campo->text(), mostrado);
    QCOMPARE(j.textos(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    // Leaving the ficha saves it.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    const RendPJ* r = primeiro(j.id, dependentes ? Beneficiario::Dependentes : Beneficiario::Titular);
    QVERIFY(r);
    // Each control name maps to its saved field in the same text form as guardado; at() throws if
    // a row names a control missing from this map.
    const std::map<QString, QString> valores = {
        {"edCnpjCpfFonte", QString::fromStdString(r->cgcCpf())},
        {"edNomeFonte", QString::fromStdString(r->nomeFontePagadora())},
        {"edRendimento", QString::number(r->rendimento(), 'f', 2)},
        {"edImpostoRetido", QString::number(r->impostoRetidoFonte(), 'f', 2)},
        {"edPrevidencia", QString::number(r->previdenciaOficial(), 'f', 2)},
        {"edDecimoTerceiro", QString::number(r->decimoTerceiro(), 'f', 2)},
        {"edCpfDependente", QString::fromStdString(r->cpfBeneficiario())},
    };
    QCOMPARE(valores.at(controle), guardado);
    QCOMPARE(r->ehDependente(), dependentes);
}

void TesteFichasRendPJ::navegacaoEExclusao() {
    JanelaFichas j(comFontes({{"11222333000181", "ALFA", 1000.0, 10.0},
                              {"52998224725", "BETA", 2000.0, 20.0},
                              {"11444777000161", "GAMA", 3000.0, 30.0}}));
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("pelo Titular")));
    TFMRendPJ& f = fichaPJ(j);
    QCOMPARE(f.quantidade(), 3);
    QCOMPARE(j.controle<QLabel>("lbNumeroRendimento")->text(), QStringLiteral("Dados da Fonte Pagadora n° 1"));
    // The identifier is typed without its marks and shown with them.
    auto* cnpj = j.controle<QLineEdit>("edCnpjCpfFonte");
    cnpj->setFocus();
    QCOMPARE(cnpj->text(), QStringLiteral("11222333000181"));
    j.controle<QLineEdit>("edNomeFonte")->setFocus();
    QCOMPARE(cnpj->text(), QStringLiteral("11.222.333/0001-81"));
    // Incomes of 1000, 2000 and 3000 with taxes of 10, 20 and 30 give totals of 6.000,00 and
    // 60,00.
    QCOMPARE(j.controle<QLabel>("lbTotalRendimento")->text(), QStringLiteral("6.000,00"));
    QCOMPARE(j.controle<QLabel>("lbTotalImposto")->text(), QStringLiteral("60,00"));

    // A value typed refreshes the list's totals.
    j.digitar(j.controle<QLineEdit>("edRendimento"), QStringLiteral("1500"));
    j.controle<QLineEdit>("edNomeFonte")->setFocus();
    // Replacing ALFA's 1000 with 1500 raises the total by 500, to 6.500,00.
    QCOMPARE(j.controle<QLabel>("lbTotalRendimento")->text(), QStringLiteral("6.500,00"));

    f.navegador()->clicar(TORVANavigator::nbNext);
    QCOMPARE(f.numeroAtual(), 2);
    QCOMPARE(j.controle<QLineEdit>("edNomeFonte")->text(), QStringLiteral("BETA"));
    f.navegador()->clicar(TORVANavigator::nbLast);
    QCOMPARE(f.numeroAtual(), 3);
    // A new item left untouched goes when the user moves back.
    f.navegador()->clicar(TORVANavigator::nbInsert);
    QCOMPARE(f.quantidade(), 4);
    QVERIFY(f.itemNovo());
    QCOMPARE(j.controle<QLineEdit>("edCnpjCpfFonte")->text(), QString());
    f.navegador()->clicar(TORVANavigator::nbFirst);
    QCOMPARE(f.quantidade(), 3);
    QCOMPARE(f.numeroAtual(), 1);

    // Delete asks; "Não" keeps the item; the last item's delete shows the one before.
    j.ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    f.excluirItem();
    QCOMPARE(f.quantidade(), 3);
    QCOMPARE(j.textos().back(), QStringLiteral("Deseja excluir este rendimento?"));
    f.ultimoItem();
    f.excluirItem();
    // Deleting GAMA, the last item, leaves ALFA (now 1500) and BETA (2000), so BETA, number 2, is
    // shown and the total is 3.500,00.
    QCOMPARE(f.quantidade(), 2);
    QCOMPARE(f.numeroAtual(), 2);
    QCOMPARE(j.controle<QLineEdit>("edNomeFonte")->text(), QStringLiteral("BETA"));
    QCOMPARE(j.controle<QLabel>("lbTotalRendimento")->text(), QStringLiteral("3.500,00"));
    fachada().declaracoes().reiniciar();
    QCOMPARE(fachada().rendimentos().listarRendPJ(j.id, Beneficiario::Titular)->contar(), 2);
    // The saved first item carries the 1500 typed earlier, so that edit was saved together with
    // the delete.
    QCOMPARE(fachada().rendimentos().listarRendPJ(j.id, Beneficiario::Titular)->primeiro()->rendimento(),
             1500.0);

    // Emptied, the list starts a new item; left untouched, it is not kept.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("pelo Titular")));
    fichaPJ(j).excluirItem();
    fichaPJ(j).excluirItem();
    // After both remaining items are deleted, the ficha shows one new, empty item, and it is not
    // saved: the count read back is 0.
    QCOMPARE(fichaPJ(j).quantidade(), 1);
    QVERIFY(fichaPJ(j).itemNovo());
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    fachada().declaracoes().reiniciar();
    QCOMPARE(fachada().rendimentos().listarRendPJ(j.id, Beneficiario::Titular)->contar(), 0);
}

void TesteFichasRendPJ::perguntaDoRetidoSemRendimento() {
    // ALFA and GAMA have tax withheld but no income, while BETA has income. The question is
    // therefore due when leaving items 1 and 3, never item 2.
    JanelaFichas j(comFontes({{"11222333000181", "ALFA", 0.0, 10.0},
                              {"52998224725", "BETA", 2000.0, 20.0},
                              {"11444777000161", "GAMA", 0.0, 30.0}}));
    const QString pergunta = QString::fromUtf8(TFMRendPJ::kPerguntaRetido);
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("pelo Titular")));
    TFMRendPJ& f = fichaPJ(j);
    // limpar is called so that j.textos() below holds only the withheld-tax questions asked from
    // here on.
    j.ambiente.mensagens->limpar();

    // "Não" to leaving the item: the user stays, on the taxable income.
    j.ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    f.proximoItem();
    QCOMPARE(f.numeroAtual(), 1);
    QCOMPARE(j.textos(), QStringList{pergunta});
    QCOMPARE(f.primeiroControle(), j.controle<QWidget>("edRendimento"));
    // "Não" to leaving the ficha: the window stays on it.
    j.ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    QCOMPARE(j.janela->tituloFicha(), QString::fromUtf8(kTitular));
    QCOMPARE(j.textos().size(), 2);
    // An item with income is left without a word.
    f.navegador()->clicar(TORVANavigator::nbNext);  // "Sim" by default
    QCOMPARE(f.numeroAtual(), 2);
    // The third message is the question on leaving ALFA, answered Sim because the queue is empty.
    QCOMPARE(j.textos().size(), 3);
    f.proximoItem();
    QCOMPARE(j.textos().size(), 3);
    // After a "Sim" the question is not asked again in this run.
    QCOMPARE(f.numeroAtual(), 3);
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Dependentes"));
    QCOMPARE(j.textos().size(), 3);
}

// Closing the return, writing it (which closes it) or leaving the program
// leaves the ficha too: the question is asked, and "Não" keeps the return open
// on the item.
void TesteFichasRendPJ::perguntaDoRetidoAoFecharGravarOuSair_data() {
    // perguntasAntes counts the window's own questions that come before the withheld-tax one:
    // writing for delivery and leaving each ask one, closing asks none. The withheld-tax question
    // is therefore message number perguntasAntes + 1.
    QTest::addColumn<QString>("comando");
    QTest::addColumn<int>("perguntasAntes");  // "Sim" to the window's own question first
    QTest::newRow("fechar") << QStringLiteral("acFechar") << 0;
    QTest::newRow("gravar para entrega") << QStringLiteral("acGravarEntrega") << 1;
    QTest::newRow("sair do programa") << QStringLiteral("acSair") << 1;
}

void TesteFichasRendPJ::perguntaDoRetidoAoFecharGravarOuSair() {
    QFETCH(QString, comando);
    QFETCH(int, perguntasAntes);
    JanelaFichas j(comFontes({{"11222333000181", "ALFA", 0.0, 10.0}}));
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("pelo Titular")));
    j.ambiente.mensagens->limpar();
    // The Sim answers are queued first so that the Não reaches the withheld-tax question.
    for (int i = 0; i < perguntasAntes; ++i) j.ambiente.mensagens->enfileirar(BotaoMsg::Sim);
    j.ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    j.janela->acao(comando)->trigger();
    QCOMPARE(j.textos().size(), perguntasAntes + 1);
    QCOMPARE(j.textos().back(), QString::fromUtf8(TFMRendPJ::kPerguntaRetido));
    // For all three commands, Não leaves the return open, the window shown and the PJ ficha
    // current.
    QVERIFY(j.janela->declaracaoAberta());
    QVERIFY(j.janela->isVisible());
    QCOMPARE(j.janela->tituloFicha(), QString::fromUtf8(kTitular));

    // "Sim": the command goes on.
    if (comando == QLatin1String("acSair")) return;
    // With the queue empty, every question gets the default Sim, so the command completes and the
    // return ends up closed.
    j.ambiente.mensagens->limpar();
    j.janela->acao(comando)->trigger();
    QVERIFY(!j.janela->declaracaoAberta());
}

void TesteFichasRendPJ::modeloSimplificadoSemPrevidencia() {
    // No preparation callback, and false as the second argument. Income and tax withheld must
    // still show, while the previdência and 13th-salary fields and the previdência total are
    // hidden.
    JanelaFichas j({}, false);
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("pelo Titular")));
    QCOMPARE(j.janela->tituloFicha(), QString::fromUtf8(kTitular));
    QVERIFY(j.controle<QLineEdit>("edRendimento")->isVisible());
    QVERIFY(j.controle<QLineEdit>("edImpostoRetido")->isVisible());
    QVERIFY(!j.controle<QLineEdit>("edPrevidencia")->isVisible());
    QVERIFY(!j.controle<QLineEdit>("edDecimoTerceiro")->isVisible());
    QVERIFY(!j.controle<QLabel>("lbTotalPrevidencia")->isVisible());
}

int main(int argc, char** argv) {
    // The application object has to exist before the test object creates any window.
    AplicacaoORVA aplicacao(argc, argv);
    TesteFichasRendPJ teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichasRendPJ.moc"
