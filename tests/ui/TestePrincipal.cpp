// The main window: the tree of each model, opening and closing a return, the
// navigation, the commands that depend on the catalogue, the confirmation of a
// large balance and the last-resort handler of exceptions.
#include <QAction>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <optional>

#include "AmbienteUi.hpp"
#include "core/EDeclaracaoEmUso.hpp"
#include "core/TIni.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendPJ.hpp"
#include "store/TravaDeclaracao.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;
using teste_ui::identidade;

namespace {

// The tree as "depth|caption" lines, in tree order.
QStringList linhasDaArvore(const QTreeWidget& arvore) {
    // Walks the tree depth first, writing each node before its children, so the list follows
    // reading order; for example the model root gives "0|Declaração Completa", its group "1|Rend.
    // Trib. Receb. de PJ", and that group's first child "2|pelo Titular".
    QStringList linhas;
    // The walk is held in a std::function rather than a plain lambda because it has to call itself
    // for each child, one level deeper.
    std::function<void(const QTreeWidgetItem*, int)> visitar = [&](const QTreeWidgetItem* no, int nivel) {
        linhas << QString::number(nivel) + "|" + no->text(0);
        for (int i = 0; i < no->childCount(); ++i) visitar(no->child(i), nivel + 1);
    };
    // Each top-level item starts again at depth 0, so the roots that follow the model's own root
    // show as "0|…" lines too.
    for (int i = 0; i < arvore.topLevelItemCount(); ++i) visitar(arvore.topLevelItem(i), 0);
    return linhas;
}

// The roots that both models share, between the model's own root and the summary;
// arvoreDoModelo_data splices them into each expected tree unchanged.
const QStringList kRaizesComuns = {
    "0|Atividade Rural",
    "1|Brasil",
    "2|Dados e Identificação do Imóvel Explorado - Brasil",
    "2|Receitas e Despesas - Brasil",
    "2|Apuração do Resultado - Brasil",
    "2|Movimentação do Rebanho - Brasil",
    "2|Bens da Atividade Rural - Brasil",
    "2|Dívidas Vinculadas à Atividade Rural - Brasil",
    "1|Exterior",
    "2|Dados e Identificação do Imóvel Explorado - Exterior",
    "2|Receitas e Despesas - Exterior",
    "2|Apuração do Resultado - Exterior",
    "2|Movimentação do Rebanho - Exterior",
    "2|Bens da Atividade Rural - Exterior",
    "2|Dívidas Vinculadas à Atividade Rural - Exterior",
    "0|Ganhos de Capital",
    "1|Ganhos de Capital - Bens Imóveis",
    "1|Ganhos de Capital - Bens Móveis",
    "1|Ganhos de Capital - Participações Societárias",
    "0|Moeda Estrangeira",
    "1|Bens, Direitos ou Aplicações Financeiras",
    "2|Rend. Auferidos em Reais",
    "2|Rend. Auferidos em Moeda Estrangeira",
    "2|Rend. Auferidos em Reais e em Moeda Estrangeira",
    "1|Espécie",
    "0|Renda Variável",
};

// Copies the texts that the scripted message service recorded into a QStringList, in the order
// they were shown, so QCOMPARE can match them against the expected dialogs.
QStringList textos(const ServicoMensagensRoteirizado& mensagens) {
    QStringList lista;
    for (const auto& t : mensagens.textos()) lista << QString::fromStdString(t);
    return lista;
}

// Per-test fixture: the environment is declared first, so it is built before the window and
// destroyed after it. Tests that need a window built on a prepared catalogue replace the window
// but keep the environment.
class Janela {
public:
    // The shutdown callback only counts its calls, so a test can check whether the window asked to
    // quit. The messages are cleared so that whatever the window says while it is built is not
    // counted by the test.
    explicit Janela(bool mostrarExcecoes = true) : ambiente(mostrarExcecoes) {
        janela = std::make_unique<TFMPrincipal>();
        janela->setEncerramento([this] { ++encerramentos; });
        ambiente.mensagens->limpar();
    }
    // The window is released before every generic frame is destroyed, and the environment's
    // members are destroyed only after this body, so the frames never outlive the window's
    // teardown.
    ~Janela() {
        janela.reset();
        TFrameGenerico::destruirTodas();
    }
    teste_ui::AmbienteUi ambiente;
    std::unique_ptr<TFMPrincipal> janela;
    // Number of times the window called its shutdown callback; only the corrupted-table case of
    // tratadorDeExcecoes expects 1.
    int encerramentos = 0;
};

}  // namespace

// Qt Test runs each private slot as a test in declaration order; a slot ending in "_data" supplies
// the rows for the slot of the same name, which reads them with QFETCH.
class TestePrincipal : public QObject {
    Q_OBJECT
private slots:
    void arvoreDoModelo_data();
    void arvoreDoModelo();
    void abrirMostraIdentificacao();
    void noSemFichaMostraOProximo();
    void cadaNoAbreSuaFicha_data();
    void cadaNoAbreSuaFicha();
    void realceFicaNoNoMostrado_data();
    void realceFicaNoNoMostrado();
    void entradaNaArvoreVaiAoLog();
    void ruralBrasilEExteriorDividemOFrame();
    void anteriorEProximo();
    void menuFichasListaOsIrmaos();
    void catalogoVazioDesabilitaComandos();
    void fecharVoltaAoEstadoInicial();
    void confirmacaoDoSaldo_data();
    void confirmacaoDoSaldo();
    void comandoQueFechaPedeConsentimento();
    void tratadorDeExcecoes_data();
    void tratadorDeExcecoes();
    void excecaoDeUmEventoChegaAoTratador();
    void irParaPendencia();
    void comandosEntregamOTrabalho();
    void esconderArvorePedeConfirmacao();
    void declaracaoAbertaFicaTravada();
};

