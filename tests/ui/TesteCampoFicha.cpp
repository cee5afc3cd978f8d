// The rows a ficha is made of: each kind creates its control, places its
// caption (the control's buddy) and the control in the grid, names and
// describes it, shows the entity's value and stores what is typed through the
// entity's setter; the amount's flags (read-only, refusing the calculator)
// and the amounts never taken negative; a choice and a calculated amount.
#include <QApplication>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/ReceptorCalculadora.hpp"
#include "ui/base/TabelaCampos.hpp"

using namespace orva;

namespace {

// The entity behind the rows.
struct Registro {
    // The getters and setters of every row read and write these fields by reference.
    double valor = 0.0;
    std::string texto;
    std::string cpf;
    Data data = Data::vazia();
    std::string memo;
    int local = 0;
    bool localEscolhido = false;
};

// Each value selects one kind of row built by linha.
enum class Caso { Dinheiro, Texto, Identificador, Data, Memo };

// The lambdas capture r by reference, so r must outlive the returned row and any table it is
// placed in.
CampoFicha linha(Caso caso, Registro& r) {
    switch (caso) {
        case Caso::Dinheiro:
            return CampoFicha::dinheiro(
                QStringLiteral("Valor:"), QStringLiteral("Valor do bem"), QStringLiteral("edValor"),
                [&r] { return r.valor; }, [&r](double v) { r.valor = v; });
        case Caso::Texto:
            return CampoFicha::texto(
                QStringLiteral("&Nome"), QStringLiteral("Nome do dependente"), QStringLiteral("edNome"), 60,
                [&r] { return r.texto; }, [&r](const std::string& t) { r.texto = t; });
        case Caso::Identificador:
            return CampoFicha::identificador(
                QStringLiteral("CPF"), QStringLiteral("CPF do dependente"), QStringLiteral("edCpf"), 14,
                [&r] { return r.cpf; }, [&r] { return TClasseStr::formatarCpfCnpj(r.cpf); },
                [&r](const std::string& t) { r.cpf = t; });
        case Caso::Data:
            return CampoFicha::data(
                QStringLiteral("Data de Nascimento"), QStringLiteral("Data de nascimento"),
                QStringLiteral("edData"), [&r] { return r.data; }, [&r](const Data& d) { r.data = d; });
        case Caso::Memo:
            // Memo leaves the switch, and the return below builds it. Any other value would also
            // get a memo.
            break;
    }
    return CampoFicha::memo(
        QStringLiteral("Discriminação"), QStringLiteral("Discriminação do bem"), QStringLiteral("edMemo"),
        [&r] { return r.memo; }, [&r](const std::string& t) { r.memo = t; });
}

// The user types into the control and leaves it.
void digitar(QWidget* controle, const QString& texto) {
    // The memo is stored when it loses focus, so the text is set, marked as modified and followed
    // by a FocusOut event.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(controle)) {
        memo->setPlainText(texto);
        memo->document()->setModified(true);
        QFocusEvent saida(QEvent::FocusOut);
        QApplication::sendEvent(memo, &saida);
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(controle);
    // setText clears the modified flag, so it is set back as typing would before editingFinished
    // is emitted.
    edit->setText(texto);
    edit->setModified(true);
    emit edit->editingFinished();
}

bool aceitaCalculadora(QWidget* campo, const QString& visor) {
    // The unique_ptr owns the calculator's data, because no real drag takes it. The drag-enter at
    // the field's centre tells whether a drop would be accepted.
    std::unique_ptr<QMimeData> dados(ReceptorCalculadora::criarDados(visor));
    QDragEnterEvent entrada(campo->rect().center(), Qt::CopyAction, dados.get(), Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(campo, &entrada);
    return entrada.isAccepted();
}

// A ficha of one grid, its table counting the changes.
struct Ficha {
    // Members are initialised in declaration order: janela, then grade inside it, then campos,
    // then alteracoes. The change callback must therefore not fire while campos is being
    // constructed. On destruction campos goes before janela.
    Ficha() : grade(new QGridLayout(&janela)), campos(&janela, [this] { ++alteracoes; }) {}
    QWidget janela;
    QGridLayout* grade;
    TabelaCampos campos;
    int alteracoes = 0;
};

}  // namespace

// QTest::addColumn<Caso> needs Caso registered as a metatype.
Q_DECLARE_METATYPE(Caso)

class TesteCampoFicha : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // init and cleanup run around every test function and data row. Each row gets a fresh
        // scripted message service, which is uninstalled afterwards.
        mensagens_ = std::make_shared<ServicoMensagensRoteirizado>(true);
        TMsgErro::instalar(mensagens_);
    }
    void cleanup() { TMsgErro::instalar(nullptr); }
    void cadaTipo_data();
    void cadaTipo();
    void opcoesDoValor_data();
    void opcoesDoValor();
    void escolhaECalculado();

