// The fichas of the taxpayer's identification, of the other mandatory
// information and of the assets inside the main window, and the pending-issue
// list: F5, the click that takes the user to the field (every field the
// verification names), the docked list following the focus. The list fichas'
// new items, kept only when typed into, and what was typed surviving the
// commands that show the ficha again.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <set>
#include <utility>

#include "DeclaracaoComPendencias.hpp"
#include "JanelaFichas.hpp"
#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "demonstratives/ColecaoBensAR.hpp"
#include "demonstratives/ColecaoDividasAR.hpp"
#include "demonstratives/ColecaoIdentificacaoAR.hpp"
#include "demonstratives/ColecaoReceitasDespesasExteriorAR.hpp"
#include "fachada/ServicoVerificacao.hpp"
#include "model/Bem.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/Dependente.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/base/TORVANavigator.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/fichas/TfmBens.hpp"
#include "ui/principal/TFMPendencias.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;

namespace {

// One asset put in the store before the window opens: its kind code, its description, and its
// values for the previous and the current year.
struct BemInicial {
    const char* codigo;
    const char* discriminacao;
    double anterior;
    double atual;
};

// A complete return kept in the store, with these assets, open in the window.
class Janela : public teste_ui::JanelaFichas {
public:
    // With no assets given the preparation has an empty list, so it includes nothing and saves
    // nothing, and the return keeps the assets it was created with.
    explicit Janela(std::initializer_list<BemInicial> bens = {}) : JanelaFichas(comBens(bens)) {}

    // The ficha being shown, taken as the assets ficha. dynamic_cast on a reference throws
    // std::bad_cast when another ficha is shown, so callers first navigate to "Bens e Direitos" or
    // click an issue that opens it.
    TfmBens& bens() const { return dynamic_cast<TfmBens&>(*janela->frameAtual()); }

private:
    // The initializer_list is copied into a vector because its array lives only as long as the
    // constructor call, while the returned preparation runs later. The lambda captures the vector
    // by value, so it owns its own copy.
    static Preparo comBens(std::initializer_list<BemInicial> bens) {
        std::vector<BemInicial> lista(bens);
        return [lista](IFachadaORVA& fachada, const IdDeclaracao& id) {
            for (const BemInicial& b : lista) {
                auto bem = std::make_unique<Bem>();
                bem->setCodigo(b.codigo);
                bem->setDiscriminacao(b.discriminacao);
                bem->setValorAnoAnterior(b.anterior);
                bem->setValorAnoAtual(b.atual);
                fachada.bens().incluirBem(id, std::move(bem));
            }
            // All assets are included first and saved once at the end. With an empty list nothing
            // is saved, so a window without assets leaves the store as the base fixture left it.
            if (!lista.empty()) fachada.bens().salvarBens(id);
        };
    }
};

using teste_ui::fachada;

// The texts of every message the environment recorded, in order, as QStrings so they can be
// compared with QStringList literals such as the expected warnings.
QStringList textos(const teste_ui::AmbienteUi& ambiente) {
    QStringList lista;
    for (const std::string& t : ambiente.mensagens->textos()) lista << QString::fromStdString(t);
    return lista;
}

// Stored values are compared as text with two decimals, for example 1500.0 becomes "1500.00", so
// the checks depend on neither floating-point equality nor the locale the fichas use for display.
std::string textoValor(double v) { return TClasseStr::textoDecimal(v, 2); }

// Counts the paint events of a widget.
class ContadorPinturas : public QObject {
public:
    // Installs itself as an event filter on the target. The count goes to a reference to the
    // caller's int, so that int must outlive this object.
    ContadorPinturas(QWidget* alvo, int& pinturas) : alvo_(alvo), pinturas_(pinturas) { alvo_->installEventFilter(this); }
    // The QPointer turns null if the widget is destroyed first, so the filter is removed only from
    // a widget that still exists.
    ~ContadorPinturas() override {
        if (alvo_) alvo_->removeEventFilter(this);
    }

protected:
    // Returning false lets every event, paints included, still reach the widget; the filter only
    // counts.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == alvo_ && evento->type() == QEvent::Paint) ++pinturas_;
        return false;
    }

private:
    QPointer<QWidget> alvo_;
    int& pinturas_;
};

}  // namespace

// Each private slot is one Qt Test function. A slot ending in _data adds the rows that the slot of
// the same name without the suffix runs once each.
class TesteFichas : public QObject {
    Q_OBJECT
private slots:
    void f5ListaAsPerguntasSemResposta();
    void listaEncaixadaNaJanela();
    void listaEncaixadaSegueOFoco();
    void listaSemDeclaracaoAbertaAbreComoJanela();
    void listaSemPendencias();
    void cliqueLevaAoCampo();
    void cliqueNaFichaMostradaGuardaODigitado();
    void campoDesconhecidoDaPendencia();
    void cadaPendenciaAbreSuaFicha_data();
    void cadaPendenciaAbreSuaFicha();
    void itemNovoSoGuardadoSeDigitado();
    void comandoQueReexibeAFichaGuardaODigitado_data();
    void comandoQueReexibeAFichaGuardaODigitado();
    void fichasCarregamEGravamCampos();
    void perguntasGravadasAoResponder();
    void navegadorDosBens();
    void codigoDoBemFixaLocalizacao();
    void pesquisaPorCodigo();
    void naturezaDaOcupacao();
    void enderecoNoBrasilENoExterior();
    void enderecoRecusadoGuardaOQueMostra_data();
    void enderecoRecusadoGuardaOQueMostra();
};