// Full expected trees in "depth|caption" form. The complete model's root has 13 first-level nodes,
// which is also the menu count in menuFichasListaOsIrmaos. In the complete model the summary has
// three children; in the simplified one it stands alone.
void TestePrincipal::arvoreDoModelo_data() {
    QTest::addColumn<bool>("completa");
    QTest::addColumn<QStringList>("linhas");
    QTest::newRow("completa") << true
                              << (QStringList{"0|Declaração Completa",
                                              "1|Identificação do Contribuinte",
                                              "1|Outras Informações Obrigatórias",
                                              "1|Rend. Trib. Receb. de PJ",
                                              "2|pelo Titular",
                                              "2|pelos Dependentes",
                                              "1|Rend. Trib. Receb. de PF/Exterior",
                                              "2|pelo Titular",
                                              "2|pelos Dependentes",
                                              "1|Rend. Isentos e não-tributáveis",
                                              "1|Rend. Sujeitos à Trib. Exclusiva/Definitiva",
                                              "1|Imposto Pago",
                                              "1|Dependentes",
                                              "1|Pagamentos e Doações Efetuados",
                                              "1|Bens e Direitos",
                                              "1|Dívidas e Ônus Reais",
                                              "1|Informações do Cônjuge",
                                              "1|Espólio"}
                                  << kRaizesComuns
                                  << QStringList{"0|Resumo da Declaração", "1|Rendimentos Tributáveis e Deduções",
                                                 "1|Cálculo do Imposto", "1|Outras informações"});
    QTest::newRow("simplificada") << false
                                  << (QStringList{"0|Declaração Simplificada",
                                                  "1|Identificação do Contribuinte",
                                                  "1|Outras Informações Obrigatórias",
                                                  "1|Rend. Trib. Receb. de PJ",
                                                  "2|pelo Titular",
                                                  "2|pelos Dependentes",
                                                  "1|Demais Rendimentos e Imposto Pago",
                                                  "2|do Titular",
                                                  "2|dos Dependentes",
                                                  "1|Transportes",
                                                  "1|Dependentes",
                                                  "1|Bens e Direitos",
                                                  "1|Dívidas e Ônus Reais",
                                                  "1|Informações do Cônjuge",
                                                  "1|Espólio"}
                                      << kRaizesComuns << QStringList{"0|Resumo da Declaração"});
}

// Compares the whole tree first, so any added, dropped or reordered node fails here before the
// expansion checks.
void TestePrincipal::arvoreDoModelo() {
    QFETCH(bool, completa);
    QFETCH(QStringList, linhas);
    Janela j;
    j.janela->abrirDeclaracao(identidade(completa));
    QCOMPARE(linhasDaArvore(*j.janela->arvore()), linhas);
    // The first root is open; so is the complete summary.
    QVERIFY(j.janela->arvore()->topLevelItem(0)->isExpanded());
    // Index 1 is "Atividade Rural", which starts collapsed.
    QVERIFY(!j.janela->arvore()->topLevelItem(1)->isExpanded());
    // Index 5 is "Resumo da Declaração": 0 is the model root, 1 rural activity, 2 capital gains, 3
    // foreign currency and 4 variable income. Only the complete model's summary has children to
    // show.
    if (completa) QVERIFY(j.janela->arvore()->topLevelItem(5)->isExpanded());
}

// Opening a return selects the first ficha, names the window after the return, and shows only the
// model's own actions.
void TestePrincipal::abrirMostraIdentificacao() {
    Janela j;
    j.janela->abrirDeclaracao(identidade(true, "11144477735", "MARIA DA SILVA"));
    QCOMPARE(j.janela->arvore()->currentItem()->text(0), QStringLiteral("Identificação do Contribuinte"));
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Identificação do Contribuinte"));
    // The CPF is written in groups: "11144477735" becomes "111.444.777-35", between "ORVA 2004 - "
    // and the name.
    QCOMPARE(j.janela->windowTitle(), QStringLiteral("ORVA 2004 - 111.444.777-35 - MARIA DA SILVA"));
    QVERIFY(j.janela->acao("acCompleta")->isVisible());
    QVERIFY(!j.janela->acao("acSimplificada")->isVisible());
    QVERIFY(j.janela->acao("acMensalino")->isEnabled());
    QCOMPARE(j.janela->acao("acConverter")->text(), QStringLiteral("Converter Declaração para Simplificada"));
    TFrameGenerico* frame = j.janela->frameAtual();
    QVERIFY(frame);
    QVERIFY(frame->isVisibleTo(j.janela.get()));
    QCOMPARE(frame->nome(), QStringLiteral("Identificação do Contribuinte"));
    QVERIFY(j.ambiente.log().contains("Abrindo declaração 111.444.777-35"));
    QVERIFY(j.ambiente.log().contains("Ativando Identificação do Contribuinte"));

    // Opening the simplified model of the same CPF on the same window switches the model actions
    // and the conversion caption. The caption is compared exactly, spaces included.
    j.janela->abrirDeclaracao(identidade(false, "11144477735", "MARIA DA SILVA"));
    QVERIFY(j.janela->acao("acSimplificada")->isVisible());
    QVERIFY(!j.janela->acao("acMensalino")->isEnabled());
    QCOMPARE(j.janela->acao("acConverter")->text(), QStringLiteral("Converter Declaração  para Completa"));
}

