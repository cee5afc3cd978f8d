// The payments ficha: what a typed text stores or says, the worksheets of the
// two limited deductions (asked just above their caps, not at them), the
// dependent or alimony recipient an education payment names (chosen from its
// list; a person removed releases the payments that named it), the search by
// code, and the issues that open the ficha on a field.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "DeclaracaoPreenchidaTXT.hpp"
#include "JanelaFichas.hpp"
#include "core/TClasseStr.hpp"
#include "model/Alimentando.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/Dependente.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/Pagamento.hpp"
#include "model/RendPJ.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/dialogos/TfmBeneficiarioPagamento.hpp"
#include "ui/fichas/TfmPagtos.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

// The char form is what the typed-value rows and the pending-issue lookup take; kFicha, the
// QString form, is what navegarPorTitulo takes.
const char* const kTitulo = "Pagamentos e Doações Efetuados";
const QString kFicha = QString::fromUtf8(kTitulo);
constexpr double kRendimentos = 50000.0;  // its 12% is 6,000.00

// One income of 50,000.00; two dependents and one alimony recipient; five
// payments: the education of the first dependent and of the recipient, a
// private pension of 5,000.00, a culture incentive of 100.00 and a medical expense.
void preparar(IFachadaORVA& f, const IdDeclaracao& id) {
    // The tests depend on the order of these five payments: item 2 names JULIA ALVES, item 3 is
    // the 5,000.00 pension, item 4 is the 100.00 incentive and item 5 is the 800.00 medical
    // expense. Their sum, 1998 + 1500 + 5000 + 100 + 800 = 9,398.00, is the total that
    // pesquisaPorCodigo reads.
    teste::incluirRendaEFamilia(f, id, "EMPRESA ALFA LTDA", kRendimentos, 6000.0, {"ANA MARIA SOUZA", "PEDRO SOUZA"},
                                Data(10, 5, 1995), "JULIA ALVES");
    teste::incluirPagamentos(f, id,
                             {
                                 {"02", 1, "11222333000181", "ESCOLA ALFA LTDA", 1998.0, 0.0},
                                 {"03", 1, "45997418000153", "COLEGIO BETA LTDA", 1500.0, 0.0},
                                 {"07", 0, "", "PREVIDENCIA GAMA SA", 5000.0, 0.0},
                                 {"10", 0, "", "FUNDACAO CULTURAL", 100.0, 0.0},
                                 {"04", 0, "98765432100", "CLINICA DELTA LTDA", 800.0, 0.0},
                             });
}

// The reference dynamic_cast throws std::bad_cast if the window is not showing this ficha, so
// callers navigate to it first.
TfmPagtos& ficha(const JanelaFichas& j) { return dynamic_cast<TfmPagtos&>(*j.janela->frameAtual()); }

// Item numbers count from 1 in the order the payments were added. The walk always restarts at the
// first item, so it does not matter where the ficha was left.
void irAoItem(const JanelaFichas& j, int numero) {
    TfmPagtos& f = ficha(j);
    f.primeiroItem();
    while (f.numeroAtual() < numero) f.proximoItem();
}

// What the store holds for the field of that control of the first payment, after the ficha was left.
QString guardado(const IdDeclaracao& id, const QString& controle) {
    // The store is reset before reading, as every test here does after leaving a ficha, so that
    // the payment read below is the saved one.
    fachada().declaracoes().reiniciar();
    const Pagamento* p = fachada().deducoes().listarPagamentos(id)->primeiro();
    // Each reader formats the stored value the way the expected column of the typed rows is
    // written: amounts with 'f' and two decimals and a '.' point, so 2,500.4 reads "2500.40".
    const std::map<QString, std::function<QString()>> campos = {
        {"cbCodigoPagamento", [p] { return QString::fromStdString(p->codigo()); }},
        {"edNomeBeneficiario", [p] { return QString::fromStdString(p->nome()); }},
        {"edNiBeneficiario", [p] { return QString::fromStdString(p->niBeneficiario()); }},
        {"edValorPago", [p] { return QString::number(p->valorPago(), 'f', 2); }},
        {"edValorReembolsado", [p] { return QString::number(p->valorReembolsado(), 'f', 2); }},
    };
    // at() throws std::out_of_range for a control with no entry here, so a typed row naming
    // another control fails loudly rather than comparing nothing.
    return campos.at(controle)();
}

