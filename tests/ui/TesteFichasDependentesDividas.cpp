// The fichas of dependents, debts and the estate's administrator: what a typed
// text stores or says, the lists' totals and delete (a dependent deleted
// releases the payments that named it), and the issues that open each ficha on
// its field.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "model/Dependente.hpp"
#include "model/Divida.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/Inventariante.hpp"
#include "model/Pagamento.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/fichas/TFMDependentes.hpp"
#include "ui/fichas/TfmDividas.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

const char* const kDependentes = "Dependentes";
const char* const kDividas = "Dívidas e Ônus Reais";
const char* const kEspolio = "Espólio";

// Two dependents, the first named by an education payment; two debts.
void preparar(IFachadaORVA& f, const IdDeclaracao& id) {
    // Zero means no key has been taken yet, so only the first dependent's key is kept for the
    // payment below.
    int chavePrimeiro = 0;
    for (const char* nome : {"ANA MARIA SOUZA", "PEDRO SOUZA"}) {
        auto d = f.deducoes().novoDependente(id);
        // The delete test reads "FILHO(A) OU ENTEADO(A), ATÉ 21 ANOS" as the description shown for
        // the first dependent, which has this code.
        d->setCodigo("21");
        d->setNome(nome);
        d->setDataNascimento(Data(10, 5, 1995));
        // The key is read here, before std::move on the next line leaves d empty.
        if (chavePrimeiro == 0) chavePrimeiro = d->chave();
        f.deducoes().incluirDependente(id, std::move(d));
    }
    // Both dependents are saved at once, after each has been included.
    f.deducoes().salvarDependentes(id);
    // An education payment of 1998.00 names the first dependent, so the delete test can check that
    // the link is dropped while the amount stays.
    auto p = f.deducoes().novoPagamento(id);
    p->setCodigo(Pagamento::kInstrucaoDependente);
    p->setChaveDependente(chavePrimeiro);
    p->setNome("ESCOLA ALFA LTDA");
    p->setValorPago(1998.0);
    f.deducoes().incluirPagamento(id, std::move(p));
    f.deducoes().salvarPagamentos(id);
    // Previous-year values of 10000.00 and 2500.50, with current values of half those, give the
    // totals 12.500,50 and 6.250,25 that dividasTotaisEDiscriminacao checks.
    for (double valor : {10000.0, 2500.5}) {
        auto d = std::make_unique<Divida>();
        d->setCodigo("11");
        d->setDiscriminacao("FINANCIAMENTO BANCO ALFA");
        d->setValorAnoAnterior(valor);
        d->setValorAnoAtual(valor / 2);
        f.bens().incluirDivida(id, std::move(d));
    }
    f.bens().salvarDividas(id);
}

// What the store holds for the field of that control, after the ficha was left.
QString guardado(const IdDeclaracao& id, const QString& controle) {
    // The store is reset before it is read, as every reading in these tests does, so the value
    // comes from what the ficha stored.
    fachada().declaracoes().reiniciar();
    // The rows edit the first dependent and the first debt, the items the ficha opens on. The
    // pointers are not null only because preparar adds two of each.
    const Dependente* d = fachada().deducoes().listarDependentes(id)->primeiro();
    const Divida* v = fachada().bens().listarDividas(id)->primeiro();
    const Inventariante& i = fachada().identificacao().inventariante(id);
    // Each control name maps to a reader of its stored field. Money is written with two decimals
    // and a point, so "12.500,4" typed is compared as "12500.40". An empty birth date gives an
    // empty string.
    const std::map<QString, std::function<QString()>> campos = {
        {"cbCodigoDependente", [d] { return QString::fromStdString(d->codigo()); }},
        {"edNomeDependente", [d] { return QString::fromStdString(d->nome()); }},
        {"edNascimentoDependente",
         [d] { return d->dataNascimento().ehVazia() ? QString() : QString::fromStdString(d->dataNascimento().texto()); }},
        {"edCpfDependente", [d] { return QString::fromStdString(d->cpf()); }},
        {"cbCodigoDivida", [v] { return QString::fromStdString(v->codigo()); }},
        {"edDividaAnoAnterior", [v] { return QString::number(v->valorAnoAnterior(), 'f', 2); }},
        {"edDividaAnoAtual", [v] { return QString::number(v->valorAnoAtual(), 'f', 2); }},
        {"edCpfInventariante", [&i] { return QString::fromStdString(i.cpf()); }},
        {"edNomeInventariante", [&i] { return QString::fromStdString(i.nome()); }},
        {"edEnderecoInventariante", [&i] { return QString::fromStdString(i.endereco()); }},
    };
    // at() throws std::out_of_range for a control that has no reader, and that fails the row.
    return campos.at(controle)();
}

}  // namespace

