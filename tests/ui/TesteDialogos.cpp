// The dialogs behind the main window's commands: a new return made through
// them, the duplicate CPF, the list of returns in the order the preferences
// keep, and the writing of the delivery file with its gate on pending issues.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTextBrowser>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <map>
#include <unistd.h>

#include "AmbienteUi.hpp"
#include "DeclaracaoPreenchidaTXT.hpp"
#include "calc/RegrasQuotas.hpp"
#include "calc/RegrasRestituicao.hpp"
#include "core/Formatador.hpp"
#include "files/ContaRestituicao.hpp"
#include "model/Contribuinte.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmAvisoTeste.hpp"
#include "ui/dialogos/TfmExcluirDeclaracao.hpp"
#include "ui/dialogos/TfmGravarDeclaracao.hpp"
#include "ui/dialogos/TfmNovaDeclaracao.hpp"
#include "ui/dialogos/TfmTutorial.hpp"
#include "ui/dialogos/TfrImpostoPagar.hpp"
#include "ui/dialogos/TfrImpostoRestituir.hpp"
#include "ui/dialogos/TfrListaIdDeclaracoes.hpp"
#include "ui/dialogos/TfrParcelamentoImposto.hpp"
#include "ui/principal/DialogosPrincipalQt.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;
using teste_ui::RespostasModais;
using teste_ui::botaoComTexto;

namespace {

// Qt Test cases that drive the program's dialogs as a user would and then check what the return
// store kept. Each case builds its own Ambiente and scripts the modal answers. It does this either
// by queueing buttons on ambiente.mensagens or with a RespostasModais map from a window title to
// the button texts to press. It then reads the outcome back through FabricaORVA::fachada(). The
// delivery-file cases share the Gravacao fixture, and main creates the AplicacaoORVA before
// QTest::qExec runs the slots. kDuplicado is the exact duplicate-CPF text, with a carriage return
// between its two sentences, that both the warning and the handled exception must carry.
constexpr char kDuplicado[] =
    "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.";

// The window tests' folder, with the shipped reference tables.
struct Ambiente : teste_ui::AmbienteUi {
    // The tables directory is overridden in the constructor, so it is in place before the test
    // body creates or opens any return.
    Ambiente() { TIni::instancia().sobreporDirTabelas(ORVA_DATA_DIR "/TabelasBase/"); }
};

// Reads the CPFs in the order the list holds its rows, so comparing the result checks the sort as
// well as the content.
QStringList cpfsDaLista(const TfrListaIdDeclaracoes& lista) {
    QStringList r;
    for (const IdDeclaracao* id : lista.linhas()) r << QString::fromStdString(id->cpf());
    return r;
}

}  // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class TesteDialogos : public QObject {
    Q_OBJECT
private slots:
    void novaDeclaracaoPelosDialogos();
    void cpfDuplicadoAvisaENaoCria();
    void ordemDaLista();
    void gravacaoRecusadaPorErros();
    void gravacaoComAvisos_data();
    void gravacaoComAvisos();
    void unidadeRemovivel_data();
    void unidadeRemovivel();
    void exclusaoSimNaoTodos();
    void quotasDoImposto();
    void dadosDaRestituicao();
    void dadosDaRestituicaoComAsLargurasDoArquivo();
    void restituicaoNoExteriorNaoPergunta();
    void respostaDeOutraFichaSobreviveAosDialogos();
    void boasVindasTutorialEAjuda();
};