// Reads the modal window that shows while it lives (its title and the texts
// of its figures), then presses "&OK".
class LeitorModal {
public:
    // A 10 ms timer keeps firing inside the event loop that a modal dialog runs, which is how the
    // reader sees a window that blocks the call opening it. The reader must therefore exist before
    // that call, and it stops watching when it is destroyed.
    LeitorModal() {
        relogio_.setInterval(10);
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Once a title is stored, later ticks do nothing, so only the first modal shown is
            // read and answered.
            if (!modal || !modal->isVisible() || !titulo.isEmpty()) return;
            titulo = modal->windowTitle();
            for (const QLabel* l : modal->findChildren<QLabel*>()) {
                // Only labels that have an object name are kept, keyed by that name, such as
                // lbTotal and lbLimite.
                if (!l->objectName().isEmpty()) figuras[l->objectName()] = l->text();
            }
            if (QAbstractButton* ok = teste_ui::botaoComTexto(*modal, QStringLiteral("&OK"))) ok->click();
        });
        relogio_.start();
    }
    QString titulo;
    std::map<QString, QString> figuras;

private:
    QTimer relogio_;
};

// The row of the list whose name is that one.
QTreeWidgetItem* linhaDoNome(QWidget& dialogo, const QString& nome) {
    // Names are matched exactly in column 1 of the list. The result is null when no row has that
    // name, so callers that dereference it expect the name to be there.
    auto* lista = dialogo.findChild<QTreeWidget*>(QStringLiteral("lvBeneficiarios"));
    const auto achados = lista->findItems(nome, Qt::MatchExactly, 1);
    return achados.isEmpty() ? nullptr : achados.front();
}

void escolherLinha(QWidget& dialogo, const QString& nome) {
    // QVERIFY inside a void helper returns from the helper only, but QtTest still records the
    // failure against the running test.
    auto* lista = dialogo.findChild<QTreeWidget*>(QStringLiteral("lvBeneficiarios"));
    QTreeWidgetItem* linha = linhaDoNome(dialogo, nome);
    QVERIFY(linha);
    lista->setCurrentItem(linha);
    linha->setSelected(true);
}

void clicar(QWidget& dialogo, const char* botao) {
    auto* b = dialogo.findChild<QAbstractButton*>(QString::fromLatin1(botao));
    QVERIFY(b);
    b->click();
}

}  // namespace

class TesteFichaPagtos : public QObject {
    Q_OBJECT
private slots:
    void digitadoGuardaOuAvisa_data();
    void digitadoGuardaOuAvisa();
    void limitesDasDeducoes_data();
    void limitesDasDeducoes();
    void dependenteEscolhidoNaLista();
    void alimentandosIncluidosAlteradosEExcluidos();
    void dependenteExcluidoLiberaPagamento();
    void pesquisaPorCodigo();
};