// Each slot builds its own window over a return that preparar fills.
class TesteFichasDependentesDividas : public QObject {
    Q_OBJECT
private slots:
    void digitadoGuardaOuAvisa_data();
    void digitadoGuardaOuAvisa();
    void dependenteExcluidoLiberaPagamento();
    void dividasTotaisEDiscriminacao();
};

// The columns are those of teste_ui::colunasDigitado. Judging by the rows, each row gives a name,
// the ficha's title, the control, the typed text, the text the field shows after it is left, the
// stored value and, optionally, the message expected.
void TesteFichasDependentesDividas::digitadoGuardaOuAvisa_data() {
    teste_ui::colunasDigitado();
    // The variadic lambda forwards six or seven arguments, so rows with a message and rows without
    // one go through the same call.
    const auto linha = [](auto... coluna) { teste_ui::linhaDigitado(coluna...); };
    linha("código do dependente", kDependentes, "cbCodigoDependente", "11", "11", "11");
    linha("código de dependente inválido", kDependentes, "cbCodigoDependente", "99", "99", "99",
          "Código de dependente em branco ou inválido.");
    linha("nome", kDependentes, "edNomeDependente", " JOAO DA SILVA ", "JOAO DA SILVA", "JOAO DA SILVA");
    linha("nome com números", kDependentes, "edNomeDependente", "JOAO 2", "JOAO 2", "JOAO 2",
          "Nome não pode ter números.");
    linha("data", kDependentes, "edNascimentoDependente", "07/09/2001", "07/09/2001", "07/09/2001");
    // The impossible date stays in the field, but the store keeps 10/05/1995, the date preparar
    // gave.
    linha("data que não existe guarda a anterior", kDependentes, "edNascimentoDependente", "31/02/2001",
          "31/02/2001", "10/05/1995", "Data inválida.");
    // Unlike the impossible date, a date after the year is stored even though it is warned about.
    linha("data depois do ano", kDependentes, "edNascimentoDependente", "01/01/2005", "01/01/2005", "01/01/2005",
          "Data inválida.");
    linha("data apagada", kDependentes, "edNascimentoDependente", "", "", "");
    // The CPF is shown with its marks once it is left, but it is stored as bare digits.
    linha("cpf com marcas ao sair", kDependentes, "edCpfDependente", "52998224725", "529.982.247-25", "52998224725");
    linha("cpf inválido", kDependentes, "edCpfDependente", "52998224700", "52998224700", "52998224700",
          "Número de inscrição no CPF inválido.");
    linha("código da dívida", kDividas, "cbCodigoDivida", "15", "15", "15");
    linha("código de dívida inválido", kDividas, "cbCodigoDivida", "77", "77", "77",
          "Código de dívida/obrigação em branco ou inválido.");
    linha("valor anterior", kDividas, "edDividaAnoAnterior", "12.500,4", "12.500,40", "12500.40");
    // The minus sign is dropped and only two decimals are kept, so the field shows 300,00 and the
    // store holds 300.00.
    linha("sinal ignorado", kDividas, "edDividaAnoAtual", "-300,005", "300,00", "300.00");
    // Marks typed into the administrator's CPF are removed in the store.
    linha("cpf do inventariante", kEspolio, "edCpfInventariante", "529.982.247-25", "529.982.247-25", "52998224725");
    linha("cpf do inventariante inválido", kEspolio, "edCpfInventariante", "52998224700", "52998224700",
          "52998224700", "Número de inscrição no CPF inválido.");
    linha("endereço", kEspolio, "edEnderecoInventariante", "RUA DAS FLORES 10", "RUA DAS FLORES 10",
          "RUA DAS FLORES 10");
}