// F5 on the tree runs the verification and shows the list. With the docked preference off, the
// list is a window of its own. The fresh return leaves the three questions of "Outras Informações
// Obrigatórias" unanswered.
void TesteFichas::f5ListaAsPerguntasSemResposta() {
    Janela j;
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    const TFMPendencias* lista = TFMPendencias::instancia();
    QVERIFY(lista);
    QVERIFY(lista->isWindow() && lista->isVisible());
    QCOMPARE(lista->windowTitle(), QStringLiteral("Verificação de Pendências"));

    QStringList perguntas;
    // Only the issues of the questions ficha are kept, so issues from other fichas do not change
    // the comparison.
    for (const Pendencia& p : lista->pendencias()) {
        if (p.ficha() == "Outras Informações Obrigatórias") perguntas << QString::fromStdString(p.mensagem());
    }
    QCOMPARE(perguntas,
             (QStringList{"Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta",
                          "Pergunta \"Esta declaração é em conjunto\" sem resposta",
                          "Pergunta \"Esta declaração é retificadora\" sem resposta"}));
    // The ficha's heading, then its three issues as the list shows them.
    const QListWidget& linhas = *lista->lista();
    // The heading row is found by its exact text. It carries no UserRole data, unlike the issue
    // rows, and its three issues follow it directly. The third one, at cabecalho + 3, is shown
    // with a final period that the issue's message lacks.
    const auto titulo = linhas.findItems(QStringLiteral("Outras Informações Obrigatórias"), Qt::MatchExactly);
    QCOMPARE(titulo.size(), 1);
    const int cabecalho = linhas.row(titulo.front());
    QVERIFY(!titulo.front()->data(Qt::UserRole).isValid());
    QCOMPARE(linhas.item(cabecalho + 3)->text(),
             QStringLiteral("Pergunta \"Esta declaração é retificadora\" sem resposta."));
    // At least three, because the three unanswered questions are errors. Other fichas of the
    // return may add more.
    QVERIFY(lista->erros() >= 3);
    // The printout has the list's lines, each with its kind.
    const auto relatorio = lista->linhasRelatorio();
    QCOMPARE(static_cast<int>(relatorio.size()), linhas.count());
    QCOMPARE(relatorio[static_cast<std::size_t>(cabecalho)].tipo, QStringLiteral("        "));
    QVERIFY(relatorio[static_cast<std::size_t>(cabecalho)].cabecalho);
    QCOMPARE(relatorio[static_cast<std::size_t>(cabecalho) + 1].tipo, QStringLiteral("ERRO  - "));
    QCOMPARE(relatorio[static_cast<std::size_t>(cabecalho) + 1].texto, linhas.item(cabecalho + 1)->text());
    int avisosImpressos = 0;
    // The comparison yields a bool, which adds 0 or 1, so the sum is the number of warning lines
    // in the printout.
    for (const auto& linha : relatorio) avisosImpressos += linha.tipo == QStringLiteral("AVISO - ");
    QCOMPARE(avisosImpressos, lista->avisos());
    QCOMPARE(lista->findChild<QLabel*>("lbErros")->text(), QString::number(lista->erros()));
    QCOMPARE(lista->findChild<QLabel*>("lbAvisos")->text(), QString::number(lista->avisos()));

    // Once answered, the questions leave the list at the next F5.
    Declaracao& d = fachada().declaracoes().recuperarDeclaracao(j.id);
    // The answers are written straight into the return the window holds, without going through the
    // ficha. The second F5 then rebuilds the list from the changed return.
    d.setMudancaEndereco(kNao);
    d.setDeclaracaoConjunta(kNao);
    d.id().setRetificadora(kNao);
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    // -1 means no line of that ficha and field is left in the list.
    QCOMPARE(j.linhaDaPendencia("Outras Informações Obrigatórias", "Pergunta \"Esta declaração é em conjunto\""), -1);
}

void TesteFichas::listaEncaixadaNaJanela() {
    Janela j;
    // Triggered once, the action turns the docked preference on, so the F5 that follows puts the
    // list inside the main window's side panel instead of opening a window.
    j.janela->acao("acMostrarPendencias")->trigger();
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    TFMPendencias* lista = TFMPendencias::instancia();
    QVERIFY(!lista->isWindow());
    QVERIFY(j.janela->painelPendencias()->isAncestorOf(lista));
    QVERIFY(j.janela->painelPendencias()->isVisible());
    QVERIFY(lista->lista()->count() > 0);
    // Back to a window of its own: one list all the same.
    j.janela->acao("acMostrarPendencias")->trigger();
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    QCOMPARE(TFMPendencias::instancia(), lista);
    QVERIFY(lista->isWindow() && lista->isVisible());
}

// Docked and shown, the list follows the user's work: a focus change on a
// ficha it names runs the verification again.
void TesteFichas::listaEncaixadaSegueOFoco() {
    // The dependent has a code and a birth date but no name, so the verification names "Nome do
    // Dependente" for item 1.
    teste_ui::JanelaFichas j([](IFachadaORVA& f, const IdDeclaracao& id) {
        auto dependente = f.deducoes().novoDependente(id);
        dependente->setCodigo("21");
        dependente->setDataNascimento(*Data::ler("01/02/2000"));
        f.deducoes().incluirDependente(id, std::move(dependente));
        f.deducoes().salvarDependentes(id);
    });
    j.janela->acao("acMostrarPendencias")->trigger();
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Dependentes")));
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    QVERIFY(j.linhaDaPendencia("Dependentes", "Nome do Dependente", 1) >= 0);
    // The window is made active before typing, because a widget in an inactive window only
    // receives its focus when that window becomes active, and the focus change is what this test
    // relies on.
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    j.digitar(j.controle<QLineEdit>("edNomeDependente"), QStringLiteral("ANA DE SOUZA"));
    // Moving the focus away from the name field is the focus change on the dependents ficha. It
    // runs the verification again, and the name issue leaves the docked list.
    j.controle<QLineEdit>("edCpfDependente")->setFocus();
    QCOMPARE(j.linhaDaPendencia("Dependentes", "Nome do Dependente", 1), -1);
}

// The list opened when no return is shown (the writing dialog closed it) is a
// window of its own, the main window its owner, even with the docked preference.
void TesteFichas::listaSemDeclaracaoAbertaAbreComoJanela() {
    Janela j;
    // This sets the docked preference, and the check below confirms it is on before the return is
    // closed.
    j.janela->acao("acMostrarPendencias")->trigger();
    QVERIFY(j.janela->pendenciasNaJanela());
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    j.janela->fecharDeclaracao();
    // The verification dialogs are called directly with the return closed and the docked
    // preference still passed. The list must still open as a window owned by the main window.
    teste_ui::DialogosVerificacao().verificarPendencias(*j.janela, j.id, j.janela->pendenciasNaJanela());
    TFMPendencias* lista = TFMPendencias::instancia();
    QVERIFY(lista->isWindow());
    QVERIFY(lista->isVisible());
    QCOMPARE(lista->parentWidget(), j.janela.get());
    // A window's size, not the side panel's it had.
    QVERIFY2(lista->width() >= 600, qPrintable(QString::number(lista->width())));
    QVERIFY(lista->erros() > 0);
    lista->close();
}