// Navigating to a grouping node, here "Atividade Rural" and then its group "Brasil", shows the
// first ficha found beneath it.
void TestePrincipal::noSemFichaMostraOProximo() {
    Janela j;
    j.janela->abrirDeclaracao(identidade(true));
    QVERIFY(j.janela->navegarPorTitulo("Atividade Rural"));
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil"));
    // A click on a grouping node does the same.
    QTreeWidgetItem* pj = j.janela->arvore()->topLevelItem(0)->child(2);
    QCOMPARE(pj->text(0), QStringLiteral("Rend. Trib. Receb. de PJ"));
    j.janela->arvore()->setCurrentItem(pj);
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Rendimentos Tributáveis Recebidos de PJ pelo Titular"));
    QCOMPARE(j.janela->arvore()->currentItem()->text(0), QStringLiteral("pelo Titular"));
}

void TestePrincipal::cadaNoAbreSuaFicha_data() {
    QTest::addColumn<bool>("completa");
    QTest::newRow("completa") << true;
    QTest::newRow("simplificada") << false;
}

// Every node of the model's tree, clicked in reading order on an empty return,
// shows a ficha of the program under the title of the ficha it names.
void TestePrincipal::cadaNoAbreSuaFicha() {
    // QTreeWidgetItemIterator visits every node, groups included, in the same order that
    // linhasDaArvore lists them.
    QFETCH(bool, completa);
    Janela j;
    // The imported demonstratives show their notices as they open.
    const teste_ui::RespostasModais avisos(teste_ui::RespostasModais::Mapa{
        {QStringLiteral("Importação do Demonstrativo de Ganhos de Capital"), {QStringLiteral("&OK")}},
        {QStringLiteral("Importação do Demonstrativo de Moeda Estrangeira"), {QStringLiteral("&OK")}}});
    j.janela->abrirDeclaracao(identidade(completa));
    // Drops the messages that the return's opening produced, so that they do not mix with those of
    // the first node.
    j.ambiente.mensagens->limpar();
    QStringList vistas;
    for (QTreeWidgetItemIterator it(j.janela->arvore()); *it; ++it) {
        const QString no = (*it)->text(0);
        j.janela->arvore()->setCurrentItem(*it);
        TFrameGenerico* frame = j.janela->frameAtual();
        QVERIFY2(frame, qPrintable(no));
        QVERIFY2(frame->isVisibleTo(j.janela.get()), qPrintable(no));
        // A group node shows the ficha below it, so the frame's name is compared with the ficha
        // title rather than with the node's caption.
        QCOMPARE(frame->nome(), j.janela->tituloFicha());
        // The fichas' own rules may speak on an empty return (the three
        // questions, the spouse's prerequisites); their answers are left alone.
        j.ambiente.mensagens->limpar();
        vistas << no;
    }
    // The rural result abroad, the capital gains and the variable income among
    // them in the complete model.
    if (completa) {
        // Checks by caption that these nodes were visited. The captions are read as UTF-8 because
        // "Móveis" carries an accent.
        for (const char* titulo : {"Apuração do Resultado - Exterior", "Ganhos de Capital - Bens Móveis",
                                   "Renda Variável"}) {
            QVERIFY2(std::any_of(vistas.cbegin(), vistas.cend(),
                                 [titulo](const QString& v) { return v == QString::fromUtf8(titulo); }),
                     titulo);
        }
    }
}

// The same move, made once with the mouse and once with the Down arrow.
void TestePrincipal::realceFicaNoNoMostrado_data() {
    QTest::addColumn<bool>("peloMouse");
    QTest::newRow("clique") << true;
    QTest::newRow("seta para baixo") << false;
}

// The window is shown and exposed first, because a mouse click and visualItemRect need a laid-out,
// visible tree.
void TestePrincipal::realceFicaNoNoMostrado() {
    QFETCH(bool, peloMouse);
    Janela j;
    j.janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(j.janela.get()));
    j.janela->abrirDeclaracao(identidade(true));
    QTreeWidget* arvore = j.janela->arvore();
    // When the window starts with the tree hidden, the action shows it; otherwise there is nothing
    // to click on.
    if (!arvore->isVisible()) j.janela->acao("acMostrarArvore")->trigger();
    // Starts on the node just above the PJ group, so one Down press lands on the group.
    j.janela->navegarPorTitulo("Outras Informações Obrigatórias");
    QTreeWidgetItem* grupo = arvore->topLevelItem(0)->child(2);
    QCOMPARE(grupo->text(0), QStringLiteral("Rend. Trib. Receb. de PJ"));
    if (peloMouse) {
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(grupo).center());
    } else {
        arvore->setFocus();
        QTest::keyClick(arvore, Qt::Key_Down);
    }
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Rendimentos Tributáveis Recebidos de PJ pelo Titular"));
    // The highlight is on the node whose ficha is shown, never on the group.
    QTRY_COMPARE(arvore->selectedItems(), QList<QTreeWidgetItem*>{grupo->child(0)});
    QCOMPARE(arvore->currentItem(), grupo->child(0));
}