// Triggers acNova on a real main window and answers its dialogs without a user: the queued "no"
// for the import question, the RespostasModais map for the kind of return, and quandoModal for the
// CPF and name.
void TesteDialogos::novaDeclaracaoPelosDialogos() {
    Ambiente ambiente;
    auto janela = std::make_unique<TFMPrincipal>(std::make_unique<DialogosPrincipalQt>(false));
    janela->show();
    // Clearing before queueing makes registro().front() the import question rather than anything
    // shown while the window opened.
    ambiente.mensagens->limpar();
    // "&Não" to the import of the previous exercise; then the two dialogs.
    ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    // Kept alive in a local while trigger() runs; vistos records the titles it met, and exactly
    // one, "ORVA 2004", is expected.
    RespostasModais modelo(RespostasModais::Mapa{{QStringLiteral("ORVA 2004"), {QStringLiteral("Declaração &Simplificada")}}});
    teste_ui::quandoModal([](QWidget& dialogo) {
        // The CPF is typed key by key, so any per-keystroke handling of the field runs, while the
        // name is set directly.
        QTest::keyClicks(dialogo.findChild<QLineEdit*>(QStringLiteral("edCPF")), QStringLiteral("11144477735"));
        dialogo.findChild<QLineEdit*>(QStringLiteral("edNome"))->setText(QStringLiteral("JOANA DE ALMEIDA"));
        dialogo.findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    });
    janela->acao(QStringLiteral("acNova"))->trigger();

    QCOMPARE(modelo.vistos, QStringList{QStringLiteral("ORVA 2004")});
    QVERIFY(janela->declaracaoAberta());
    // The title shows the CPF formatted with dots and a dash: 11144477735 becomes 111.444.777-35.
    QCOMPARE(janela->windowTitle(), QStringLiteral("ORVA 2004 - 111.444.777-35 - JOANA DE ALMEIDA"));
    QCOMPARE(janela->arvore()->topLevelItem(0)->text(0), QStringLiteral("Declaração Simplificada"));
    QCOMPARE(ambiente.mensagens->registro().front().titulo, std::string(TfmNovaDeclaracao::kTituloImportacao));
    // Reads the store rather than the window, which shows that the dialogs saved the new return;
    // it is expected to start incomplete.
    const auto guardada = FabricaORVA::fachada().declaracoes().localizarIdDeclaracao("11144477735");
    QVERIFY(guardada);
    QVERIFY(!guardada->completa());
    QCOMPARE(guardada->nome(), std::string("JOANA DE ALMEIDA"));
    // The window is destroyed first, then TFrameGenerico::destruirTodas runs, as at the end of the
    // other tests that open frames.
    janela.reset();
    TFrameGenerico::destruirTodas();
}

// A return for 11144477735 exists first, then the same CPF is tried in TfmNovaDeclaracao; both
// leaving the field and pressing OK must refuse it.
void TesteDialogos::cpfDuplicadoAvisaENaoCria() {
    Ambiente ambiente;
    ambiente.novaDeclaracao(true, "11144477735", "MARIA DA SILVA");
    std::vector<std::string> tratadas;
    // Collects the what() text of each exception the application handler receives; the OK path is
    // expected to report the duplicate exactly once this way.
    AplicacaoORVA::instalarTratador([&tratadas](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& erro) {
            tratadas.emplace_back(erro.what());
        }
    });

    TfmNovaDeclaracao dialogo;
    dialogo.show();
    // Focus changes only take effect in an active window, so the test waits for activation before
    // moving focus between fields.
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    dialogo.campoCpf()->setFocus();
    QTest::keyClicks(dialogo.campoCpf(), QStringLiteral("11144477735"));
    // Cleared after typing, so the count below sees only the message from leaving the field.
    ambiente.mensagens->limpar();
    // Leaving the CPF towards the name: a warning, and the focus back on the CPF.
    dialogo.campoNome()->setFocus();
    QCOMPARE(ambiente.mensagens->registro().size(), std::size_t{1});
    QCOMPARE(ambiente.mensagens->registro()[0].tipo, TipoMensagem::Aviso);
    QCOMPARE(ambiente.mensagens->registro()[0].texto, std::string(kDuplicado));
    QCOMPARE(QApplication::focusWidget(), dialogo.campoCpf());

    // "&OK" does not make it either.
    dialogo.campoNome()->setText(QStringLiteral("OUTRA PESSOA"));
    // OK with a duplicate keeps the dialog open with no result and adds nothing: the store still
    // holds one return, under the first name.
    dialogo.botaoOk()->click();
    QVERIFY(dialogo.isVisible());
    QVERIFY(!dialogo.resultado());
    QCOMPARE(tratadas, std::vector<std::string>{kDuplicado});
    QCOMPARE(FabricaORVA::fachada().declaracoes().listarIdDeclaracoes()->contar(), 1);
    QCOMPARE(FabricaORVA::fachada().declaracoes().localizarIdDeclaracao("11144477735")->nome(),
             std::string("MARIA DA SILVA"));
    // An empty handler is installed again because the lambda refers to this test's local vector,
    // which ends with the function.
    AplicacaoORVA::instalarTratador({});
}