// Nothing to correct: two blank lines, then the two lines of the text, in the
// list and in its printout.
void TesteFichas::listaSemPendencias() {
    // The preparation fills the taxpayer's birth date, occupation, voter title and address in
    // Brazil. Together with the questions answered below, this leaves the return with no error or
    // warning.
    teste_ui::JanelaFichas j([](IFachadaORVA& f, const IdDeclaracao& id) {
        Contribuinte& c = f.identificacao().contribuinte(id);
        c.setDataNascimento(*Data::ler("10/05/1960"));
        c.setNaturezaOcupacao({"11", ""});
        c.setOcupacaoPrincipal({"102", ""});
        // A voter title with its two check digits (state 25).
        std::string titulo = "123456789";
        // The first check digit is computed over the nine base digits and appended after the state
        // "25". The second check digit is computed over substr(9, 3), that is the state and the
        // first digit, with "432" as the second argument.
        const int primeiro = Validador::digitoVerificador(titulo);
        titulo += "25" + std::to_string(primeiro);
        titulo += std::to_string(Validador::digitoVerificador(titulo.substr(9, 3), "432"));
        c.setTituloEleitoral(titulo);
        Endereco& e = c.endereco();
        // Type 0 is the address in Brazil; the address tests below use 1 for the address abroad.
        e.setTipoEndereco(0);
        e.setLogradouro("RUA DAS FLORES");
        e.setNumero("10");
        e.setBairro("CENTRO");
        e.setCidade("SAO PAULO");
        e.setUf({"SP", ""});
        e.setCep("01001000");
        f.identificacao().salvarContribuinte(id);
    });
    // The questions answered on the return the window holds.
    Declaracao& d = fachada().declaracoes().recuperarDeclaracao(j.id);
    d.setMudancaEndereco(kNao);
    d.setDeclaracaoConjunta(kNao);
    d.id().setRetificadora(kNao);
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    const TFMPendencias* lista = TFMPendencias::instancia();
    // On failure the message shows the first issue's text. The ternary avoids calling front() on
    // an empty vector when the check passes.
    QVERIFY2(lista->pendencias().empty(), lista->pendencias().empty() ? "" : lista->pendencias().front().mensagem().c_str());
    QStringList linhas;
    for (int i = 0; i < lista->lista()->count(); ++i) linhas << lista->lista()->item(i)->text();
    // Two empty lines, then the two padded lines of text. The printout must carry the same texts
    // as the list.
    const QStringList esperadas = {QString(), QString(),
                                   QStringLiteral("                    Não há erro nem aviso para esta declaração,"),
                                   QStringLiteral("            de acordo com as informações fornecidas até o momento.")};
    QCOMPARE(linhas, esperadas);
    QStringList impressas;
    for (const auto& linha : lista->linhasRelatorio()) impressas << linha.texto;
    QCOMPARE(impressas, esperadas);
}

void TesteFichas::cliqueLevaAoCampo() {
    // Each case gives the issue's ficha, the field label the verification uses, the item number (0
    // for a ficha without items), and the objectName of the control that must receive the focus.
    struct Caso {
        const char* ficha;
        const char* campo;
        int item;
        const char* controle;
    };
    const Caso casos[] = {
        {"Outras Informações Obrigatórias", "Pergunta \"Esta declaração é em conjunto\"", 0, "rbSimConjunta"},
        {"Identificação do Contribuinte", "Data de Nascimento", 0, "edDataNascimento"},
        {"Identificação do Contribuinte", "Nome do Logradouro", 0, "edLogradouro"},
        {"Bens e Direitos", "Descricao do bem ou direito", 2, "edDiscriminacao"},
    };
    // The second asset has an empty description, so the verification names "Descricao do bem ou
    // direito" for item 2. The identification fields are empty in the base return, so they are
    // named as well.
    Janela j({{"11", "CASA NA PRAIA", 1000.0, 1000.0}, {"21", "", 500.0, 0.0}});
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    for (const Caso& caso : casos) {
        const int linha = j.linhaDaPendencia(caso.ficha, caso.campo, caso.item);
        QVERIFY2(linha >= 0, caso.campo);
        // Clicking the row must open the issue's ficha. Both the frame's name and the window's
        // ficha title are checked.
        TFMPendencias::instancia()->clicarLinha(linha);
        QCOMPARE(j.janela->frameAtual()->nome(), QString::fromUtf8(caso.ficha));
        QCOMPARE(j.janela->tituloFicha(), QString::fromUtf8(caso.ficha));
        j.janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
        // QTRY_COMPARE retries while the event loop runs, because the focus reaches the control
        // only after the click has been processed.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                     QString::fromLatin1(caso.controle));
        // On the assets ficha, the item shown must be the one the issue names.
        if (caso.item > 0) QCOMPARE(j.bens().numeroAtual(), caso.item);
    }
}

void TesteFichas::cliqueNaFichaMostradaGuardaODigitado() {
    Janela j({{"11", "CASA NA PRAIA", 1000.0, 1000.0}, {"21", "", 500.0, 0.0}});
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    // The value is typed into item 1 without leaving the field. The click on the same ficha must
    // store it before it shows item 2.
    j.digitar(j.controle<QLineEdit>("edValorAnoAtual"), QStringLiteral("1500"));
    // The issue of the second asset, on the ficha being shown.
    TFMPendencias::instancia()->clicarLinha(j.linhaDaPendencia("Bens e Direitos", "Descricao do bem ou direito", 2));
    QCOMPARE(j.bens().numeroAtual(), 2);
    // Rereading the store shows what was saved, not what the window holds in memory.
    fachada().declaracoes().reiniciar();
    QCOMPARE(textoValor(fachada().bens().listarBens(j.id)->primeiro()->valorAnoAtual()),
             std::string("1500.00"));
}

void TesteFichas::campoDesconhecidoDaPendencia() {
    Janela j;
    // A field of another ficha.
    for (const IdFicha ficha : {IdFicha::Identificacao, IdFicha::OutrasInformacoes, IdFicha::Bens}) {
        const QString titulo = QString::fromStdString(CatalogoFichas::titulo(ficha));
        QVERIFY(j.janela->navegarPorTitulo(titulo));
        TFrameGenerico* frame = j.janela->frameAtual();
        try {
            frame->carregarComPendencia(j.id, Pendencia(true, 1, "x", IdCampo::DividaCodigo, ficha));
            // Reached only when nothing was thrown; the failure names the ficha.
            QFAIL(qPrintable(titulo));
        } catch (const EErroOrva& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("O campo pendente especificado não foi tratado pela ficha: ") + titulo);
        }
    }
}

// Every field label the verification gives, over returns wrong in every ficha
// it checks (both models; nothing typed, and wrong values with the address in
// Brazil and abroad): the issue opens its ficha, which knows the label and
// gives it a control.
void TesteFichas::cadaPendenciaAbreSuaFicha_data() {
    // The way the return is broken is kept as an int, a type QTest columns take without
    // registering a metatype, and is turned back into Quebra when the test runs.
    QTest::addColumn<bool>("completa");
    QTest::addColumn<int>("quebra");
    using teste_ui::Quebra;
    for (const bool completa : {true, false}) {
        const char* modelo = completa ? "completa" : "simplificada";
        QTest::addRow("%s, vazia", modelo) << completa << int(Quebra::Vazia);
        QTest::addRow("%s, errada no Brasil", modelo) << completa << int(Quebra::NoBrasil);
        QTest::addRow("%s, errada no exterior", modelo) << completa << int(Quebra::NoExterior);
    }
}