// The window must be active, because Qt delivers focus-in events only to widgets in the active
// window. Focus goes to the frame first, so that moving it to the tree is a real entry.
void TestePrincipal::entradaNaArvoreVaiAoLog() {
    Janela j;
    j.janela->show();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    j.janela->abrirDeclaracao(identidade(true));
    if (!j.janela->arvore()->isVisible()) j.janela->acao("acMostrarArvore")->trigger();
    const QString linha = QStringLiteral("OnEnter do tree-view - Item selecionado: Identificação do Contribuinte");
    j.janela->frameAtual()->setFocus();
    j.janela->arvore()->setFocus();
    QVERIFY(j.ambiente.log().contains(linha));
    // With the preference off, entering the tree writes nothing.
    j.janela->frameAtual()->setFocus();
    // Writes the preference file in the test's data folder while the window is open. The
    // comparison below then shows that the preference is read again without the window being
    // rebuilt.
    QFile ini(j.ambiente.pasta.filePath(QStringLiteral("ORVA2004.INI")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Preferencias]\nEfetuarLog=0\n");
    ini.close();
    // The whole log is compared, so the navigation to "Bens e Direitos" must also write nothing
    // while the preference is off.
    const QString antes = j.ambiente.log();
    j.janela->navegarPorTitulo("Bens e Direitos");
    j.janela->arvore()->setFocus();
    QCOMPARE(j.ambiente.log(), antes);
}

// Rural goods in Brazil and abroad are shown by one frame object, which is renamed for the node
// that shows it; income and expenses get a frame each.
void TestePrincipal::ruralBrasilEExteriorDividemOFrame() {
    Janela j;
    j.janela->abrirDeclaracao(identidade(true));
    j.janela->navegarPorTitulo("Bens da Atividade Rural - Brasil");
    TFrameGenerico* brasil = j.janela->frameAtual();
    j.janela->navegarPorTitulo("Bens da Atividade Rural - Exterior");
    QCOMPARE(j.janela->frameAtual(), brasil);
    // The one frame takes the name of the node that shows it.
    QCOMPARE(brasil->nome(), QStringLiteral("Bens da Atividade Rural - Exterior"));
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Bens da Atividade Rural - Exterior"));
    // One holder of the frame's class, even though two nodes have shown it.
    QCOMPARE(TFrameGenerico::detentores(brasil->classe()), 1);
    j.janela->navegarPorTitulo("Receitas e Despesas - Brasil");
    TFrameGenerico* receitas = j.janela->frameAtual();
    j.janela->navegarPorTitulo("Receitas e Despesas - Exterior");
    QVERIFY(j.janela->frameAtual() != receitas);
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Receitas e Despesas - Exterior"));
}

// Previous and Next follow reading order, skip nodes without a ficha in either direction, and do
// nothing at either end.
void TestePrincipal::anteriorEProximo() {
    Janela j;
    // The capital-gains ficha shows its notice as it opens.
    const teste_ui::RespostasModais avisos(teste_ui::RespostasModais::Mapa{
        {QStringLiteral("Importação do Demonstrativo de Ganhos de Capital"), {QStringLiteral("&OK")}}});
    j.janela->abrirDeclaracao(identidade(true));
    QAction* anterior = j.janela->acao("acAnterior");
    QAction* proximo = j.janela->acao("acProximo");
    // On the first ficha there is no way back to the model's root.
    QVERIFY(!anterior->isEnabled());
    QVERIFY(proximo->isEnabled());
    // With Previous disabled, the call leaves the title on the first ficha.
    j.janela->fichaAnterior();
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Identificação do Contribuinte"));
    j.janela->proximaFicha();
    j.janela->proximaFicha();  // over "Rend. Trib. Receb. de PJ", which has no ficha
    QCOMPARE(j.janela->arvore()->currentItem()->text(0), QStringLiteral("pelo Titular"));
    QVERIFY(anterior->isEnabled());
    j.janela->navegarPorTitulo("Outras informações");
    // "Outras informações" is the last node of the complete tree, so Next is disabled and the call
    // that follows leaves the title unchanged.
    QVERIFY(!proximo->isEnabled());
    j.janela->proximaFicha();
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Outras informações"));
    j.janela->navegarPorTitulo("Ganhos de Capital - Bens Imóveis");
    j.janela->fichaAnterior();  // over "Ganhos de Capital", to the last rural ficha
    QCOMPARE(j.janela->arvore()->currentItem()->text(0), QStringLiteral("Dívidas Vinculadas à Atividade Rural - Exterior"));

    // The drop-down menus: siblings of the node and of each ancestor, nearest first.
    j.janela->navegarPorTitulo("Ganhos de Capital - Bens Móveis");
    // For "Bens Móveis" the only earlier sibling is "Bens Imóveis". The earlier siblings of its
    // parent, "Ganhos de Capital", then follow from the nearest: "Atividade Rural", then the model
    // root.
    const std::vector<QString> antes{"Ganhos de Capital - Bens Imóveis", "Atividade Rural", "Declaração Completa"};
    QCOMPARE(j.janela->itensMenuAnterior(), antes);
    // The later side works the same way: the node's own sibling first, then the parent's later
    // roots in order.
    const std::vector<QString> depois{"Ganhos de Capital - Participações Societárias", "Moeda Estrangeira",
                                      "Renda Variável", "Resumo da Declaração"};
    QCOMPARE(j.janela->itensMenuProximo(), depois);
}

// The fichas menu lists the siblings of the node shown: 13 under the model root when the return
// opens, and 2 inside the PF group.
void TestePrincipal::menuFichasListaOsIrmaos() {
    Janela j;
    j.janela->abrirDeclaracao(identidade(true));
    QVERIFY(j.janela->menuFichas()->menuAction()->isVisible());
    QCOMPARE(j.janela->menuFichas()->actions().size(), 13);
    // Navigating to the group shows its first child, so the menu holds that group's two children.
    j.janela->navegarPorTitulo("Rend. Trib. Receb. de PF/Exterior");
    const auto acoes = j.janela->menuFichas()->actions();
    QCOMPARE(acoes.size(), 2);
    // "pelos Dependentes" of this group, not the first node of that caption.
    acoes[1]->trigger();
    // "pelos Dependentes" also exists under the PJ group. Checking the parent shows that the
    // action is tied to its node rather than to the caption.
    QCOMPARE(j.janela->arvore()->currentItem()->parent()->text(0), QStringLiteral("Rend. Trib. Receb. de PF/Exterior"));
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior"));
    // A root that is a ficha itself hides the menu.
    j.janela->navegarPorTitulo("Renda Variável");
    QVERIFY(!j.janela->menuFichas()->menuAction()->isVisible());
}

// The inner scope builds, checks and destroys a window over an empty catalogue before the second
// fixture exists. The commands that need a return in the catalogue are disabled, while New and
// Restore stay enabled.
void TestePrincipal::catalogoVazioDesabilitaComandos() {
    const QStringList dependentes{"acAbrir", "acExcluir", "acGravarEntrega", "acCopiaGravar", "acImprimirDeclaracao",
                                  "acImprimirDarf"};
    {
        Janela j;
        for (const auto& nome : dependentes) QVERIFY2(!j.janela->acao(nome)->isEnabled(), qPrintable(nome));
        QVERIFY(j.janela->acao("acNova")->isEnabled());
        QVERIFY(j.janela->acao("acCopiaRestaurar")->isEnabled());
    }
    Janela j;
    j.ambiente.novaDeclaracao(true);
    // The window is built again after the return is added, because this test checks the commands
    // of a window built over a non-empty catalogue.
    j.janela = std::make_unique<TFMPrincipal>();
    for (const auto& nome : dependentes) QVERIFY2(j.janela->acao(nome)->isEnabled(), qPrintable(nome));
}

// The class is read before closing, because after the close the frame pointer may no longer refer
// to a live frame.
void TestePrincipal::fecharVoltaAoEstadoInicial() {
    Janela j;
    j.janela->abrirDeclaracao(identidade(true));
    TFrameGenerico* frame = j.janela->frameAtual();
    const std::string classe = frame->classe();
    j.janela->fecharDeclaracao();
    QVERIFY(!j.janela->declaracaoAberta());
    // With no return open, the title keeps its trailing space and has no CPF or name.
    QCOMPARE(j.janela->windowTitle(), QStringLiteral("ORVA 2004 "));
    QCOMPARE(j.janela->tituloFicha(), QString());
    QCOMPARE(j.janela->arvore()->topLevelItemCount(), 0);
    QVERIFY(!j.janela->menuFichas()->menuAction()->isVisible());
    QVERIFY(!j.janela->acao("acFechar")->isEnabled());
    // Zero holders means that closing released the frame of the identification.
    QCOMPARE(TFrameGenerico::detentores(classe), 0);
    QVERIFY(j.ambiente.log().contains("Fechando declaração 111.444.777-35"));
    QVERIFY(j.ambiente.log().contains("Desativando Identificação do Contribuinte"));
}

void TestePrincipal::confirmacaoDoSaldo_data() {
    QTest::addColumn<double>("rendimento");
    QTest::addColumn<double>("retido");
    QTest::addColumn<QString>("pergunta");
    // Tax of the year on 1,000,000.00: 27.5% less 5,076.90.
    QTest::newRow("a pagar") << 1000000.0 << 0.0
                             << "De acordo com os dados digitados, o imposto a pagar é R$269.923,10. Confirma esta "
                                "informação?";
    QTest::newRow("a restituir") << 100000.0 << 300000.0
                                 << "De acordo com os dados digitados, o imposto a restituir é R$277.576,90. Confirma "
                                    "esta informação?";
    QTest::newRow("abaixo do limite") << 100000.0 << 0.0 << "";
}

// Builds a complete return with one PJ income through the facade and saves it before the window
// opens it, so the window sees the balance when the return is closed.
void TestePrincipal::confirmacaoDoSaldo() {
    QFETCH(double, rendimento);
    QFETCH(double, retido);
    QFETCH(QString, pergunta);
    Janela j;
    const IdDeclaracao id = j.ambiente.novaDeclaracao(true);
    IFachadaORVA& fachada = FabricaORVA::fachada();
    auto item = std::make_unique<RendPJ>();
    item->setCgcCpf("11222333000181");
    item->setNomeFontePagadora("EMPRESA LTDA");
    item->setRendimento(rendimento);
    item->setImpostoRetidoFonte(retido);
    fachada.rendimentos().incluirRendPJ(id, std::move(item), Beneficiario::Titular);
    fachada.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
    j.janela->abrirDeclaracao(id);

    // With no question expected, a single close must show nothing and close the return.
    if (pergunta.isEmpty()) {
        j.janela->comandoFechar();
        QCOMPARE(textos(*j.ambiente.mensagens), QStringList());
        QVERIFY(!j.janela->declaracaoAberta());
        return;
    }
    // "No" keeps the return open on the tax computation.
    j.ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    j.janela->comandoFechar();
    QCOMPARE(textos(*j.ambiente.mensagens), QStringList{pergunta});
    QVERIFY(j.janela->declaracaoAberta());
    QCOMPARE(j.janela->tituloFicha(), QStringLiteral("Cálculo do Imposto"));
    // Asked once only.
    j.janela->comandoFechar();
    QCOMPARE(textos(*j.ambiente.mensagens).size(), 1);
    QVERIFY(!j.janela->declaracaoAberta());
}

// The window is built after a return exists, so "acAbrir" is enabled. The messages of that
// construction are cleared before the return is opened.
void TestePrincipal::comandoQueFechaPedeConsentimento() {
    Janela j;
    j.ambiente.novaDeclaracao(true);
    j.janela = std::make_unique<TFMPrincipal>();
    j.ambiente.mensagens->limpar();
    j.janela->abrirDeclaracao(identidade(true));
    j.ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    // Answering "No" keeps the current return open.
    j.janela->acao("acNova")->trigger();
    QCOMPARE(textos(*j.ambiente.mensagens),
             QStringList{"Para criar uma nova declaração, é necessário fechar a atual. Deseja fechar?"});
    QVERIFY(j.janela->declaracaoAberta());

    j.ambiente.mensagens->limpar();
    j.ambiente.mensagens->enfileirar(BotaoMsg::Sim);
    // Answering "Yes" closes the current return, and the question names the command that asked it.
    j.janela->acao("acAbrir")->trigger();
    QVERIFY(!j.janela->declaracaoAberta());
    QCOMPARE(textos(*j.ambiente.mensagens),
             QStringList{"Para abrir uma declaração, é necessário fechar a atual. Deseja fechar?"});
}

// Columns: the exception to throw, the environment's flag for showing exceptions, the dialogs
// expected, whether the return ends closed, whether shutdown was asked, and a text the log must
// contain. Shown messages end with a full stop added to the exception's text. Every row writes
// "EXCEÇÃO ---> " to the log, with nothing after it for an empty message or for a thrown value
// that is not an exception.
void TestePrincipal::tratadorDeExcecoes_data() {
    QTest::addColumn<std::function<void()>>("lancar");
    QTest::addColumn<bool>("mostrarExcecoes");
    QTest::addColumn<QStringList>("dialogos");
    QTest::addColumn<bool>("fechada");
    QTest::addColumn<bool>("encerrado");
    QTest::addColumn<QString>("log");

    QTest::newRow("armazenamento")
        << std::function<void()>([] { throw ERepositorioXMLError("Repositório XML - Erro ao gravar DEC11144477735.xml"); })
        << false
        << QStringList{"Repositório XML - Erro ao gravar DEC11144477735.xml.", "A declaração atual foi fechada."}
        << true << false << "EXCEÇÃO ---> Repositório XML - Erro ao gravar DEC11144477735.xml";
    QTest::newRow("tabela corrompida") << std::function<void()>([] { throw EInOutBasesError("BANCOS.TAB"); })
                                       << false << QStringList{"Arquivo corrompido: BANCOS.TAB."} << false << true
                                       << "EXCEÇÃO ---> BANCOS.TAB";
    QTest::newRow("outra, mostrada") << std::function<void()>([] { throw EErroOrva("Valor negativo"); }) << true
                                     << QStringList{"Mensagem de exceção não tratada :\r--> Valor negativo."} << false
                                     << false << "EXCEÇÃO ---> Valor negativo";
    QTest::newRow("outra, não mostrada") << std::function<void()>([] { throw EErroOrva("Valor negativo"); }) << false
                                         << QStringList{} << false << false << "EXCEÇÃO ---> Valor negativo";
    QTest::newRow("sem mensagem") << std::function<void()>([] { throw std::runtime_error(""); }) << true
                                  << QStringList{} << false << false << "EXCEÇÃO ---> ";
    QTest::newRow("alheia") << std::function<void()>([] { throw 42; }) << true << QStringList{} << false << false
                            << "EXCEÇÃO ---> ";
}

// The exception is caught and passed as a std::exception_ptr, taken inside the catch block where
// std::current_exception refers to it.
void TestePrincipal::tratadorDeExcecoes() {
    QFETCH(std::function<void()>, lancar);
    QFETCH(bool, mostrarExcecoes);
    QFETCH(QStringList, dialogos);
    QFETCH(bool, fechada);
    QFETCH(bool, encerrado);
    QFETCH(QString, log);
    Janela j(mostrarExcecoes);
    j.janela->abrirDeclaracao(identidade(true));
    try {
        lancar();
    } catch (...) {
        j.janela->tratarExcecao(std::current_exception());
    }
    QCOMPARE(textos(*j.ambiente.mensagens), dialogos);
    // declaracaoAberta yields a null value once the return is closed, which is what the "fechada"
    // column states.
    QCOMPARE(j.janela->declaracaoAberta() == nullptr, fechada);
    QCOMPARE(j.encerramentos, encerrado ? 1 : 0);
    // On failure, the whole log is printed.
    QVERIFY2(j.ambiente.log().contains(log), qPrintable(j.ambiente.log()));
}

// Nothing here catches the throw from the timer's slot. QTRY_VERIFY runs the event loop until the
// storage-error path closes the return or the wait times out.
void TestePrincipal::excecaoDeUmEventoChegaAoTratador() {
    Janela j;
    j.janela->abrirDeclaracao(identidade(true));
    QTimer::singleShot(0, j.janela.get(), [] { throw ERepositorioXMLError("Repositório XML - disco cheio"); });
    QTRY_VERIFY(!j.janela->declaracaoAberta());
    QCOMPARE(textos(*j.ambiente.mensagens),
             (QStringList{"Repositório XML - disco cheio.", "A declaração atual foi fechada."}));
}

// The window starts with no return open, so the first case opens it. Each case lands on the node
// of its ficha, and the parent is checked because captions such as "pelo Titular" repeat across
// groups.
void TestePrincipal::irParaPendencia() {
    Janela j;
    const IdDeclaracao id = identidade(true);
    struct Caso {
        IdFicha ficha;
        IdCampo campo;  // one the ficha knows
        const char* no;
        const char* pai;
    };
    const Caso casos[] = {
        {IdFicha::ImpostoPago, IdCampo::ImpostoComplementar, "Imposto Pago", "Declaração Completa"},
        {IdFicha::RendPJDependentes, IdCampo::RendPJCpfDependente, "pelos Dependentes",
         "Rend. Trib. Receb. de PJ"},
        {IdFicha::RendPFTitular, IdCampo::RendPFRendimento, "pelo Titular",
         "Rend. Trib. Receb. de PF/Exterior"},
        {IdFicha::BensARExterior, IdCampo::BemARPais, "Bens da Atividade Rural - Exterior", "Exterior"},
        {IdFicha::ResultadoARBrasil, IdCampo::ResultadoARPrejuizo, "Apuração do Resultado - Brasil",
         "Brasil"},
    };
    for (const Caso& c : casos) {
        // With no return open the return is opened first.
        j.janela->irParaPendencia(id, Pendencia(true, 0, "mensagem", c.campo, c.ficha));
        QVERIFY(j.janela->declaracaoAberta());
        QCOMPARE(j.janela->arvore()->currentItem()->text(0), QString::fromUtf8(c.no));
        QCOMPARE(j.janela->arvore()->currentItem()->parent()->text(0), QString::fromUtf8(c.pai));
    }
}

namespace {

// Records what the window hands over, and answers as the dialogs would.
class DialogosGravados : public DialogosPrincipal {
public:
    // Returns a copy of the prepared return, or null when none was set.
    std::unique_ptr<IdDeclaracao> novaDeclaracao() override {
        registro << "nova";
        return nova ? std::make_unique<IdDeclaracao>(*nova) : nullptr;
    }
    // Answers with the same return in the other model, with only the completeness flag flipped.
    std::unique_ptr<IdDeclaracao> converterModelo(const IdDeclaracao& id) override {
        registro << "converter " + QString::fromStdString(id.cpf());
        IdDeclaracao convertida = id;
        convertida.setCompleta(!id.completa());
        return std::make_unique<IdDeclaracao>(convertida);
    }
    // The flag is written as a number, 1 for true and 0 for false, as QStringLiteral's arg formats
    // it.
    void verificarPendencias(TFMPrincipal&, const IdDeclaracao& id, bool naJanela) override {
        registro << QStringLiteral("verificar %1 %2").arg(QString::fromStdString(id.cpf())).arg(naJanela);
    }
    void ajuda(int topico) override { registro << QStringLiteral("ajuda %1").arg(topico); }
    void buscarAjuda() override { registro << QStringLiteral("busca"); }

    std::optional<IdDeclaracao> nova;
    // Refers to the caller's list, which the test reads after the commands have run.
    QStringList& registro;
    explicit DialogosGravados(QStringList& r) : registro(r) {}
};

}  // namespace

// Each command hands its work to the dialogs object given to the constructor. The log of that
// object must show the calls in the order the commands were triggered.
void TestePrincipal::comandosEntregamOTrabalho() {
    Janela j;
    QStringList registro;
    auto dialogos = std::make_unique<DialogosGravados>(registro);
    dialogos->nova = j.ambiente.novaDeclaracao(true, "11144477735", "JOSE DA SILVA");
    // The window takes ownership of the recorder; the test keeps only the list it writes to.
    j.janela = std::make_unique<TFMPrincipal>(std::move(dialogos));
    j.janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(j.janela.get()));

    // A new return is opened as soon as the dialog gives it.
    j.janela->acao("acNova")->trigger();
    QVERIFY(j.janela->declaracaoAberta());
    QCOMPARE(j.janela->windowTitle(), QStringLiteral("ORVA 2004 - 111.444.777-35 - JOSE DA SILVA"));
    // The catalogue now has a return: the commands that need one come alive.
    QVERIFY(j.janela->acao("acAbrir")->isEnabled());

    // F5, on its release, runs the verification; the panel choice goes with it.
    j.janela->acao("acMostrarPendencias")->trigger();
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    // The help button asks for the topic of the control with the focus: the
    // tree carries the topic of the ficha shown, the identification's.
    j.janela->arvore()->setFocus();
    // 3001 is the topic that the recorder receives while the identification's ficha is shown.
    j.janela->acao("acAjuda")->trigger();
    // The keyword search of the help is offered and handed over.
    QVERIFY(j.janela->acao("acBusca")->isVisible());
    j.janela->acao("acBusca")->trigger();
    // A converted return is opened again in its new model.
    j.janela->acao("acConverter")->trigger();
    QCOMPARE(j.janela->arvore()->topLevelItem(0)->text(0), QStringLiteral("Declaração Simplificada"));
    QCOMPARE(registro, (QStringList{"nova", "verificar 11144477735 1", "ajuda 3001", "busca", "converter 11144477735"}));
}