// Three returns, with mixed letter case in the names; preferences start at CPF descending, and
// each heading click both re-sorts and writes the choice back to TIni.
void TesteDialogos::ordemDaLista() {
    Ambiente ambiente;
    ambiente.novaDeclaracao(true, "11144477735", "carlos souza");
    ambiente.novaDeclaracao(false, "52998224725", "Ana Lima");
    ambiente.novaDeclaracao(true, "39053344705", "BEATRIZ COSTA");
    const TIni& ini = TIni::instancia();
    ini.setOrdenarPorCpf(true);
    ini.setOrdenarDescendente(true);

    TfrListaIdDeclaracoes lista;
    lista.preencher();
    // CPF descending from the preferences.
    QCOMPARE(cpfsDaLista(lista), (QStringList{"52998224725", "39053344705", "11144477735"}));
    // The CPF heading again: ascending. The name heading: by name, ascending, letter case aside.
    const int cliqueCpf = TfrListaIdDeclaracoes::kColunaCpf;
    // Clicking the heading that is already the sort key reverses the direction: descending becomes
    // ascending.
    lista.clicarCabecalho(cliqueCpf);
    QCOMPARE(cpfsDaLista(lista), (QStringList{"11144477735", "39053344705", "52998224725"}));
    QVERIFY(!ini.ordenarDescendente());
    // Switching to the name key while ascending, with case ignored, gives Ana, BEATRIZ, carlos,
    // that is 52998224725, 39053344705, 11144477735.
    lista.clicarCabecalho(TfrListaIdDeclaracoes::kColunaNome);
    QCOMPARE(cpfsDaLista(lista), (QStringList{"52998224725", "39053344705", "11144477735"}));
    QVERIFY(!ini.ordenarPorCpf());
    // The receipt's heading sorts by name too: the same key, so the direction turns.
    lista.clicarCabecalho(TfrListaIdDeclaracoes::kColunaRecibo);
    // Descending by name: carlos, BEATRIZ, Ana.
    QCOMPARE(cpfsDaLista(lista), (QStringList{"11144477735", "39053344705", "52998224725"}));
    QVERIFY(ini.ordenarDescendente());

    // A new list starts as the last one was left.
    TfrListaIdDeclaracoes outra;
    outra.preencher();
    QCOMPARE(cpfsDaLista(outra), cpfsDaLista(lista));
}

namespace {

// kArquivoEntrega begins with kCpfPronto, the CPF of the return Gravacao creates; gravado() looks
// for exactly this file name.
constexpr char kCpfPronto[] = "12345678909";
constexpr char kArquivoEntrega[] = "12345678909-ORVA-2004-2003-ORIGI.DEC";

// Fixture for TfmGravarDeclaracao cases. It creates the kCpfPronto return, optionally fills it,
// installs a scripted message service, and opens the dialog with one destination folder and the
// first row selected. ambiente is the first member, so it is built before the constructor body
// uses its folder. Members are destroyed in reverse, so ambiente goes last, after the dialog.
struct Gravacao {
    explicit Gravacao(bool preenchida) {
        auto id = teste::novaDeclaracao(FabricaORVA::fachada(), kCpfPronto, "JOSE DA CONCEICAO AVILA", true);
        if (preenchida) teste::preencherDeclaracao(FabricaORVA::fachada(), *id, {.texto = Formatador::normalizarNome});
        // Done after filling, so the dialog works from what was saved; the account-width test
        // reloads the same way before reading stored values.
        FabricaORVA::fachada().declaracoes().reiniciar();
        // Questions answered "no" unless a test queues another answer.
        mensagens = std::make_shared<ServicoMensagensRoteirizado>(false);
        // Installed through TMsgErro, so the messages the dialog shows are recorded in this
        // fixture's service.
        TMsgErro::instalar(mensagens);
        // The destination is a GRAVADAS subfolder of the environment's folder; it is not created
        // here.
        pasta = QDir(ambiente.pasta.path()).filePath(QStringLiteral("GRAVADAS")).toStdString();
        // The callback records the CPF of each return whose pending-issue list the dialog opens;
        // the destination's third field is false here and true in unidadeRemovivel.
        dialogo = std::make_unique<TfmGravarDeclaracao>(
            [this](const IdDeclaracao& id) { pendenciasAbertas << QString::fromStdString(id.cpf()); },
            std::vector<DestinoGravacao>{{QStringLiteral("Pasta do programa"), pasta, false}});
        dialogo->show();
        // Selects the only return so gravar() has one to write.
        dialogo->lista()->lista()->setCurrentItem(dialogo->lista()->lista()->topLevelItem(0));
    }
    // Success is judged only by the named file existing in the destination folder.
    bool gravado() const { return QFile::exists(QDir(QString::fromStdString(pasta)).filePath(kArquivoEntrega)); }