// Columns, in order: row name, ficha title, control, text typed, text shown after leaving the
// field, value stored as guardado formats it, and the message expected (empty when none is
// expected).
void TesteFichaPagtos::digitadoGuardaOuAvisa_data() {
    teste_ui::colunasDigitado();
    // Each row types into the first payment, the education of a dependent.
    const auto linha = [](const char* nome, const char* controle, const char* digitado, const char* mostrado,
                          const char* esperado, const char* mensagem = "") {
        teste_ui::linhaDigitado(nome, kTitulo, controle, digitado, mostrado, esperado, mensagem);
    };
    linha("código", "cbCodigoPagamento", "01", "01", "01");
    // An invalid code is kept in both the control and the store, along with its message.
    linha("código inválido", "cbCodigoPagamento", "77", "77", "77",
          "Código de pagamentos e doações em branco ou inválido.");
    // Code 09 is accepted and stored, but it is followed by this notice.
    linha("código 09 avisa", "cbCodigoPagamento", "09", "09", "09",
          "Não é permitida dedução de doações efetuadas diretamente às entidades assistenciais. Somente aquelas "
          "contribuições feitas diretamente aos fundos controlados pelos Conselhos Municipais, Estaduais e Nacional "
          "dos Direitos da Criança e do Adolescente poderão ser deduzidas na Declaração de ORVA, observado o limite "
          "de 6% (para o total das deduções, incluindo também as doações de incentivo à cultura e de incentivo às "
          "atividades audiovisuais, se houver) do imposto apurado.");
    // Surrounding spaces are trimmed both on screen and in the store.
    linha("nome", "edNomeBeneficiario", " ESCOLA NOVA LTDA ", "ESCOLA NOVA LTDA", "ESCOLA NOVA LTDA");
    linha("nome apagado", "edNomeBeneficiario", "", "", "", "Nome do Beneficiário ausente.");
    // The formatting marks are shown only on screen. For example, 45997418000153 shows as
    // 45.997.418/0001-53 after leaving the field, while the store keeps the bare digits.
    linha("cnpj com marcas ao sair", "edNiBeneficiario", "45997418000153", "45.997.418/0001-53", "45997418000153");
    // A number whose check digits fail is shown unformatted.
    linha("cnpj inválido", "edNiBeneficiario", "45997418000100", "45997418000100", "45997418000100",
          "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido. A ausência ou a informação "
          "incorreta do CPF/CNPJ do beneficiário de despesas efetuadas no Brasil pode reter sua declaração em malha.");
    // A refused value stays as typed for the user to correct.
    linha("cpf do declarante", "edNiBeneficiario", "11144477735", "11144477735", "11144477735",
          "Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante.");
    // "2.500,4" is typed in Brazilian form; it is shown with two decimals and stored as 2500.40.
    linha("valor pago", "edValorPago", "2.500,4", "2.500,40", "2500.40");
    linha("reembolso", "edValorReembolsado", "300", "300,00", "300.00");
    // The first payment's paid amount is 1,998.00, so 2,000 is over it. The warning comes, the
    // text stays unformatted, and 2000.00 is stored anyway.
    linha("reembolso maior que o pago", "edValorReembolsado", "2000", "2000", "2000.00",
          "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago.");
}

// For each row, verificarDigitado receives the setup and the reader of the stored value.
void TesteFichaPagtos::digitadoGuardaOuAvisa() { teste_ui::verificarDigitado(preparar, guardado); }

void TesteFichaPagtos::limitesDasDeducoes_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("acimaDoTeto");  // the claims of the limit beyond its cap
    QTest::addColumn<QString>("titulo");      // of the worksheet; empty: none
    const QString previdencia = QString::fromUtf8(TfmPagtos::kTituloLimitePrevidencia);
    const QString incentivo = QString::fromUtf8(TfmPagtos::kTituloLimiteIncentivo);
    // Each limit is asked one cent below, at, and one cent above its cap. For the pension, whose
    // cap is 6,000.00, that is 5,999.99, 6,000.00 and 6,000.01, and only the last shows the
    // worksheet.
    QTest::newRow("previdência abaixo de 12%") << 3 << -0.01 << QString();
    QTest::newRow("previdência igual a 12%") << 3 << 0.0 << QString();
    QTest::newRow("previdência acima de 12%") << 3 << 0.01 << previdencia;
    QTest::newRow("incentivo abaixo de 6%") << 4 << -0.01 << QString();
    QTest::newRow("incentivo igual a 6%") << 4 << 0.0 << QString();
    QTest::newRow("incentivo acima de 6%") << 4 << 0.01 << incentivo;
}