// Only hiding the tree asks for confirmation: Cancel keeps it and OK hides it.
void TestePrincipal::esconderArvorePedeConfirmacao() {
    Janela j;
    j.janela->show();
    j.janela->abrirDeclaracao(identidade(true));
    QAction* mostrar = j.janela->acao("acMostrarArvore");
    // A small screen starts with the tree hidden; showing it asks nothing.
    if (!mostrar->isChecked()) mostrar->trigger();
    QVERIFY(mostrar->isChecked());
    QVERIFY(j.janela->arvore()->isVisible());
    j.ambiente.mensagens->limpar();
    // Cancel keeps the tree; OK hides it, and the check mark follows.
    j.ambiente.mensagens->enfileirar(BotaoMsg::Cancelar);
    mostrar->trigger();
    QVERIFY(mostrar->isChecked());
    QVERIFY(j.janela->arvore()->isVisible());
    j.ambiente.mensagens->enfileirar(BotaoMsg::Ok);
    mostrar->trigger();
    QVERIFY(!mostrar->isChecked());
    QVERIFY(!j.janela->arvore()->isVisible());
    // The log was cleared after the tree was shown, so these two entries are the two hide
    // attempts.
    QCOMPARE(j.ambiente.mensagens->registro().size(), std::size_t{2});
}