void TesteFichas::cadaPendenciaAbreSuaFicha() {
    QFETCH(bool, completa);
    QFETCH(int, quebra);
    // The second constructor argument chooses the model: true for the complete one, false for the
    // simplified one.
    teste_ui::JanelaFichas j(
        [quebra](IFachadaORVA& f, const IdDeclaracao& id) {
            teste_ui::quebrarDeclaracao(f, id, static_cast<teste_ui::Quebra>(quebra));
        },
        completa);
    // The notices some fichas show as they open.
    const teste_ui::RespostasModais avisos(
        {{QStringLiteral("Importação do Demonstrativo de Ganhos de Capital"), {QStringLiteral("&OK")}},
         {QStringLiteral("Importação do Demonstrativo de Moeda Estrangeira"), {QStringLiteral("&OK")}}});
    // A separate verification service gives the issue list directly, without depending on the
    // window's list.
    ServicoVerificacao servico(fachada());
    servico.verificar(j.id);
    std::set<std::pair<std::string, std::string>> abertas;
    QStringList falhas;
    for (const Pendencia& p : servico.pendencias()) {
        // The insert fails on a duplicate, so each ficha and field pair is opened once, even when
        // the same field is wrong on several items.
        if (!abertas.insert({p.ficha(), p.campo()}).second) continue;
        const QString qual = QString::fromStdString(p.ficha() + " / " + p.campo()) + QStringLiteral(": ");
        try {
            // An exception is collected instead of ending the test, so one run reports every label
            // that fails.
            j.janela->irParaPendencia(j.id, p);
        } catch (const std::exception& e) {
            falhas << qual + QString::fromUtf8(e.what());
            continue;
        }
        const TFrameGenerico* frame = j.janela->frameAtual();
        // The issue must open its own ficha. A missing frame or a different title counts as a
        // failure.
        if (!frame || j.janela->tituloFicha() != QString::fromStdString(p.ficha())) {
            falhas << qual + QStringLiteral("abriu ") + j.janela->tituloFicha();
            continue;
        }
        // The control that takes the focus: the field's own in the ficha's
        // table, or the grid that holds a column of that name.
        const QWidget* foco = frame->primeiroControle();
        const QWidget* doCampo = frame->tabelaCampos().controle(p.idCampo());
        if (!foco || !frame->isAncestorOf(foco) || (doCampo && foco != doCampo))
            falhas << qual + QStringLiteral("o foco não vai ao campo");
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    // The returns do reach the fichas they are meant to break.
    QVERIFY(abertas.size() >= (quebra == int(teste_ui::Quebra::Vazia) ? 4u : 40u));
}

// A new item is kept only when something was typed into it: Tab out of the
// last field of an item starts a new one, and an item started with the
// navigator's insert, both left untouched, are dropped when the ficha is left;
// in every list ficha of both models, the rural ones included.
void TesteFichas::itemNovoSoGuardadoSeDigitado() {
    using Contar = std::function<int(IFachadaORVA&, const IdDeclaracao&)>;
    // no is the tree title of the ficha, and completa chooses the model. contar counts the items
    // of that list in the store after it is reread.
    struct Caso {
        const char* no;
        bool completa;
        // Typed into the first item (objectName, text), then Tab on the last field.
        std::vector<std::pair<const char*, const char*>> digitados;
        const char* ultimoCampo;  // nullptr: a new item by the navigator's insert instead
        Contar contar;
    };
    constexpr auto brasil = LocalAtividadeRural::Brasil;
    constexpr auto exterior = LocalAtividadeRural::Exterior;
    // With ultimoCampo set, Tab from that control starts the new item; on the assets ficha that
    // control is the "btRepetir" button. With nullptr the navigator's insert starts it. The first
    // item is typed into in every case.
    const Caso casos[] = {
        {"Dependentes",
         true,
         {{"cbCodigoDependente", "21"},
          {"edNomeDependente", "ANA SOUZA"},
          {"edNascimentoDependente", "01/02/2000"}},
         "edCpfDependente",
         [](IFachadaORVA& f, const IdDeclaracao& id) {
             return f.deducoes().listarDependentes(id)->contar();
         }},
        {"Dependentes",
         false,
         {{"cbCodigoDependente", "21"}, {"edNomeDependente", "ANA SOUZA"}},
         "edCpfDependente",
         [](IFachadaORVA& f, const IdDeclaracao& id) {
             return f.deducoes().listarDependentes(id)->contar();
         }},
        {"Dívidas e Ônus Reais",
         true,
         {{"cbCodigoDivida", "11"}, {"edDividaAnoAtual", "100"}},
         "edDividaAnoAtual",
         [](IFachadaORVA& f, const IdDeclaracao& id) { return f.bens().listarDividas(id)->contar(); }},
        {"Bens e Direitos",
         false,
         {{"cbCodigoBem", "11"}, {"edValorAnoAtual", "100"}},
         "btRepetir",
         [](IFachadaORVA& f, const IdDeclaracao& id) { return f.bens().listarBens(id)->contar(); }},
        {"Pagamentos e Doações Efetuados",
         true,
         {{"cbCodigoPagamento", "04"}, {"edValorPago", "100"}},
         "edValorReembolsado",
         [](IFachadaORVA& f, const IdDeclaracao& id) { return f.deducoes().listarPagamentos(id)->contar(); }},
        {"pelo Titular",
         true,
         {{"edNomeFonte", "EMPRESA LTDA"}},
         nullptr,
         [](IFachadaORVA& f, const IdDeclaracao& id) {
             return f.rendimentos().listarRendPJ(id, Beneficiario::Titular)->contar();
         }},
        {"pelos Dependentes",
         false,
         {{"edNomeFonte", "EMPRESA LTDA"}},
         nullptr,
         [](IFachadaORVA& f, const IdDeclaracao& id) {
             return f.rendimentos().listarRendPJ(id, Beneficiario::Dependentes)->contar();
         }},
        {"Dados e Identificação do Imóvel Explorado - Brasil",
         true,
         {{"edNomeImovel", "FAZENDA"}},
         nullptr,
         [](IFachadaORVA& f, const IdDeclaracao& id) {
             return f.atividadeRural().listarIdentificacaoAR(id, brasil)->contar();
         }},
        {"Bens da Atividade Rural - Exterior",
         true,
         {{"edValorBemAR", "100"}},
         nullptr,
         [](IFachadaORVA& f, const IdDeclaracao& id) {
             return f.atividadeRural().listarBensAR(id, exterior)->contar();
         }},
        {"Dívidas Vinculadas à Atividade Rural - Brasil",
         false,
         {{"edContraidaAnterior", "100"}},
         nullptr,
         [](IFachadaORVA& f, const IdDeclaracao& id) {
             return f.atividadeRural().listarDividasAR(id, brasil)->contar();
         }},
        {"Receitas e Despesas - Exterior",
         true,
         {{"edReceitaExterior", "100"}},
         nullptr,
         [](IFachadaORVA& f, const IdDeclaracao& id) {
             return f.atividadeRural().listarReceitasDespesasExteriorAR(id)->contar();
         }},
    };
    for (const Caso& caso : casos) {
        // The case's ficha and model, prefixed to every failure message.
        const QByteArray qual = QByteArray(caso.no) + (caso.completa ? " (completa)" : " (simplificada)");
        // An empty preparation and a fresh window and return for each case, so no case sees
        // another's items.
        teste_ui::JanelaFichas j({}, caso.completa);
        j.janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
        QVERIFY2(j.janela->navegarPorTitulo(QString::fromUtf8(caso.no)), qual.constData());
        for (const auto& [campo, texto] : caso.digitados) {
            // digitarESair types and leaves the control, returning the text it then shows. A text
            // beginning "(sem o campo" means the ficha has no control of that name.
            const QString mostrado = j.digitarESair(QString::fromLatin1(campo), QString::fromUtf8(texto));
            QVERIFY2(!mostrado.startsWith(QStringLiteral("(sem o campo")), (qual + ": " + campo).constData());
        }
        if (caso.ultimoCampo) {
            QWidget* ultimo = j.controle<QWidget>(caso.ultimoCampo);
            QVERIFY2(ultimo, (qual + ": " + caso.ultimoCampo).constData());
            ultimo->setFocus();
            QTest::keyClick(ultimo, Qt::Key_Tab);
        } else {
            auto* navegador = j.janela->frameAtual()->findChild<TORVANavigator*>();
            QVERIFY2(navegador, qual.constData());
            navegador->clicar(TORVANavigator::nbInsert);
        }
        // The new item, untouched, is shown; the ficha is left and the return closed.
        QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Espólio")));
        QVERIFY(j.janela->fecharDeclaracao());
        fachada().declaracoes().reiniciar();
        QVERIFY2(caso.contar(fachada(), j.id) == 1,
                 (qual + ": " + QByteArray::number(caso.contar(fachada(), j.id)) + " itens").constData());
    }
}

// The commands that show the current ficha again after their work (the
// income-receipt wizard, even cancelled; the rural cash-book and monthly-tax
// imports) store what was typed in it first: a new asset being typed survives.
void TesteFichas::comandoQueReexibeAFichaGuardaODigitado_data() {
    // Each row names a command by the objectName of its action.
    QTest::addColumn<QString>("comando");
    QTest::newRow("assistente") << QStringLiteral("acAssistente");
    QTest::newRow("Ruralino") << QStringLiteral("acRuralino");
    QTest::newRow("Mensalino") << QStringLiteral("acMensalino");
}

void TesteFichas::comandoQueReexibeAFichaGuardaODigitado() {
    QFETCH(QString, comando);
    Janela j({{"11", "CASA NA PRAIA", 1000.0, 1000.0}});
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    // Insert from item 1 of a one-asset list starts item 2.
    j.bens().navegador()->clicar(TORVANavigator::nbInsert);
    QCOMPARE(j.bens().numeroAtual(), 2);
    // The code is entered and its field left. The description and the value are typed without
    // leaving, so the command must store the field that is still being edited.
    j.digitarESair(QStringLiteral("cbCodigoBem"), QStringLiteral("21"));
    j.digitar(j.controle<QPlainTextEdit>("edDiscriminacao"), QStringLiteral("APARTAMENTO NOVO"));
    j.digitar(j.controle<QLineEdit>("edValorAnoAtual"), QStringLiteral("2500"));
    // The command, with the field still being typed.
    j.janela->acao(comando)->trigger();
    // After its work the command shows the same ficha again.
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Bens e Direitos"));
    QVERIFY(j.janela->fecharDeclaracao());
    fachada().declaracoes().reiniciar();
    const auto bens = fachada().bens().listarBens(j.id);
    QCOMPARE(bens->contar(), 2);
    // The next item after the first one is the asset typed here.
    const Bem* novo = bens->proximo(bens->primeiro());
    QCOMPARE(novo->discriminacao(), std::string("APARTAMENTO NOVO"));
    QCOMPARE(textoValor(novo->valorAnoAtual()), std::string("2500.00"));
}

void TesteFichas::fichasCarregamEGravamCampos() {
    using Leitor = std::string (*)(const IdDeclaracao&);
    struct Caso {
        // digitado is typed into the control, and mostrado is the text the control shows when the
        // ficha is shown again. ler reads the value stored after the store is reread, and guardado
        // is what that value must be.
        const char* ficha;
        const char* controle;
        const char* digitado;
        const char* mostrado;  // when the ficha is shown again
        Leitor ler;
        const char* guardado;
    };
    // The examples show the conversions: "15031970" is shown as "15/03/1970", and the CEP
    // "50030230" as "50030-230" but stored as its digits. "-2000,555" is shown as "2.000,55" and
    // stored as "2000.55", so neither the sign nor the third decimal is kept.
    const Caso casos[] = {
        {"Identificação do Contribuinte", "edDataNascimento", "15031970", "15/03/1970",
         [](const IdDeclaracao& id) {
             return fachada().identificacao().contribuinte(id).dataNascimento().texto();
         },
         "15/03/1970"},
        {"Identificação do Contribuinte", "edLogradouro", "RUA DAS FLORES", "RUA DAS FLORES",
         [](const IdDeclaracao& id) {
             return fachada().identificacao().contribuinte(id).endereco().logradouro();
         },
         "RUA DAS FLORES"},
        {"Identificação do Contribuinte", "edCep", "50030230", "50030-230",
         [](const IdDeclaracao& id) { return fachada().identificacao().contribuinte(id).endereco().cep(); },
         "50030230"},
        {"Identificação do Contribuinte", "edCpfConjuge", "52998224725", "529.982.247-25",
         [](const IdDeclaracao& id) { return fachada().identificacao().contribuinte(id).conjuge().cpf(); },
         "52998224725"},
        // The e-mail asks whether the taxpayer may be written to; the script answers "Sim".
        {"Identificação do Contribuinte", "edEmail", "maria@exemplo.com.br", "maria@exemplo.com.br",
         [](const IdDeclaracao& id) {
             const Endereco& e = fachada().identificacao().contribuinte(id).endereco();
             return e.email() + (e.contactarViaEmail() ? " autorizado" : "");
         },
         "maria@exemplo.com.br autorizado"},
        {"Bens e Direitos", "edValorAnoAnterior", "1.234,56", "1.234,56",
         [](const IdDeclaracao& id) {
             return textoValor(fachada().bens().listarBens(id)->primeiro()->valorAnoAnterior());
         },
         "1234.56"},
        {"Bens e Direitos", "edValorAnoAtual", "-2000,555", "2.000,55",
         [](const IdDeclaracao& id) {
             return textoValor(fachada().bens().listarBens(id)->primeiro()->valorAnoAtual());
         },
         "2000.55"},
        {"Bens e Direitos", "edDiscriminacao", "APARTAMENTO EM OLINDA", "APARTAMENTO EM OLINDA",
         [](const IdDeclaracao& id) { return fachada().bens().listarBens(id)->primeiro()->discriminacao(); },
         "APARTAMENTO EM OLINDA"},
    };
    for (const Caso& caso : casos) {
        // A fresh window and return for each case, so one case's value never counts for another's.
        Janela j;
        QVERIFY(j.janela->navegarPorTitulo(QString::fromUtf8(caso.ficha)));
        QWidget* campo = j.controle<QWidget>(caso.controle);
        QVERIFY2(campo, caso.controle);
        j.digitar(campo, QString::fromUtf8(caso.digitado));
        // Leaving the ficha stores the field being edited and saves.
        QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Espólio")));
        fachada().declaracoes().reiniciar();
        // The stored value is read after the store has been reread, so it must have been saved.
        QCOMPARE(caso.ler(j.id), std::string(caso.guardado));
        QVERIFY(j.janela->navegarPorTitulo(QString::fromUtf8(caso.ficha)));
        // The control is looked up again after returning to the ficha, instead of reusing the
        // pointer found before leaving it.
        campo = j.controle<QWidget>(caso.controle);
        // The description is a QPlainTextEdit, and every other field here is a QLineEdit.
        const QString mostrado = qobject_cast<QPlainTextEdit*>(campo) ? qobject_cast<QPlainTextEdit*>(campo)->toPlainText()
                                                                      : qobject_cast<QLineEdit*>(campo)->text();
        QCOMPARE(mostrado, QString::fromUtf8(caso.mostrado));
    }
}

void TesteFichas::perguntasGravadasAoResponder() {
    Janela j;
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Outras Informações Obrigatórias")));
    auto* recibo = j.controle<QLineEdit>("edReciboAnterior");
    // The receipt of the previous return stays hidden until the return is answered as rectifying.
    QVERIFY(!recibo->isVisibleTo(j.janela->frameAtual()));
    // Each answer has the window draw its tree again (shown: the small virtual
    // screen of the tests starts the window without it).
    if (!j.janela->arvore()->isVisible()) j.janela->acao("acMostrarArvore")->trigger();
    QVERIFY(j.janela->arvore()->viewport()->isVisible());
    // One emission is expected for each answer clicked, so two in all.
    QSignalSpy arvoreDesatualizada(j.janela->frameAtual(), &TFrameGenerico::arvoreDesatualizada);
    int pinturas = 0;
    ContadorPinturas contador(j.janela->arvore()->viewport(), pinturas);
    // The short wait lets paints that are already pending happen. Resetting the count afterwards
    // means only paints caused by the answer are counted.
    QTest::qWait(50);
    pinturas = 0;
    j.controle<QRadioButton>("rbNaoConjunta")->click();
    QTRY_VERIFY(pinturas > 0);
    // Answering "Sim" to the rectifying question shows the receipt field and records the message
    // about changing the model.
    j.controle<QRadioButton>("rbSimRetificadora")->click();
    QCOMPARE(arvoreDesatualizada.count(), 2);
    QVERIFY(recibo->isVisibleTo(j.janela->frameAtual()));
    QCOMPARE(j.ambiente.mensagens->textos().front(),
             std::string("Após o prazo previsto para a entrega, não é admitida retificação da declaração de ajuste anual "
                         "que tenha por objeto a troca de modelo."));
    // Leaving with a question unanswered and no receipt: the receipt's warning
    // and the error about the questions.
    j.ambiente.mensagens->limpar();
    // Leaving the ficha with the joint question unanswered and no receipt gives the receipt's
    // warning first, then the error about the three questions.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Espólio")));
    QCOMPARE(textos(j.ambiente), (QStringList{"Nº do recibo da declaração anterior é obrigatório.",
                                              "As 3 perguntas desta ficha devem ser respondidas."}));

    // Saved as answered: the store read afresh has the answers; the rectifying
    // one belongs to the identity, as the catalogue keeps it.
    fachada().declaracoes().reiniciar();
    QCOMPARE(fachada().declaracoes().recuperarDeclaracao(j.id).declaracaoConjunta(), kNao);
    QCOMPARE(fachada().declaracoes().localizarIdDeclaracao(j.id.identificador())->retificadora(), kSim);
}

void TesteFichas::navegadorDosBens() {
    // Three assets: the previous-year total is 100 + 50 + 10 = 160 and the current-year total is
    // 110 + 40 + 0 = 150, shown as "160,00" and "150,00".
    Janela j({{"11", "CASA", 100.0, 110.0}, {"21", "CARRO", 50.0, 40.0}, {"31", "ACOES", 10.0, 0.0}});
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    TfmBens& bens = j.bens();
    QCOMPARE(bens.numeroAtual(), 1);
    QCOMPARE(j.controle<QLabel>("lbNumeroBem")->text(), QStringLiteral("Dados do Bem de n° 1"));
    QCOMPARE(j.controle<QLabel>("lbTotalAnoAnterior")->text(), QStringLiteral("160,00"));
    QCOMPARE(j.controle<QLabel>("lbTotalAnoAtual")->text(), QStringLiteral("150,00"));

    // A value typed refreshes the totals of the whole list at once.
    j.digitar(j.controle<QLineEdit>("edValorAnoAnterior"), QStringLiteral("1100"));
    j.controle<QWidget>("edDiscriminacao")->setFocus();
    QCOMPARE(j.controle<QLabel>("lbTotalAnoAnterior")->text(), QStringLiteral("1.160,00"));
    j.digitar(j.controle<QLineEdit>("edValorAnoAnterior"), QStringLiteral("100"));

    QWidget* campo = j.controle<QWidget>("edDiscriminacao");
    campo->setFocus();
    // With Ctrl, End shows the last item, Up the one before, Home the first and Down the next one.
    const auto tecla = [&](Qt::Key k) { QTest::keyClick(campo, k, Qt::ControlModifier); };
    bens.navegador()->clicar(TORVANavigator::nbNext);
    QCOMPARE(bens.numeroAtual(), 2);
    tecla(Qt::Key_End);
    QCOMPARE(bens.numeroAtual(), 3);
    tecla(Qt::Key_Up);
    QCOMPARE(bens.numeroAtual(), 2);
    tecla(Qt::Key_Home);
    QCOMPARE(bens.numeroAtual(), 1);
    tecla(Qt::Key_Down);
    QCOMPARE(bens.numeroAtual(), 2);

    // A new asset left untouched is dropped when the user moves back.
    bens.navegador()->clicar(TORVANavigator::nbInsert);
    QCOMPARE(bens.quantidade(), 4);
    QVERIFY(bens.itemNovo());
    QCOMPARE(bens.numeroAtual(), 4);
    bens.navegador()->clicar(TORVANavigator::nbPrior);
    QCOMPARE(bens.quantidade(), 3);
    QCOMPARE(bens.numeroAtual(), 3);

    // A number beyond the list shows nothing new.
    auto* numero = j.controle<QLineEdit>("edProcuraNumero");
    // The number takes effect when the field loses focus. 9 is beyond the three items, so item 3
    // stays shown; 1 shows the first item.
    j.digitar(numero, QStringLiteral("9"));
    campo->setFocus();
    QCOMPARE(bens.numeroAtual(), 3);
    j.digitar(numero, QStringLiteral("1"));
    campo->setFocus();
    QCOMPARE(bens.numeroAtual(), 1);

    // Deleting asks first; "Não" keeps the asset.
    j.ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    tecla(Qt::Key_Delete);
    QCOMPARE(bens.quantidade(), 3);
    QCOMPARE(j.ambiente.mensagens->textos().back(), std::string("Deseja excluir este bem?"));
    tecla(Qt::Key_End);
    tecla(Qt::Key_Delete);
    QCOMPARE(bens.quantidade(), 2);
    QCOMPARE(bens.numeroAtual(), 2);
    QCOMPARE(QString::fromStdString(bens.bemAtual()->discriminacao()), QStringLiteral("CARRO"));
    QCOMPARE(j.controle<QLabel>("lbTotalAnoAnterior")->text(), QStringLiteral("150,00"));
    // The deletion is already in the store when it is reread.
    fachada().declaracoes().reiniciar();
    QCOMPARE(fachada().bens().listarBens(j.id)->contar(), 2);

    // Deleting the only asset starts a new empty one.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    // Two deletions remove both remaining assets. The ficha then holds one new item with an empty
    // code.
    tecla(Qt::Key_Delete);
    tecla(Qt::Key_Delete);
    QCOMPARE(j.bens().quantidade(), 1);
    QVERIFY(j.bens().itemNovo());
    QCOMPARE(QString::fromStdString(j.bens().bemAtual()->codigo()), QString());
    // Left untouched, the new asset is not kept.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Espólio")));
    fachada().declaracoes().reiniciar();
    QCOMPARE(fachada().bens().listarBens(j.id)->contar(), 0);
}

void TesteFichas::codigoDoBemFixaLocalizacao() {
    // One asset of kind 11; the window's asset object is read directly after each change.
    Janela j({{"11", "CASA", 100.0, 110.0}});
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    Bem* bem = j.bens().bemAtual();
    auto* exterior = j.controle<QRadioButton>("rbExterior");
    auto* brasil = j.controle<QRadioButton>("rbBrasil");
    // Kind 11 leaves the location free, so "Exterior" can be chosen and the country combo is
    // enabled.
    exterior->click();
    QVERIFY(bem->noExterior());
    QVERIFY(j.controle<QComboBox>("cbPaisBem")->isEnabled());

    struct Caso {
        const char* codigo;
        bool noExterior;
        bool escolhaLivre;
    };
    // Kind 61 fixes the location to Brazil and 62 fixes it abroad; both disable the two radio
    // buttons. Kind 11 frees them again and keeps the location abroad that kind 62 set before it.
    for (const Caso& caso : {Caso{"61", false, false}, Caso{"62", true, false}, Caso{"11", true, true}}) {
        auto* codigo = j.controle<QComboBox>("cbCodigoBem");
        j.digitar(codigo->lineEdit(), QString::fromLatin1(caso.codigo));
        QCOMPARE(QString::fromStdString(bem->codigo()), QString::fromLatin1(caso.codigo));
        QCOMPARE(bem->noExterior(), caso.noExterior);
        QCOMPARE(exterior->isChecked(), caso.noExterior);
        QCOMPARE(brasil->isEnabled(), caso.escolhaLivre);
        QCOMPARE(exterior->isEnabled(), caso.escolhaLivre);
    }
    // An unknown kind: the entity's message beside the field and in a dialog.
    j.ambiente.mensagens->limpar();
    // 98 is not a known kind. The label beside the field gets the message without a period, and
    // the dialog gets it with one.
    j.digitar(j.controle<QComboBox>("cbCodigoBem")->lineEdit(), QStringLiteral("98"));
    QCOMPARE(j.controle<QLabel>("lbCodigoBem")->text(), QStringLiteral("Código de bem/direito em branco ou inválido"));
    QCOMPARE(textos(j.ambiente), QStringList{"Código de bem/direito em branco ou inválido."});
}

void TesteFichas::pesquisaPorCodigo() {
    // The assets are kept in the order 21, 11, 31, so CARRO is item 1.
    Janela j({{"21", "CARRO", 50.0, 40.0}, {"11", "CASA", 100.0, 110.0}, {"31", "ACOES", 10.0, 0.0}});
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    TfmBens& bens = j.bens();
    QCOMPARE(QString::fromStdString(bens.bemAtual()->discriminacao()), QStringLiteral("CARRO"));
    // Sorted by kind, the asset shown keeps its place in the new order.
    j.controle<QRadioButton>("rbPorCodigo")->click();
    QCOMPARE(bens.numeroAtual(), 2);
    auto* codigo = j.controle<QComboBox>("cbProcuraCodigo");
    QVERIFY(codigo->isEnabled());
    // setCurrentIndex alone does not emit activated, which QComboBox sends only for a user's
    // choice, so the signal is emitted by hand to run the ficha's search.
    const auto procurar = [&](const QString& kind) {
        const int linha = codigo->findText(kind);
        QVERIFY(linha >= 0);
        codigo->setCurrentIndex(linha);
        emit codigo->activated(linha);
    };
    procurar(QStringLiteral("31"));
    QCOMPARE(QString::fromStdString(bens.bemAtual()->discriminacao()), QStringLiteral("ACOES"));
    QCOMPARE(bens.numeroAtual(), 3);
    // A kind with no asset says so under "Atenção" and stays where it was.
    j.ambiente.mensagens->limpar();
    // No asset has kind 12. Item 3 stays shown, and exactly one message is recorded, under the
    // title "Atenção".
    procurar(QStringLiteral("12"));
    QCOMPARE(bens.numeroAtual(), 3);
    QCOMPARE(j.ambiente.mensagens->registro().size(), std::size_t{1});
    QCOMPARE(j.ambiente.mensagens->registro().front().titulo, std::string("Atenção"));
    QVERIFY(textos(j.ambiente).front().startsWith(QStringLiteral("Bem com código 12 não encontrado")));
}

void TesteFichas::naturezaDaOcupacao() {
    struct Caso {
        const char* codigo;
        // The mensagem column is the dialog's text, or nullptr when no dialog is expected.
        const char* mensagem;  // the dialog's text, or nothing
        bool ocupacaoPedida;
        const char* guardado;  // the nature kept by the taxpayer
    };
    // In sequence on one return: an estate, then natures with and without a main occupation, then an unknown code.
    const Caso casos[] = {
        {"81", "Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )", false,
         "81"},
        {"13", "Códigos 13, 61, 71 e 72 não exigem ocupação principal", true, "13"},
        {"11", nullptr, true, "11"},
        {"98", "Código de Natureza da Ocupação em branco ou inválido", true, "11"},
    };
    Janela j;
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Identificação do Contribuinte")));
    auto* natureza = j.controle<QComboBox>("cbNaturezaOcupacao");
    auto* ocupacao = j.controle<QLineEdit>("edOcupacaoPrincipal");
    // A main occupation is typed first so the estate case can be seen clearing it.
    j.digitar(ocupacao, QStringLiteral("999"));
    j.controle<QLineEdit>("edNome")->setFocus();
    // Each step clears the messages, types the code and commits it by moving the focus to edNome.
    // It then checks how many dialogs appeared, whether the occupation field is enabled and which
    // nature is stored. The refused 98 leaves the stored nature at 11.
    for (const Caso& caso : casos) {
        j.ambiente.mensagens->limpar();
        j.digitar(natureza->lineEdit(), QString::fromLatin1(caso.codigo));
        j.controle<QLineEdit>("edNome")->setFocus();
        const QStringList mostradas = textos(j.ambiente);
        QCOMPARE(mostradas.size(), caso.mensagem ? 1 : 0);
        if (caso.mensagem) QVERIFY2(mostradas.front().startsWith(QString::fromUtf8(caso.mensagem)), caso.codigo);
        QCOMPARE(ocupacao->isEnabled(), caso.ocupacaoPedida);
        QCOMPARE(fachada().identificacao().contribuinte(j.id).naturezaOcupacao().codigo,
                 std::string(caso.guardado));
    }
    // The estate cleared the main occupation typed before it.
    QCOMPARE(fachada().identificacao().contribuinte(j.id).ocupacaoPrincipal().codigo, std::string());
}

void TesteFichas::enderecoNoBrasilENoExterior() {
    struct Caso {
        // Each case gives the radio button of the address type and the expected labels of the
        // city, CEP and DDD fields. paisVisivel is true only for the address abroad; there the
        // country combo shows and the state combo is disabled.
        const char* tipo;
        const char* cidade;
        const char* cep;
        const char* ddd;
        bool paisVisivel;
    };
    const Caso casos[] = {
        {"rbExterior", "Cidade ", "ZIP", "DDI 0xx", true},
        {"rbBrasil", "Município", "CEP", "DDD 0xx", false},
    };
    Janela j;
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Identificação do Contribuinte")));
    // Finds the label whose buddy has the given objectName, returning an empty string when none
    // has.
    const auto legendaDe = [&](const char* controle) {
        for (QLabel* legenda : j.janela->frameAtual()->findChildren<QLabel*>()) {
            if (legenda->buddy() && legenda->buddy()->objectName() == QLatin1String(controle)) return legenda->text();
        }
        return QString();
    };
    for (const Caso& caso : casos) {
        // The click alone stores the address type; no field is left first.
        j.controle<QRadioButton>(caso.tipo)->click();
        QCOMPARE(fachada().identificacao().contribuinte(j.id).endereco().noExterior(), caso.paisVisivel);
        QCOMPARE(legendaDe("edCidade"), QString::fromUtf8(caso.cidade));
        QCOMPARE(legendaDe("edCep"), QString::fromUtf8(caso.cep));
        QCOMPARE(legendaDe("edDddFone"), QString::fromUtf8(caso.ddd));
        QCOMPARE(j.controle<QComboBox>("cbPais")->isVisibleTo(j.janela->frameAtual()), caso.paisVisivel);
        QCOMPARE(j.controle<QComboBox>("cbUf")->isEnabled(), !caso.paisVisivel);
    }
    // An unknown state is refused and leaves the address without one.
    j.ambiente.mensagens->limpar();
    // The loop leaves the address in Brazil. "pe" is stored as "PE". "XX" is then refused with a
    // message and leaves the address with no state.
    j.digitar(j.controle<QComboBox>("cbUf")->lineEdit(), QStringLiteral("pe"));
    j.controle<QLineEdit>("edNome")->setFocus();
    QCOMPARE(fachada().identificacao().contribuinte(j.id).endereco().uf().codigo, std::string("PE"));
    j.digitar(j.controle<QComboBox>("cbUf")->lineEdit(), QStringLiteral("XX"));
    j.controle<QLineEdit>("edNome")->setFocus();
    QCOMPARE(textos(j.ambiente), QStringList{"UF em branco ou sigla inválida."});
    QCOMPARE(fachada().identificacao().contribuinte(j.id).endereco().uf().codigo, std::string());
}

// A CEP, "Cod. EX" or DDD that its check refuses (an error) or warns of is
// said at once and kept as the field shows it, never the old value behind a
// new text: the verification lists what is still wrong.
void TesteFichas::enderecoRecusadoGuardaOQueMostra_data() {
    // Each row gives a name, the ficha, the control, three texts (for the CEP: "12345", "12345-"
    // and "12345") and the message that must appear.
    teste_ui::colunasDigitado();
    const char* ficha = "Identificação do Contribuinte";
    teste_ui::linhaDigitado("CEP incompleto", ficha, "edCep", "12345", "12345-", "12345",
                            "CEP inválido. Informe-o com oito dígitos numéricos.");
    teste_ui::linhaDigitado("DDD de um dígito", ficha, "edDddFone", "1", "1", "1", "O campo DDD deve ter 2 dígitos.");
    teste_ui::linhaDigitado("DDD do fax de um dígito", ficha, "edDddFax", "6", "6", "6",
                            "O campo DDD deve ter 2 dígitos.");
    teste_ui::linhaDigitado("exterior: Cod. EX desconhecido", ficha, "edCodigoExterior", "999", "999", "999",
                            "Código do exterior em branco/inválido.");
}

void TesteFichas::enderecoRecusadoGuardaOQueMostra() {
    // The data tag decides the address type: 1 for the row whose tag starts with "exterior",
    // because the Cod. EX belongs to the address abroad, and 0 for the others.
    const bool exterior = QString::fromUtf8(QTest::currentDataTag()).startsWith(QStringLiteral("exterior"));
    teste_ui::verificarDigitado(
        [exterior](IFachadaORVA& f, const IdDeclaracao& id) {
            // What a user typed before: the value the refused one would have hidden.
            Endereco& e = f.identificacao().contribuinte(id).endereco();
            e.setTipoEndereco(exterior ? 1 : 0);
            // The earlier values: an eight-digit CEP and two-digit DDDs, so a refused text must
            // not leave them in place.
            e.setCep("70040010");
            e.setDddFone("61");
            e.setDddFax("61");
            e.setCodigoExterior("");
            f.identificacao().salvarContribuinte(id);
        },
        [](const IdDeclaracao& id, const QString& controle) {
            // Rereads the store and returns the value of the field the row names. Any control
            // other than the three named ones reads the Cod. EX.
            FabricaORVA::fachada().declaracoes().reiniciar();
            const Endereco& e = FabricaORVA::fachada().identificacao().contribuinte(id).endereco();
            const std::string valor = controle == QLatin1String("edCep")       ? e.cep()
                                      : controle == QLatin1String("edDddFone") ? e.dddFone()
                                      : controle == QLatin1String("edDddFax")  ? e.dddFax()
                                                                               : e.codigoExterior();
            return QString::fromStdString(valor);
        });
}

// QTEST_MAIN creates the application object and runs every test slot of TesteFichas.
QTEST_MAIN(TesteFichas)
#include "TesteFichas.moc"