void TesteFichaPagtos::limitesDasDeducoes() {
    QFETCH(int, item);
    QFETCH(double, acimaDoTeto);
    QFETCH(QString, titulo);
    JanelaFichas j(preparar);
    // The caps of the return: private pension within 12% of the income, the
    // incentives within 6% of the tax (which the pension of 5,000.00 lowers).
    ApuracaoCompleta a =
        dynamic_cast<DeclaracaoCompleta&>(fachada().declaracoes().recuperarDeclaracao(j.id)).apuracao();
    const bool previdencia = item == 3;
    const double teto = previdencia ? a.limitePrevidenciaPrivada() : a.limiteIncentivo();
    // 50,000.00 × 0.12 = 6,000.00. QCOMPARE on doubles is a fuzzy compare, so float rounding of
    // the product does not matter.
    QCOMPARE(a.limitePrevidenciaPrivada(), kRendimentos * 0.12);
    // The tax must give an incentive cap above the 100.00 that preparar already claims.
    QVERIFY(a.limiteIncentivo() > 100.0);
    const double valor = teto + acimaDoTeto;
    QVERIFY(j.janela->navegarPorTitulo(kFicha));
    irAoItem(j, item);
    // The reader is created before typing, because the worksheet opens modally while the typed
    // value is being committed.
    LeitorModal leitor;
    // The '.' is swapped for ',' so the amount is typed as a Brazilian user types it, e.g. 6000.01
    // becomes "6000,01".
    j.digitar(j.controle<QLineEdit>("edValorPago"), QString::number(valor, 'f', 2).replace('.', ','));
    // Moving the focus off edValorPago makes the field check the value on leaving, which is when
    // the worksheet may open.
    j.janela->frameAtual()->setFocus();
    // The title stays empty when no modal appeared, which is exactly what the rows at or below the
    // cap expect.
    QCOMPARE(leitor.titulo, titulo);
    if (titulo.isEmpty()) return;
    // The worksheet: the claims, their total and the cap.
    const auto texto = [](double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); };
    QCOMPARE(leitor.figuras.at("lbTotal"), texto(valor));
    QCOMPARE(leitor.figuras.at("lbLimite"), texto(teto));
    if (previdencia) {
        QCOMPARE(leitor.figuras.at("lbPrevidenciaPrivada"), texto(valor));
        QCOMPARE(leitor.figuras.at("lbFAPI"), QStringLiteral("0,00"));
        QCOMPARE(leitor.figuras.at("lbRendimentos"), QStringLiteral("50.000,00"));
    } else {
        QCOMPARE(leitor.figuras.at("lbIncentivoCultura"), texto(valor));
        QCOMPARE(leitor.figuras.at("lbEstatutoCrianca"), QStringLiteral("0,00"));
        // For the incentive, the figure shown is the tax taken from the computation read before
        // typing.
        QCOMPARE(leitor.figuras.at("lbImposto"), texto(a.imposto()));
    }
    // The amount is stored as typed: the computation applies the cap.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    fachada().declaracoes().reiniciar();
    // listarPagamentos is zero-based, hence item - 1. The stored value is the typed one, rounded,
    // even when it exceeds the cap.
    QCOMPARE(fachada().deducoes().listarPagamentos(j.id)->item(item - 1)->valorPago(),
             TClasseStr::arredondar(valor));
}

void TesteFichaPagtos::dependenteEscolhidoNaLista() {
    JanelaFichas j(preparar);
    QVERIFY(j.janela->navegarPorTitulo(kFicha));
    auto* beneficiario = j.controle<QLineEdit>("edBeneficiarioPagamento");
    // The ficha opens on the first payment, whose dependent is the first one.
    QCOMPARE(beneficiario->text(), QStringLiteral("ANA MARIA SOUZA"));
    QVERIFY(beneficiario->isEnabled());

    // The dependents' list: the payment's dependent selected, nothing to add or remove.
    QString titulo;
    bool semEdicao = false;
    bool selecionada = false;
    // quandoModal must be armed before the call that opens the dialog, because that call does not
    // return until the dialog closes.
    teste_ui::quandoModal([&](QWidget& d) {
        titulo = d.windowTitle();
        semEdicao = !d.findChild<QAbstractButton*>(QStringLiteral("btIncluir"));
        // The row must be selected when the list opens, before escolherLinha changes the
        // selection.
        selecionada = linhaDoNome(d, QStringLiteral("ANA MARIA SOUZA"))->isSelected();
        escolherLinha(d, QStringLiteral("PEDRO SOUZA"));
        clicar(d, "btOK");
    });
    ficha(j).escolherBeneficiario();
    QCOMPARE(titulo, QString::fromUtf8(TfmBeneficiarioPagamento::kTituloDependentes));
    QVERIFY(semEdicao);
    QVERIFY(selecionada);
    QCOMPARE(beneficiario->text(), QStringLiteral("PEDRO SOUZA"));
    // Cancelling keeps the one chosen.
    teste_ui::quandoModal([&](QWidget& d) {
        escolherLinha(d, QStringLiteral("ANA MARIA SOUZA"));
        clicar(d, "btCancelar");
    });
    ficha(j).escolherBeneficiario();
    QCOMPARE(beneficiario->text(), QStringLiteral("PEDRO SOUZA"));

    // Typing code "02" on another payment asks for its dependent at once.
    irAoItem(j, 5);
    // Item 5 has code 04 in preparar, and there the beneficiary field is disabled.
    QVERIFY(!beneficiario->isEnabled());
    titulo.clear();
    teste_ui::quandoModal([&](QWidget& d) {
        titulo = d.windowTitle();
        escolherLinha(d, QStringLiteral("ANA MARIA SOUZA"));
        clicar(d, "btOK");
    });
    auto* codigo = j.controle<QComboBox>("cbCodigoPagamento");
    // Typing code 02 into the combo's line edit opens the dependents' list without
    // escolherBeneficiario being called.
    j.digitar(codigo->lineEdit(), QStringLiteral("02"));
    QCOMPARE(titulo, QString::fromUtf8(TfmBeneficiarioPagamento::kTituloDependentes));
    QCOMPARE(beneficiario->text(), QStringLiteral("ANA MARIA SOUZA"));

    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    fachada().declaracoes().reiniciar();
    const auto pagamentos = fachada().deducoes().listarPagamentos(j.id);
    const auto dependentes = fachada().deducoes().listarDependentes(j.id);
    // The first payment now holds the key of the second dependent (PEDRO SOUZA, index 1). Item 5
    // took code 02 and the first dependent, ANA MARIA SOUZA.
    QCOMPARE(pagamentos->item(0)->chaveDependente(), dependentes->item(1)->chave());
    QCOMPARE(pagamentos->item(4)->codigo(), std::string("02"));
    QCOMPARE(pagamentos->item(4)->chaveDependente(), dependentes->item(0)->chave());
}

