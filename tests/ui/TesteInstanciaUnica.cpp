// One copy per desktop: a second copy of the program ends at once with code 0
// while the first runs; the activation message brings the running window back
// from the minimised state and to the front; any other message is ignored.
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AmbienteUi.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/principal/InstanciaUnica.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;

namespace {

// The program with a runtime and temporary folder of its own.
class Programa {
public:
    explicit Programa(const QString& pasta) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("XDG_RUNTIME_DIR", pasta);
        ambiente.insert("TMPDIR", pasta);
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        ambiente.insert("ASAN_OPTIONS", "detect_leaks=0");
        processo.setProcessEnvironment(ambiente);
        processo.setWorkingDirectory(pasta);
        processo.setProgram(QStringLiteral(ORVA_BIN_DIR "/orva2002"));
    }
    ~Programa() {
        if (processo.state() != QProcess::NotRunning) {
            processo.kill();
            processo.waitForFinished(10000);
        }
    }
    QProcess processo;
};

QString socketDe(const QString& pasta) {
    return QDir(pasta).filePath(InstanciaUnica::nomeSanitizado(QString::fromUtf8(InstanciaUnica::kNomeInstancia)));
}

bool escutando(const QString& pasta) {
    QLocalSocket socket;
    socket.connectToServer(socketDe(pasta));
    return socket.waitForConnected(200);
}

}  // namespace

class TesteInstanciaUnica : public QObject {
    Q_OBJECT
private slots:
    void nomeDoArquivo();
    void segundaCopiaTerminaComZero();
    void ativacaoRestauraAJanela();
    void outraMensagemIgnorada();
};

void TesteInstanciaUnica::nomeDoArquivo() {
    QCOMPARE(InstanciaUnica::nomeSanitizado(QStringLiteral("ORVA2004- kvt4win32")), QStringLiteral("ORVA2004-_kvt4win32"));
    QCOMPARE(InstanciaUnica::nomeSanitizado(QStringLiteral("../a/b")), QStringLiteral(".._a_b"));
}

void TesteInstanciaUnica::segundaCopiaTerminaComZero() {
    QTemporaryDir pasta;
    QFile::setPermissions(pasta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Programa primeira(pasta.path());
    primeira.processo.start();
    QVERIFY(primeira.processo.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(escutando(pasta.path()), 60000);

    Programa segunda(pasta.path());
    segunda.processo.start();
    QVERIFY(segunda.processo.waitForFinished(60000));
    QCOMPARE(segunda.processo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(segunda.processo.exitCode(), 0);
    QCOMPARE(primeira.processo.state(), QProcess::Running);

    // A copy that died leaves its lock behind; the next copy is the first again.
    primeira.processo.kill();
    QVERIFY(primeira.processo.waitForFinished(10000));
    Programa terceira(pasta.path());
    terceira.processo.start();
    QTRY_VERIFY_WITH_TIMEOUT(escutando(pasta.path()), 60000);
    QCOMPARE(terceira.processo.state(), QProcess::Running);
}

void TesteInstanciaUnica::ativacaoRestauraAJanela() {
    teste_ui::AmbienteUi ambiente;
    const QString nome = QStringLiteral("ORVA2004- teste ativacao");
    InstanciaUnica instancia(nome);
    QVERIFY(instancia.primeiraCopia());
    instancia.escutar();
    // A second holder of the same name is refused.
    InstanciaUnica outra(nome);
    QVERIFY(!outra.primeiraCopia());
    {
        TFMPrincipal janela;
        connect(&instancia, &InstanciaUnica::ativacaoPedida, &janela, [&janela] { janela.ativarJanela(); });
        janela.show();
        janela.showMinimized();
        QTRY_VERIFY(janela.isMinimized());
        QVERIFY(InstanciaUnica::pedirAtivacao(nome));
        QTRY_VERIFY(!janela.isMinimized());
        QVERIFY(janela.isVisible());
    }
    TFrameGenerico::destruirTodas();
}

void TesteInstanciaUnica::outraMensagemIgnorada() {
    const QString nome = QStringLiteral("ORVA2004- teste outra");
    InstanciaUnica instancia(nome);
    QVERIFY(instancia.primeiraCopia());
    instancia.escutar();
    QSignalSpy pedidos(&instancia, &InstanciaUnica::ativacaoPedida);
    QLocalSocket socket;
    socket.connectToServer(InstanciaUnica::caminhoSocket(nome));
    QVERIFY(socket.waitForConnected(2000));
    socket.write("ORVA2004- outra coisa\n");
    // The running copy reads the line and hangs up without acting.
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(pedidos.size(), 0);
    QVERIFY(InstanciaUnica::pedirAtivacao(nome));
    QTRY_COMPARE(pedidos.size(), 1);
}

QTEST_MAIN(TesteInstanciaUnica)
#include "TesteInstanciaUnica.moc"