private:
    std::shared_ptr<ServicoMensagensRoteirizado> mensagens_;
};

void TesteCampoFicha::cadaTipo_data() {
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("nome");     // accessible: the caption without mark and colon
    QTest::addColumn<QString>("inicial");  // the entity's value as shown
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("gravado");  // the entity's value afterwards, as shown
    QTest::addColumn<bool>("recusado");    // the entity's message shown, nothing stored
    // 1234,5 is stored and shown with the thousands dot and two decimals, 1.234,50. The initial
    // 10.5 shows as 10,50.
    QTest::newRow("valor") << Caso::Dinheiro << "QLineEdit"
                           << "Valor"
                           << "10,50"
                           << "1234,5"
                           << "1.234,50" << false;
    QTest::newRow("texto aparado") << Caso::Texto << "QLineEdit"
                                   << "Nome"
                                   << "ANA"
                                   << "  Maria  "
                                   << "Maria" << false;
    // The marks are removed before storing, so r.cpf gets bare digits, while the shown text is
    // formatted again.
    QTest::newRow("identificador sem marcas") << Caso::Identificador << "QLineEdit"
                                              << "CPF"
                                              << ""
                                              << "111.444.777-35"
                                              << "111.444.777-35" << false;
    QTest::newRow("data") << Caso::Data << "QLineEdit"
                          << "Data de Nascimento"
                          << "15/03/2001"
                          << "01/02/1990"
                          << "01/02/1990" << false;
    // A blank entry empties the date instead of being refused.
    QTest::newRow("data em branco") << Caso::Data << "QLineEdit"
                                    << "Data de Nascimento"
                                    << "15/03/2001"
                                    << " "
                                    << "" << false;
    // 31/02 does not exist, so the entity keeps 15/03/2001, one message is shown and no change is
    // counted.
    QTest::newRow("data inexistente") << Caso::Data << "QLineEdit"
                                      << "Data de Nascimento"
                                      << "15/03/2001"
                                      << "31/02/1990"
                                      << "15/03/2001" << true;
    QTest::newRow("memo guardado ao sair") << Caso::Memo << "QPlainTextEdit"
                                           << "Discriminação"
                                           << "CASA"
                                           << "  CASA\nTERRENO  "
                                           << "CASA\nTERRENO" << false;
}