// verificarDigitado runs each row over a window prepared by preparar and compares the stored value
// through guardado.
void TesteFichasDependentesDividas::digitadoGuardaOuAvisa() { teste_ui::verificarDigitado(preparar, guardado); }

void TesteFichasDependentesDividas::dependenteExcluidoLiberaPagamento() {
    JanelaFichas j(preparar);
    QVERIFY(j.janela->navegarPorTitulo(QString::fromUtf8(kDependentes)));
    // dynamic_cast on a reference throws std::bad_cast if the current frame is not the dependents'
    // ficha.
    auto& f = dynamic_cast<TFMDependentes&>(*j.janela->frameAtual());
    QCOMPARE(f.quantidade(), 2);
    QCOMPARE(j.controle<QLabel>("lbNumeroDependente")->text(), QStringLiteral("Dados do Dependente n° 1"));
    QCOMPARE(j.controle<QLabel>("cbCodigoDependenteDescricao")->text(),
             QStringLiteral("FILHO(A) OU ENTEADO(A), ATÉ 21 ANOS"));
    QCOMPARE(j.controle<QLineEdit>("edNascimentoDependente")->text(), QStringLiteral("10/05/1995"));
    // Two dependents give 2.544,00 and one gives 1.272,00 after the delete, so each counts
    // 1.272,00.
    QCOMPARE(j.controle<QLabel>("lbDeducaoDependentes")->text(), QStringLiteral("2.544,00"));

    // "Não" keeps the dependent and its payment.
    j.ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    f.excluirItem();
    // textos() holds the messages shown so far. Only the confirmation appears here.
    QCOMPARE(j.textos(), QStringList{QStringLiteral("Deseja excluir este dependente?")});
    QCOMPARE(f.quantidade(), 2);
    f.excluirItem();  // "Sim"
    QCOMPARE(f.quantidade(), 1);
    // After the first dependent is deleted, the ficha shows the one that remains.
    QCOMPARE(j.controle<QLineEdit>("edNomeDependente")->text(), QStringLiteral("PEDRO SOUZA"));
    QCOMPARE(j.controle<QLabel>("lbDeducaoDependentes")->text(), QStringLiteral("1.272,00"));
    // In the store, one dependent remains, and the payment that named the deleted one now holds
    // key 0 with its 1998.00 unchanged.
    fachada().declaracoes().reiniciar();
    QCOMPARE(fachada().deducoes().listarDependentes(j.id)->contar(), 1);
    const Pagamento* p = fachada().deducoes().listarPagamentos(j.id)->primeiro();
    QVERIFY(p);
    QCOMPARE(p->chaveDependente(), 0);
    QCOMPARE(p->valorPago(), 1998.0);

    // A new dependent is numbered after the last one and kept only when typed in.
    QVERIFY(j.janela->navegarPorTitulo(QString::fromUtf8(kDependentes)));
    // The frame is looked up again after the new navigation instead of reusing f.
    auto& g = dynamic_cast<TFMDependentes&>(*j.janela->frameAtual());
    g.inserirItem();
    QCOMPARE(g.quantidade(), 2);
    // The new key must be above 2. The keys the prepared dependents got are not checked here.
    QVERIFY(g.itemAtual()->chave() > 2);
    // Inserting puts the focus on the code combo, the first field of the new dependent.
    QCOMPARE(QApplication::focusWidget(), j.controle<QWidget>("cbCodigoDependente"));
    g.primeiroItem();
    // Moving away from the blank new dependent without typing drops it, so the count falls back to
    // 1.
    QCOMPARE(g.quantidade(), 1);
}