void TesteFichaPagtos::alimentandosIncluidosAlteradosEExcluidos() {
    JanelaFichas j(preparar);
    QVERIFY(j.janela->navegarPorTitulo(kFicha));
    irAoItem(j, 2);
    auto* beneficiario = j.controle<QLineEdit>("edBeneficiarioPagamento");
    // Item 2 is the payment that names the alimony recipient.
    QCOMPARE(beneficiario->text(), QStringLiteral("JULIA ALVES"));

    // A new recipient gets the next number; a name that breaks the rule is
    // told on leaving the field; the one added is chosen.
    QString titulo;
    QString numero;
    teste_ui::quandoModal([&](QWidget& d) {
        titulo = d.windowTitle();
        // The name dialog opens from inside the list dialog, so its handler is armed inside the
        // outer handler, just before btIncluir is clicked.
        teste_ui::quandoModal([&](QWidget& nome) {
            // JULIA ALVES holds number 1, so the next recipient gets "2".
            numero = nome.findChild<QLineEdit*>(QStringLiteral("edChaveAlimentando"))->text();
            auto* edit = nome.findChild<QLineEdit*>(QStringLiteral("edNomeAlimentando"));
            // Focus moves only inside the active window.
            nome.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&nome));
            edit->setFocus();
            // "CARLOS 2" is typed first and the focus is moved to btOK to trigger the check on
            // leaving the field. The valid name is set only afterwards, so the dialog accepts it.
            edit->setText(QStringLiteral("CARLOS 2"));
            nome.findChild<QWidget*>(QStringLiteral("btOK"))->setFocus();
            edit->setText(QStringLiteral("CARLOS LIMA"));
            clicar(nome, "btOK");
        });
        clicar(d, "btIncluir");
        escolherLinha(d, QStringLiteral("CARLOS LIMA"));
        clicar(d, "btOK");
    });
    ficha(j).escolherBeneficiario();
    QCOMPARE(titulo, QString::fromUtf8(TfmBeneficiarioPagamento::kTituloAlimentandos));
    QCOMPARE(numero, QStringLiteral("2"));
    // Only the message for the invalid name appeared; the valid name raised nothing.
    QCOMPARE(j.textos(), QStringList{QStringLiteral("Nome inválido.")});
    QCOMPARE(beneficiario->text(), QStringLiteral("CARLOS LIMA"));

    // A name changed against the rule is said wrong and kept all the same;
    // an empty new name adds nobody.
    teste_ui::quandoModal([&](QWidget& d) {
        // Each inner handler is armed just before the click that opens its dialog: first btAlterar
        // with "CARLOS", then btIncluir with the name left empty.
        teste_ui::quandoModal([&](QWidget& nome) {
            nome.findChild<QLineEdit*>(QStringLiteral("edNomeAlimentando"))->setText(QStringLiteral("CARLOS"));
            clicar(nome, "btOK");
        });
        clicar(d, "btAlterar");
        teste_ui::quandoModal([&](QWidget& nome) { clicar(nome, "btOK"); });
        clicar(d, "btIncluir");
        clicar(d, "btCancelar");
    });
    ficha(j).escolherBeneficiario();
    QVERIFY(j.textos().contains(QStringLiteral("Nome tem menos de 2 partes.")));
    // The changed name appears in the field even though the list dialog was closed with
    // btCancelar.
    QCOMPARE(beneficiario->text(), QStringLiteral("CARLOS"));

    // Removing the recipient releases the payment that named it.
    j.ambiente.mensagens->limpar();
    teste_ui::quandoModal([&](QWidget& d) {
        // btExcluir acts on the recipient selected when the list opened, CARLOS. Its question is
        // recorded, and the removal goes ahead, as the store shows below.
        clicar(d, "btExcluir");
        clicar(d, "btCancelar");
    });
    ficha(j).escolherBeneficiario();
    QCOMPARE(j.textos(), QStringList{QStringLiteral("Deseja excluir este alimentando?")});
    QCOMPARE(beneficiario->text(), QString());

    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    fachada().declaracoes().reiniciar();
    const auto alimentandos = fachada().deducoes().listarAlimentandos(j.id);
    // Only the recipient from preparar remains. CARLOS is gone, and no recipient was added by the
    // empty name.
    QCOMPARE(alimentandos->contar(), 1);
    QCOMPARE(alimentandos->primeiro()->nome(), std::string("JULIA ALVES"));
    // Key 0 is what a payment holds once the person it named is gone.
    QCOMPARE(fachada().deducoes().listarPagamentos(j.id)->item(1)->chaveDependente(), 0);
}