void TesteCampoFicha::cadaTipo() {
    QFETCH(Caso, caso);
    QFETCH(QString, classe);
    QFETCH(QString, nome);
    QFETCH(QString, inicial);
    QFETCH(QString, digitado);
    QFETCH(QString, gravado);
    QFETCH(bool, recusado);
    // Aggregate order: valor, texto, cpf, data, memo. local and localEscolhido keep their
    // defaults.
    Registro r{10.5, "ANA", "", *Data::ler("15/03/2001"), "CASA"};
    Ficha f;
    CampoFicha campo = linha(caso, r);
    // colocar returns the control it created. em(2, 1, 2) asks for row 2, column 1 and a span of
    // 2.
    QWidget* controle = f.campos.colocar(*f.grade, campo.em(2, 1, 2));

    // Created, named and placed: the caption at (2, 1), its buddy beside it over two columns.
    QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
    QCOMPARE(controle->objectName(), campo.nomeObjeto());
    QCOMPARE(controle->parentWidget(), &f.janela);
    auto* legenda = qobject_cast<QLabel*>(f.grade->itemAtPosition(2, 1)->widget());
    QVERIFY(legenda);
    QCOMPARE(legenda->text(), campo.legenda());
    QCOMPARE(legenda->buddy(), controle);
    QCOMPARE(f.grade->itemAtPosition(2, 2)->widget(), controle);
    QCOMPARE(f.grade->itemAtPosition(2, 3)->widget(), controle);
    QCOMPARE(controle->accessibleName(), nome);
    QCOMPARE(controle->accessibleDescription(), campo.rotulo().texto);
    // Each editable control adds one link to the table.
    QCOMPARE(f.campos.vinculos().size(), std::size_t{1});

    // Loaded from the entity, then stored through it when left.
    f.campos.mostrar();
    const auto mostrado = [controle] {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(controle)) return memo->toPlainText();
        return qobject_cast<QLineEdit*>(controle)->text();
    };
    QCOMPARE(mostrado(), inicial);
    digitar(controle, digitado);
    // lerTexto gives a function, and calling it reads the entity's value as shown.
    QCOMPARE(campo.lerTexto()(), gravado);
    // An accepted entry counts as exactly one change, and a refused one counts as none.
    QCOMPARE(f.alteracoes, recusado ? 0 : 1);
    QCOMPARE(mensagens_->registro().size(), std::size_t{recusado ? 1u : 0u});
    // A refused text stays for the user to correct.
    if (recusado) QCOMPARE(mostrado(), digitado);
    if (caso == Caso::Identificador) QCOMPARE(r.cpf, std::string("11144477735"));
}

void TesteCampoFicha::opcoesDoValor_data() {
    QTest::addColumn<unsigned>("opcoes");
    QTest::addColumn<bool>("campoDaTabela");
    QTest::addColumn<bool>("calculadora");
    // Nenhuma takes both typing and the calculator, and SemCalculadora refuses only drops.
    // SomenteLeitura makes the box read-only and keeps it out of the table's links.
    QTest::newRow("digitado ou trazido da calculadora") << unsigned{CampoFicha::Nenhuma} << true << true;
    QTest::newRow("sem calculadora") << unsigned{CampoFicha::SemCalculadora} << true << false;
    QTest::newRow("somente leitura") << unsigned{CampoFicha::SomenteLeitura} << false << false;
}

void TesteCampoFicha::opcoesDoValor() {
    QFETCH(unsigned, opcoes);
    QFETCH(bool, campoDaTabela);
    QFETCH(bool, calculadora);
    Registro r;
    r.valor = 7.0;
    Ficha f;
    auto* edit = qobject_cast<QLineEdit*>(f.campos.colocar(
        *f.grade, CampoFicha::dinheiro(
                      QStringLiteral("Valor"), QStringLiteral("Valor do bem"), QStringLiteral("edValor"),
                      [&r] { return r.valor; }, [&r](double v) { r.valor = v; })
                      .com(opcoes)));
    QVERIFY(edit);
    QCOMPARE(edit->isReadOnly(), !campoDaTabela);
    QCOMPARE(f.campos.vinculos().size(), std::size_t{campoDaTabela ? 1u : 0u});
    QCOMPARE(edit->accessibleName(), QStringLiteral("Valor"));
    // Amounts are right-aligned whatever the flags.
    QCOMPARE(edit->alignment() & Qt::AlignRight, Qt::AlignRight);
    f.campos.mostrar();
    QCOMPARE(edit->text(), QStringLiteral("7,00"));
    QCOMPARE(aceitaCalculadora(edit, QStringLiteral("1.234,56")), calculadora);
    // Amounts are never taken negative: not from the calculator, not from the keyboard.
    QVERIFY(!aceitaCalculadora(edit, QStringLiteral("-1.234,56")));
    // A read-only amount is not edited. It is only refreshed when the calculated amounts are shown
    // again.
    if (!campoDaTabela) {
        // Shown again with the calculated amounts after a change.
        r.valor = 8.0;
        f.campos.mostrarCalculados();
        QCOMPARE(edit->text(), QStringLiteral("8,00"));
        return;
    }
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("-12"));
    // The minus sign is dropped while typing, so only the digits remain.
    QCOMPARE(edit->text(), QStringLiteral("12"));
}

