// The declaration files the menu reads back: the restore of a backup copy over
// a return the store keeps (answered "Não", the store is left byte for byte as
// it was; "Sim", the copy replaces it) and the previous exercise's import, each
// through the program's open dialog with its title, filter and button.
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "AmbienteUi.hpp"
#include "ArquivosTeste.hpp"
#include "DeclaracaoPreenchidaTXT.hpp"
#include "core/TIni.hpp"
#include "files/GeradorTXT.hpp"
#include "files/RecuperarCopia.hpp"
#include "imports/ImportaExercicioAnterior.hpp"
#include "model/Bem.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/dialogos/TfmNovaDeclaracao.hpp"
#include "ui/principal/DialogosPrincipalQt.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;
using teste_ui::AmbienteUi;

namespace {

constexpr const char* kCpf = "11144477735";

IFachadaORVA& fachada() { return FabricaORVA::fachada(); }

// Every file of the store, by its path, with its bytes.
std::map<QString, QByteArray> arquivosDoStore() {
    std::map<QString, QByteArray> arquivos;
    const QString pasta = QString::fromStdString(TIni::instancia().dirDados());
    QDirIterator it(pasta, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        arquivos[f.fileName()] = f.readAll();
    }
    return arquivos;
}

// What the open dialog showed, before it chose the file (or gave up, for an empty path).
struct DialogoVisto {
    QString titulo, botao, filtro;
};

void escolherNoDialogo(DialogoVisto& visto, const QString& arquivo) {
    teste_ui::quandoModal([&visto, arquivo](QWidget& modal) {
        auto* dialogo = qobject_cast<QFileDialog*>(&modal);
        if (!dialogo) return;
        visto = {dialogo->windowTitle(), dialogo->labelText(QFileDialog::Accept), dialogo->nameFilters().value(0)};
        if (arquivo.isEmpty()) {
            dialogo->reject();
            return;
        }
        dialogo->selectFile(arquivo);
        // As the user types it: the dialog leaves the name of its focused field
        // alone, and the folder's listing may still be loading.
        if (auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nome->setText(QFileInfo(arquivo).fileName());
        static_cast<QDialog*>(dialogo)->accept();  // as the accept button does
    });
}

QString padroes(const std::string& filtro) { return QString::fromStdString(filtro).replace(';', ' '); }

}  // namespace

class TesteMenuArquivos : public QObject {
    Q_OBJECT
private slots:
    void restauracaoSobreDeclaracaoGuardada();
    void importacaoDoExercicioAnterior();
};

void TesteMenuArquivos::restauracaoSobreDeclaracaoGuardada() {
    AmbienteUi ambiente;
    QTemporaryDir copias;
    IFachadaORVA& f = fachada();
    auto id = teste::novaDeclaracao(f, kCpf, "MARIA DA SILVA", true);
    teste::preencherDeclaracao(f, *id);
    const int bensNaCopia = f.bens().listarBens(*id)->contar();
    const QString copia = QString::fromStdString(GeradorTXT(f).gravarCopia(*id, copias.path().toStdString() + "/"));
    QCOMPARE(copia, QString::fromStdString(GeradorTXT::nomeArquivo(*id, copias.path().toStdString() + "/", GeradorTXT::kCopia)));
    QVERIFY(QFile::exists(copia));
    // The return changes after its copy was made.
    auto bem = std::make_unique<Bem>();
    bem->setCodigo("21");
    bem->setDiscriminacao("TERRENO COMPRADO DEPOIS DA COPIA");
    bem->setValorAnoAtual(1234.56);
    f.bens().incluirBem(*id, std::move(bem));
    f.bens().salvarBens(*id);
    f.declaracoes().reiniciar();
    const auto antes = arquivosDoStore();
    QVERIFY(!antes.empty());

    TFMPrincipal janela(std::make_unique<DialogosPrincipalQt>(false));
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    ambiente.mensagens->limpar();

    // "Não": the kept return is left as it was.
    DialogoVisto visto;
    escolherNoDialogo(visto, copia);
    ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    janela.acao(QStringLiteral("acCopiaRestaurar"))->trigger();
    QCOMPARE(visto.titulo, QString::fromUtf8(RecuperarCopia::kTitulo));
    QCOMPARE(visto.botao, QString::fromUtf8(RecuperarCopia::kBotao));
    QCOMPARE(visto.filtro, QString::fromUtf8(RecuperarCopia::kFiltroNome) + " (" + padroes(RecuperarCopia::filtro()) + ")");
    const QString pergunta = QStringLiteral(
        "Já existe declaração para o CPF 111.444.777-35 em sua base de dados. Estas informações serão apagadas caso "
        "se opte por restaurar a cópia de segurança. Deseja continuar?");
    QCOMPARE(ambiente.mensagens->textos(), std::vector<std::string>{pergunta.toStdString()});
    QVERIFY(arquivosDoStore() == antes);

    // "Sim": the copy takes the kept return's place.
    ambiente.mensagens->limpar();
    escolherNoDialogo(visto, copia);
    janela.acao(QStringLiteral("acCopiaRestaurar"))->trigger();
    QCOMPARE(ambiente.mensagens->textos(),
             (std::vector<std::string>{pergunta.toStdString(),
                                       "Restauração da declaração de MARIA DA SILVA, CPF: 111.444.777-35 realizada com "
                                       "sucesso."}));
    f.declaracoes().reiniciar();
    QCOMPARE(f.bens().listarBens(*id)->contar(), bensNaCopia);

    // Giving up in the dialog restores nothing and says nothing.
    ambiente.mensagens->limpar();
    escolherNoDialogo(visto, QString());
    janela.acao(QStringLiteral("acCopiaRestaurar"))->trigger();
    QCOMPARE(visto.titulo, QString::fromUtf8(RecuperarCopia::kTitulo));
    QVERIFY(ambiente.mensagens->textos().empty());
}

void TesteMenuArquivos::importacaoDoExercicioAnterior() {
    AmbienteUi ambiente;
    QTemporaryDir pasta;
    const std::string cpf = "12345678909";
    const std::string nome = cpf + "-ORVA-2003-2002-ORIGI.DBK";
    const std::string caminho = pasta.path().toStdString() + "/" + nome;
    {
        QFile arquivo(QString::fromStdString(caminho));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        const std::string linhas = teste_imports::arquivoDeLinhas(
            {teste_imports::headerAnterior(cpf, nome),
             teste_imports::linhaAnterior("16", cpf, {{"IDENT_NM_NOME", std::string("FULANO DE TAL")},
                                                       {"SG_UF", std::string("DF")}})});
        arquivo.write(linhas.data(), static_cast<qint64>(linhas.size()));
    }
    TFMPrincipal janela(std::make_unique<DialogosPrincipalQt>(false));
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    ambiente.mensagens->limpar();

    DialogoVisto visto;
    escolherNoDialogo(visto, QString::fromStdString(caminho));
    janela.acao(QStringLiteral("acImportarAnterior"))->trigger();
    QCOMPARE(visto.titulo, QStringLiteral("Importação de dados da Declaração de ORVA 2003"));
    QCOMPARE(visto.botao, QStringLiteral("&Importar"));
    QCOMPARE(visto.filtro, QStringLiteral("Arquivos ORVA-2003-2002 (???????????-ORVA-2003-2002-ORIGI.DBK "
                                          "???????????-ORVA-2003-2002-RETIF.DBK ???????????-ORVA-2003-2002-ORIGI.DEC "
                                          "???????????-ORVA-2003-2002-RETIF.DEC)"));
    QCOMPARE(ambiente.mensagens->textos(),
             std::vector<std::string>{"Importação da declaração de FULANO DE TAL, CPF: 123.456.789-09, realizada com "
                                      "sucesso."});
    QVERIFY(fachada().declaracoes().localizarIdDeclaracao(cpf));

    // From "&Nova...": the return imported is the one opened, and no success is said.
    fachada().declaracoes().excluirDeclaracao(*fachada().declaracoes().localizarIdDeclaracao(cpf));
    ambiente.mensagens->limpar();
    ambiente.mensagens->enfileirar(BotaoMsg::Sim);
    const auto aberta = TfmNovaDeclaracao::executar(&janela, [&caminho] { return std::vector<std::string>{caminho}; });
    QVERIFY(aberta);
    QCOMPARE(aberta->cpf(), cpf);
    QCOMPARE(ambiente.mensagens->textos(), std::vector<std::string>{TfmNovaDeclaracao::kPerguntaImportacao});
}

int main(int argc, char** argv) {
    AplicacaoORVA aplicacao(argc, argv);
    TesteMenuArquivos teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteMenuArquivos.moc"