    Ambiente ambiente;
    std::shared_ptr<ServicoMensagensRoteirizado> mensagens;
    std::string pasta;
    QStringList pendenciasAbertas;
    std::unique_ptr<TfmGravarDeclaracao> dialogo;
};

}  // namespace

void TesteDialogos::gravacaoRecusadaPorErros() {
    // A new return leaves the questions of "Outras Informações Obrigatórias" unanswered: errors.
    Gravacao g(false);
    // The button stays enabled despite the errors; the refusal comes from inside gravar().
    QVERIFY(g.dialogo->botaoGravar()->isEnabled());
    QVERIFY(!g.dialogo->gravar());
    QVERIFY(!g.gravado());
    // The refusal is the last message shown, after the default "no" declined opening the pending
    // list.
    QCOMPARE(g.mensagens->textos().back(), std::string(TfmGravarDeclaracao::kErrosImpedem));
    QVERIFY(g.pendenciasAbertas.isEmpty());
    QVERIFY(g.dialogo->isVisible());
    // "Yes" opens the list and closes the dialog; still nothing written.
    g.mensagens->enfileirar(BotaoMsg::Sim);
    QVERIFY(!g.dialogo->gravar());
    QVERIFY(!g.gravado());
    QCOMPARE(g.pendenciasAbertas, QStringList{kCpfPronto});
    QVERIFY(!g.dialogo->isVisible());
}

// Three answers to the "Gravação da Declaração" window: only &Gravar writes, only &Corrigir opens
// the pending list, and &Cancelar does neither.
void TesteDialogos::gravacaoComAvisos_data() {
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<bool>("gravado");
    QTest::addColumn<bool>("listaAberta");
    QTest::newRow("gravar") << QStringLiteral("&Gravar") << true << false;
    QTest::newRow("corrigir") << QStringLiteral("&Corrigir") << false << true;
    QTest::newRow("cancelar") << QStringLiteral("&Cancelar") << false << false;
}

void TesteDialogos::gravacaoComAvisos() {
    QFETCH(QString, resposta);
    QFETCH(bool, gravado);
    QFETCH(bool, listaAberta);
    Gravacao g(true);
    // The map answers the quotas and refund windows with &OK if they come up; only the warning
    // window's presence is checked.
    RespostasModais respostas(RespostasModais::Mapa{{QStringLiteral("Quotas do Imposto a Pagar"), {QStringLiteral("&OK")}},
                               {QStringLiteral("Dados da Restituição"), {QStringLiteral("&OK")}},
                               {QStringLiteral("Gravação da Declaração"), {resposta}}});
    QCOMPARE(g.dialogo->gravar(), gravado);
    QVERIFY(respostas.vistos.contains(QStringLiteral("Gravação da Declaração")));
    QCOMPARE(g.gravado(), gravado);
    QCOMPARE(!g.pendenciasAbertas.isEmpty(), listaAberta);
    const auto id = FabricaORVA::fachada().declaracoes().localizarIdDeclaracao(kCpfPronto);
    // gerada() on the stored id follows the outcome: true only in the row where the file was
    // written.
    QCOMPARE(id->gerada(), gravado);
    if (!gravado) return;
    const auto textos = g.mensagens->textos();
    // The folder notice must name the destination path; starts_with allows more text after it.
    const std::string aviso = "A declaração será gravada na pasta " + g.pasta;
    QVERIFY(std::any_of(textos.begin(), textos.end(), [&aviso](const std::string& t) { return t.starts_with(aviso); }));
    QVERIFY(QString::fromStdString(textos.back()).startsWith(QStringLiteral("Gravação concluída com sucesso. ")));
    // Written before: asked again, and "no" writes nothing more.
    const auto antes = g.mensagens->registro().size();
    QVERIFY(!g.dialogo->gravar());
    QCOMPARE(g.mensagens->textos()[antes], std::string("Esta declaração já foi gravada. Deseja gravar novamente?"));
}