void TesteCampoFicha::escolhaECalculado() {
    Registro r;
    std::optional<int> mostrado;
    Ficha f;
    // Each option gives caption, object name, value, accessible name and description. An empty
    // optional from the getter means no choice is shown.
    QWidget* caixa = f.campos.colocar(
        *f.grade, CampoFicha::escolha(
                      QStringLiteral("Localização"),
                      {{QStringLiteral("Brasil"), QStringLiteral("rbBrasil"), 0,
                        QStringLiteral("Localização Brasil"), QStringLiteral("No Brasil")},
                       {QStringLiteral("Exterior"), QStringLiteral("rbExterior"), 1,
                        QStringLiteral("Localização Exterior"), QStringLiteral("No exterior")}},
                      [&mostrado] { return mostrado; }, [&r](int l) { r.local = l; })
                      .em(0));
    f.campos.colocar(*f.grade, CampoFicha::calculado(QStringLiteral("TOTAL"), QStringLiteral("lbTotal"),
                                                     [&r] { return 100.0 * r.local; })
                                   .em(1)
                                   .com(CampoFicha::Negrito));
    auto* brasil = caixa->findChild<QRadioButton*>(QStringLiteral("rbBrasil"));
    auto* exterior = caixa->findChild<QRadioButton*>(QStringLiteral("rbExterior"));
    QVERIFY(brasil && exterior);
    // The caption's buddy is the container holding both buttons, not either button.
    QCOMPARE(qobject_cast<QLabel*>(f.grade->itemAtPosition(0, 0)->widget())->buddy(), caixa);
    // Each button is a field of the table; the calculated amount is not.
    QCOMPARE(f.campos.vinculos().size(), std::size_t{2});
    QCOMPARE(exterior->accessibleName(), QStringLiteral("Localização Exterior"));
    QCOMPARE(exterior->accessibleDescription(), QStringLiteral("No exterior"));

    // No choice shown: neither button checked; then the entity's choice.
    f.campos.mostrar();
    QVERIFY(!brasil->isChecked() && !exterior->isChecked());
    mostrado = 1;
    f.campos.mostrar();
    QVERIFY(exterior->isChecked() && !brasil->isChecked());
    // The calculated amount is placed at column 1 of row 1, beside its caption.
    auto* total = qobject_cast<QLabel*>(f.grade->itemAtPosition(1, 1)->widget());
    QCOMPARE(total->objectName(), QStringLiteral("lbTotal"));
    QCOMPARE(total->accessibleName(), QStringLiteral("TOTAL"));
    QVERIFY(total->font().bold());
    // r.local is still 0, so the total is 100 × 0, shown as 0,00.
    QCOMPARE(total->text(), QStringLiteral("0,00"));

    // A click stores the choice and counts as a change, even the same one again.
    exterior->click();
    QCOMPARE(r.local, 1);
    QCOMPARE(f.alteracoes, 1);
    f.campos.mostrarCalculados();
    // After the click r.local is 1, so mostrarCalculados shows 100 × 1 as 100,00.
    QCOMPARE(total->text(), QStringLiteral("100,00"));
    brasil->click();
    QCOMPARE(r.local, 0);
    // Clicking Brasil stores 0 and counts a second change.
    QCOMPARE(f.alteracoes, 2);
}

QTEST_MAIN(TesteCampoFicha)
#include "TesteCampoFicha.moc"