// While a return is open the window holds it against every other program, and
// lets it go when the return is closed; a return that another program holds
// does not open, and the message says who holds it.
void TestePrincipal::declaracaoAbertaFicaTravada() {
    Janela j;
    const IdDeclaracao id = j.ambiente.novaDeclaracao(true);
    const std::string pasta = TIni::instancia().dirDados() + id.identificador();
    // Another program that would change the return, in its own file description
    // of the lock: refused at once while the window holds it.
    const auto outroPrograma = [&] { return std::make_unique<TravaDeclaracao>(pasta, id.cpf(), std::chrono::milliseconds(0)); };

    j.janela->abrirDeclaracao(id);
    QVERIFY(j.janela->declaracaoAberta());
    QVERIFY_THROWS_EXCEPTION(EDeclaracaoEmUso, outroPrograma());
    j.janela->fecharDeclaracao();
    // The test now holds the lock itself, in the role of the other program.
    auto trava = outroPrograma();

    j.ambiente.mensagens->limpar();
    j.janela->abrirDeclaracao(id);
    QVERIFY(!j.janela->declaracaoAberta());
    const QStringList dialogos = textos(*j.ambiente.mensagens);
    QCOMPARE(dialogos.size(), 1);
    // The holder is this test process, so its name and process id appear; only the start of the
    // message is compared.
    QVERIFY2(dialogos.front().startsWith(
                 "A declaração do CPF 111.444.777-35 está aberta para alteração em outro programa: TestePrincipal "
                 "(processo " + QString::number(QCoreApplication::applicationPid())),
             qPrintable(dialogos.front()));

    // Releasing the lock lets the same window open the return again.
    trava.reset();
    j.janela->abrirDeclaracao(id);
    QVERIFY(j.janela->declaracaoAberta());
}

// The application object is built before the test object and kept for the whole run; qExec runs
// the slots and returns the count of failures.
int main(int argc, char** argv) {
    AplicacaoORVA aplicacao(argc, argv);
    TestePrincipal teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TestePrincipal.moc"