// Two refusals of a removable destination: a folder without write permission, and one already
// holding a file.
void TesteDialogos::unidadeRemovivel_data() {
    QTest::addColumn<bool>("comArquivo");
    QTest::addColumn<bool>("protegida");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("protegida") << false << true << QString::fromUtf8(TfmGravarDeclaracao::kVolumeProtegido);
    QTest::newRow("com arquivos") << true << false << QString::fromUtf8(TfmGravarDeclaracao::kVolumeComArquivos);
}

void TesteDialogos::unidadeRemovivel() {
    QFETCH(bool, comArquivo);
    QFETCH(bool, protegida);
    QFETCH(QString, mensagem);
    // The superuser writes through any permission.
    if (protegida && geteuid() == 0) QSKIP("a pasta protegida não protege do superusuário");
    Ambiente ambiente;
    ambiente.novaDeclaracao(true);
    QTemporaryDir volume;
    if (comArquivo) {
        // Opening for writing creates the empty file, which is closed when arquivo leaves the
        // block.
        QFile arquivo(QDir(volume.path()).filePath(QStringLiteral("foto.jpg")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
    }
    if (protegida) QFile::setPermissions(volume.path(), QFile::ReadOwner | QFile::ExeOwner);
    // No pending-list callback is given, and the destination's third field is true, where Gravacao
    // passes false.
    TfmGravarDeclaracao dialogo({}, {{QStringLiteral("Unidade removível"), volume.path().toStdString(), true}});
    dialogo.lista()->lista()->setCurrentItem(dialogo.lista()->lista()->topLevelItem(0));
    ambiente.mensagens->limpar();
    QVERIFY(!dialogo.gravar());
    // The volume is refused first: nothing else is asked.
    QCOMPARE(ambiente.mensagens->textos(), std::vector<std::string>{mensagem.toStdString()});
    // Write permission is restored before the listing and before the temporary folder is removed
    // at scope end.
    QFile::setPermissions(volume.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Nothing was written: the folder holds only the file placed beforehand, or nothing.
    QCOMPARE(QDir(volume.path()).entryList(QDir::Files).size(), comArquivo ? 1 : 0);
}

void TesteDialogos::exclusaoSimNaoTodos() {
    Ambiente ambiente;
    ambiente.novaDeclaracao(true, "11144477735", "ANA");
    ambiente.novaDeclaracao(true, "39053344705", "BRUNO");
    ambiente.novaDeclaracao(true, "52998224725", "CARLA");
    ambiente.novaDeclaracao(true, "12345678909", "DANIEL");
    TIni::instancia().setOrdenarPorCpf(false);
    TIni::instancia().setOrdenarDescendente(false);
    TfmExcluirDeclaracao dialogo;
    QTreeWidget& lista = *dialogo.lista()->lista();
    // The first three by name; the fourth stays out of the walk.
    for (int i = 0; i < 3; ++i) lista.topLevelItem(i)->setSelected(true);
    QVERIFY(dialogo.botaoExcluir()->isEnabled());
    RespostasModais respostas(RespostasModais::Mapa{{QStringLiteral("Confirmação"), {"&Sim", "&Não", "&Todos"}}});
    dialogo.excluirSelecionadas();
    QCOMPARE(respostas.vistos.size(), 3);
    const auto restantes = FabricaORVA::fachada().declaracoes().listarIdDeclaracoes();
    QStringList nomes;
    for (const IdDeclaracao* id : *restantes) nomes << QString::fromStdString(id->nome());
    // Sorted here because the facade's listing order is not what this case checks.
    nomes.sort();
    QCOMPARE(nomes, (QStringList{"BRUNO", "DANIEL"}));
}

// The filled return of the declaration-file tests has tax to pay.
void TesteDialogos::quotasDoImposto() {
    Ambiente ambiente;
    auto id = teste::novaDeclaracao(FabricaORVA::fachada(), kCpfPronto, "JOSE DA CONCEICAO AVILA", true);
    teste::preencherDeclaracao(FabricaORVA::fachada(), *id, {.texto = Formatador::normalizarNome});
    Declaracao& declaracao = FabricaORVA::fachada().declaracoes().recuperarDeclaracao(*id);
    // Six is this return's maximum, so 7 is over the limit and 3 is within it.
    QCOMPARE(declaracao.maximoQuotas(), 6);
    ambiente.mensagens->limpar();

    {
        TfrImpostoPagar dialogo(*id);
        dialogo.show();
        QSpinBox* quotas = dialogo.quadro().campoQuotas();
        QVERIFY(quotas->isEnabled());
        // Filling the page is not the user's change: no message yet.
        QVERIFY(ambiente.mensagens->registro().empty());
        // Setting 7, then 3: the first change brings the SELIC notice and the limit message for 7,
        // the second adds no message, and the return keeps 3.
        quotas->setValue(7);
        quotas->setValue(3);
        // The SELIC notice once, at the first change; the limit when above six.
        QCOMPARE(ambiente.mensagens->textos(),
                 (std::vector<std::string>{std::string(TfrParcelamentoImposto::kMensagemSelic),
                                           std::string(RegrasQuotas::kMensagemLimite)}));
        QCOMPARE(ambiente.mensagens->registro()[0].titulo, std::string("Informação"));
        QCOMPARE(declaracao.numeroQuotas(), 3);
        // The shown quota is the formatter's text of the value the return computes for three
        // quotas.
        QCOMPARE(dialogo.quadro().valorQuota()->text(), QString::fromStdString(Formatador::formatarValor(declaracao.valorQuota())));
        // Accepted inside the block so the dialog is destroyed before destruirTodas runs.
        dialogo.accept();
    }
    TFrameGenerico::destruirTodas();
}

// The message service ends each message with its full stop.
void TesteDialogos::dadosDaRestituicao() {
    Ambiente ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    TfrImpostoRestituir dialogo(id);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    QLineEdit* banco = dialogo.campoBanco();
    ambiente.mensagens->limpar();
    banco->setFocus();
    // 999 is not in the bank table: OK stays off, no bank name is shown, and the invalid-code
    // message gets the service's full stop.
    QTest::keyClicks(banco, QStringLiteral("999"));
    QVERIFY(!dialogo.botaoOk()->isEnabled());
    QVERIFY(dialogo.nomeBanco()->text().isEmpty());
    QCOMPARE(ambiente.mensagens->textos(), std::vector<std::string>{std::string(RegrasRestituicao::kCodigoBancoInvalido) + "."});
    banco->clear();
    // 001 is a known code: OK turns on and the bank's name is shown.
    QTest::keyClicks(banco, QStringLiteral("001"));
    QVERIFY(dialogo.botaoOk()->isEnabled());
    QVERIFY(!dialogo.nomeBanco()->text().isEmpty());
    // Leaving the code empty: the message, and OK off again.
    banco->clear();
    QTest::keyClick(banco, Qt::Key_Backspace);
    // Cleared between the backspace and the Tab, so only the message from leaving the empty field
    // is checked.
    ambiente.mensagens->limpar();
    QTest::keyClick(banco, Qt::Key_Tab);
    QVERIFY(!dialogo.botaoOk()->isEnabled());
    QCOMPARE(ambiente.mensagens->textos(), std::vector<std::string>{std::string(RegrasRestituicao::kCodigoBancoSemTresDigitos) + "."});
    // The stored code is the last one of the table: an unknown code never reaches the return.
    QCOMPARE(
        FabricaORVA::fachada().declaracoes().recuperarDeclaracao(id).informacoesBancarias().codigoBanco(),
        std::string("001"));
}

// The account as wide as the delivery file takes it (agência of five digits,
// conta of thirteen, DV of two) reaches the dialog whole and is kept whole by "&OK".
void TesteDialogos::dadosDaRestituicaoComAsLargurasDoArquivo() {
    Ambiente ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    InformacoesBancarias& dados =
        FabricaORVA::fachada().declaracoes().recuperarDeclaracao(id).informacoesBancarias();
    dados.setCodigoBanco("001");
    dados.setCodigoAgencia("12345");
    dados.setDvAgencia("6");
    dados.setContaCorrente("1234567890123");
    dados.setDvContaCorrente("12");
    // Saved before the dialog opens, so it loads the full-width values from the store.
    FabricaORVA::fachada().declaracoes().salvarDeclaracao(id);
    TfrImpostoRestituir dialogo(id);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    // Each line edit's maxLength must match the delivery file's width for that field, and each
    // must carry an accessible name.
    const ContaRestituicao::Larguras& larguras = ContaRestituicao::larguras();
    const std::pair<const char*, int> campos[] = {{"edBanco", larguras.banco},
                                                  {"edAgencia", larguras.agencia},
                                                  {"edDvAgencia", larguras.dvAgencia},
                                                  {"edConta", larguras.conta},
                                                  {"edDvConta", larguras.dvConta}};
    for (const auto& [nome, largura] : campos) {
        auto* campo = dialogo.findChild<QLineEdit*>(QString::fromLatin1(nome));
        // QVERIFY2 ends the case, naming the field, when findChild finds nothing, so a null is
        // never dereferenced.
        QVERIFY2(campo, nome);
        QCOMPARE(campo->maxLength(), largura);
        QVERIFY2(!campo->accessibleName().isEmpty(), nome);
    }
    QCOMPARE(larguras.agencia, 5);
    QCOMPARE(larguras.conta, 13);
    QCOMPARE(larguras.dvConta, 2);
    QVERIFY(dialogo.botaoOk()->isEnabled());
    dialogo.botaoOk()->click();
    // Reloaded so the values compared are those stored by OK, not the objects this test set.
    FabricaORVA::fachada().declaracoes().reiniciar();
    const InformacoesBancarias& guardados =
        FabricaORVA::fachada().declaracoes().recuperarDeclaracao(id).informacoesBancarias();
    // Compared joined by a dash: "12345-6" and "1234567890123-12" show that no digit was cut.
    QCOMPARE(guardados.codigoAgencia() + "-" + guardados.dvAgencia(), std::string("12345-6"));
    QCOMPARE(guardados.contaCorrente() + "-" + guardados.dvContaCorrente(), std::string("1234567890123-12"));
}

void TesteDialogos::restituicaoNoExteriorNaoPergunta() {
    Ambiente ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    FabricaORVA::fachada().identificacao().contribuinte(id).endereco().setTipoEndereco(Endereco::kExterior);
    ambiente.mensagens->limpar();
    // With the address abroad, executar returns true with no modal left open and fills the bank as
    // 001, agência 0686, DV 6, showing exactly one message.
    QVERIFY(TfrImpostoRestituir::executar(id, nullptr));
    QVERIFY(!QApplication::activeModalWidget());
    const InformacoesBancarias& dados =
        FabricaORVA::fachada().declaracoes().recuperarDeclaracao(id).informacoesBancarias();
    QCOMPARE(dados.codigoBanco() + "/" + dados.codigoAgencia() + "/" + dados.dvAgencia(), std::string("001/0686/6"));
    QCOMPARE(ambiente.mensagens->registro().size(), std::size_t{1});
}

// The quotas and refund dialogs are handed the main window's copy of the
// identity, made when the return was opened; the rectifying answer given on
// "Outras Informações Obrigatórias" afterwards must survive their saves.
void TesteDialogos::respostaDeOutraFichaSobreviveAosDialogos() {
    Ambiente ambiente;
    // copia is the identity value returned by novaDeclaracao; propria is the return's own id
    // object, where the rectifying flag is set and saved.
    const IdDeclaracao copia = ambiente.novaDeclaracao(true);
    IFachadaORVA& fachada = FabricaORVA::fachada();
    IdDeclaracao& propria = fachada.declaracoes().recuperarDeclaracao(copia).id();
    propria.setRetificadora(kSim);
    fachada.declaracoes().salvarDeclaracao(propria);
    // Looks the flag up in the store by identificador on each call, so every check sees what the
    // last save left.
    const auto retificadoraGuardada = [&] {
        return fachada.declaracoes().localizarIdDeclaracao(copia.identificador())->retificadora();
    };
    QCOMPARE(retificadoraGuardada(), kSim);

    // Abroad first, so executar takes the path without a window; after it, the dialog with a typed
    // bank, then the quotas dialog, with the flag checked after each.
    fachada.identificacao().contribuinte(copia).endereco().setTipoEndereco(Endereco::kExterior);
    QVERIFY(TfrImpostoRestituir::executar(copia, nullptr));
    QCOMPARE(retificadoraGuardada(), kSim);
    {
        TfrImpostoRestituir dialogo(copia);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        dialogo.campoBanco()->clear();
        QTest::keyClicks(dialogo.campoBanco(), QStringLiteral("001"));
        QVERIFY(dialogo.botaoOk()->isEnabled());
        dialogo.botaoOk()->click();
    }
    QCOMPARE(retificadoraGuardada(), kSim);
    {
        TfrImpostoPagar dialogo(copia);
        dialogo.show();
        dialogo.accept();
    }
    QCOMPARE(retificadoraGuardada(), kSim);
    TFrameGenerico::destruirTodas();
}

void TesteDialogos::boasVindasTutorialEAjuda() {
    // Points the help window at the shipped help folder before any case opens it.
    TfmAjuda::setPasta(QStringLiteral(ORVA_DATA_DIR "/ajuda"));
    // Each way out of the welcome window: what it opens after closing.
    struct Caso {
        const char* nome;
        std::function<void(TfmAvisoTeste&)> acao;
        QStringList abertos;
    };
    // Closing and the quit link open nothing, the news panel opens the tutorial, and the errors
    // panel opens help topic 17000; every way out must hide the window.
    const Caso casos[] = {
        {"fechar", [](TfmAvisoTeste& j) { j.botaoFechar()->click(); }, {}},
        {"novidades", [](TfmAvisoTeste& j) { j.painelNovidades()->click(); }, {"tutorial"}},
        {"erros", [](TfmAvisoTeste& j) { j.painelErros()->click(); }, {"ajuda 17000"}},
        {"quit", [](TfmAvisoTeste& j) { emit j.pagina()->anchorClicked(QUrl(QStringLiteral("quit"))); }, {}},
    };
    for (const Caso& caso : casos) {
        QStringList abertos;
        // The callbacks record what the window asks to open, as text compared with the case's
        // list.
        TfmAvisoTeste boasVindas([&abertos] { abertos << "tutorial"; },
                                 [&abertos](int topico) { abertos << "ajuda " + QString::number(topico); });
        boasVindas.show();
        caso.acao(boasVindas);
        QVERIFY2(!boasVindas.isVisible(), caso.nome);
        QVERIFY2(abertos == caso.abertos, caso.nome);
    }

    // One tutorial at a time; its "quit" destroys it.
    QPointer<TfmTutorial> tutorial = &TfmTutorial::mostrar(nullptr);
    // A second call returns the window already shown.
    QCOMPARE(&TfmTutorial::mostrar(nullptr), tutorial.data());
    QVERIFY(tutorial->pagina()->toPlainText().contains(QStringLiteral("Passo 1")));
    emit tutorial->pagina()->anchorClicked(QUrl(QStringLiteral("quit")));
    QTRY_VERIFY(tutorial.isNull());

    // The help window shows the topic's page, or the contents with a notice.
    TfmAjuda& ajuda = TfmAjuda::mostrar(15516);
    QVERIFY(ajuda.navegador()->toPlainText().contains(QStringLiteral("Gravar declaração para entrega à NRX")));
    TfmAjuda::mostrar(99999);
    QVERIFY(ajuda.navegador()->toPlainText().contains(QStringLiteral("O tópico 99999 da ajuda não foi encontrado.")));
    QVERIFY(ajuda.navegador()->toPlainText().contains(QStringLiteral("Instruções de preenchimento")));
    ajuda.close();
}

int main(int argc, char** argv) {
    // The application object is created before the test object, so it exists for every case; qExec
    // runs the private slots in declaration order.
    AplicacaoORVA aplicacao(argc, argv);
    TesteDialogos teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteDialogos.moc"