void TesteFichasDependentesDividas::dividasTotaisEDiscriminacao() {
    JanelaFichas j(preparar);
    QVERIFY(j.janela->navegarPorTitulo(QString::fromUtf8(kDividas)));
    auto& f = dynamic_cast<TfmDividas&>(*j.janela->frameAtual());
    QCOMPARE(f.quantidade(), 2);
    // 10000.00 + 2500.50 = 12.500,50 for the previous year, and 5000.00 + 1250.25 = 6.250,25 for
    // the current one.
    QCOMPARE(j.controle<QLabel>("lbTotalDividaAnterior")->text(), QStringLiteral("12.500,50"));
    QCOMPARE(j.controle<QLabel>("lbTotalDividaAtual")->text(), QStringLiteral("6.250,25"));
    QCOMPARE(j.controle<QLabel>("cbCodigoDividaDescricao")->text(),
             QStringLiteral("ESTABELECIMENTO BANCÁRIO COMERCIAL"));
    // A blank description says what it must hold; a typed one is stored.
    auto* discriminacao = j.controle<QPlainTextEdit>("edDiscriminacaoDivida");
    discriminacao->setFocus();
    discriminacao->selectAll();
    // The description is emptied with a real key press. The message comes only when focus leaves
    // the field on the next line.
    QTest::keyClick(discriminacao, Qt::Key_Delete);
    j.controle<QLineEdit>("edDividaAnoAnterior")->setFocus();
    QCOMPARE(j.textos(), QStringList{QStringLiteral(
                             "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.")});
    j.digitar(discriminacao, QStringLiteral("EMPRESTIMO PESSOAL"));
    j.digitar(j.controle<QLineEdit>("edDividaAnoAtual"), QStringLiteral("1000"));
    j.controle<QLineEdit>("edDividaAnoAnterior")->setFocus();
    // The first debt's current value goes from 5000.00 to 1000.00, so the total becomes 1000.00 +
    // 1250.25 = 2.250,25.
    QCOMPARE(j.controle<QLabel>("lbTotalDividaAtual")->text(), QStringLiteral("2.250,25"));
    // Tab out of the last field goes to the next debt, then to a new one.
    j.controle<QLineEdit>("edDividaAnoAtual")->setFocus();
    // Tab from the last field of debt 1 moves to debt 2 and puts the focus on its code combo.
    QTest::keyClick(j.controle<QLineEdit>("edDividaAnoAtual"), Qt::Key_Tab);
    QCOMPARE(f.numeroAtual(), 2);
    QCOMPARE(QApplication::focusWidget(), j.controle<QWidget>("cbCodigoDivida"));
    j.controle<QLineEdit>("edDividaAnoAtual")->setFocus();
    // Tab from the last debt opens a third, new item.
    QTest::keyClick(j.controle<QLineEdit>("edDividaAnoAtual"), Qt::Key_Tab);
    QCOMPARE(f.numeroAtual(), 3);
    QVERIFY(f.itemNovo());
    // Leaving for another ficha while the blank third debt is current still leaves two debts
    // stored. The first one holds the typed description and value.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    fachada().declaracoes().reiniciar();
    const auto dividas = fachada().bens().listarDividas(j.id);
    QCOMPARE(dividas->contar(), 2);
    QCOMPARE(QString::fromStdString(dividas->primeiro()->discriminacao()), QStringLiteral("EMPRESTIMO PESSOAL"));
    QCOMPARE(dividas->primeiro()->valorAnoAtual(), 1000.0);
}

int main(int argc, char** argv) {
    // The application object is created before the test object, and qExec then runs every private
    // slot in order.
    AplicacaoORVA aplicacao(argc, argv);
    TesteFichasDependentesDividas teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichasDependentesDividas.moc"