void TesteFichaPagtos::dependenteExcluidoLiberaPagamento() {
    JanelaFichas j(preparar);
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    // excluirItem removes the dependent shown on the Dependentes ficha, the one the first payment
    // names, whose field is then empty.
    j.janela->frameAtual()->excluirItem();  // "Sim"
    QVERIFY(j.janela->navegarPorTitulo(kFicha));
    QCOMPARE(j.controle<QLineEdit>("edBeneficiarioPagamento")->text(), QString());
    j.janela->acao("acVerificar")->trigger();
    // The checks now report the empty field of item 1. linhaDaPendencia returns a negative row
    // when the issue is absent.
    QVERIFY(j.linhaDaPendencia(kTitulo, "Nome do Dependente / Alimentando", 1) >= 0);
}

void TesteFichaPagtos::pesquisaPorCodigo() {
    JanelaFichas j(preparar);
    QVERIFY(j.janela->navegarPorTitulo(kFicha));
    TfmPagtos& f = ficha(j);
    // 9,398.00 is the sum of the five amounts in preparar.
    QCOMPARE(j.controle<QLabel>("lbTotalPago")->text(), QStringLiteral("9.398,00"));
    j.controle<QRadioButton>("rbPorCodigo")->click();
    auto* codigo = j.controle<QComboBox>("cbProcuraCodigo");
    QVERIFY(codigo->isEnabled());
    // setCurrentIndex does not emit QComboBox::activated, which Qt sends only on user interaction,
    // so the signal is emitted here to make the ficha search.
    const auto escolher = [codigo](const QString& c) {
        codigo->setCurrentIndex(codigo->findText(c));
        emit codigo->activated(codigo->currentIndex());
    };
    escolher(QStringLiteral("10"));
    QCOMPARE(QString::fromStdString(f.itemAtual()->nome()), QStringLiteral("FUNDACAO CULTURAL"));
    // Sorted by code, the culture incentive comes last.
    QCOMPARE(f.numeroAtual(), 5);
    escolher(QStringLiteral("05"));
    QCOMPARE(j.textos(), QStringList{QStringLiteral("Pagamento com código 05 não encontrado.")});
    // When no payment has the code, the ficha stays on the payment it was showing.
    QCOMPARE(QString::fromStdString(f.itemAtual()->nome()), QStringLiteral("FUNDACAO CULTURAL"));
}

int main(int argc, char** argv) {
    // The application object is built before the test object, so it exists before any widget is
    // created.
    AplicacaoORVA aplicacao(argc, argv);
    TesteFichaPagtos teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichaPagtos.moc"
