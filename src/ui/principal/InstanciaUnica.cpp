#include "ui/principal/InstanciaUnica.hpp"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace orva {

namespace {
// A message longer than the instance name cannot be the activation message.
constexpr qint64 kMaximoMensagem = 64;
}  // namespace

InstanciaUnica::InstanciaUnica(const QString& nome, QObject* pai) : QObject(pai), nome_(nome) {}

InstanciaUnica::~InstanciaUnica() = default;

QString InstanciaUnica::nomeSanitizado(const QString& nome) {
    QString saida;
    for (const QChar c : nome) {
        const bool seguro = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                            c == QLatin1Char('-') || c == QLatin1Char('_');
        saida += seguro ? c : QLatin1Char('_');
    }
    return saida;
}

QString InstanciaUnica::pasta() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString InstanciaUnica::caminhoSocket(const QString& nome) {
    return QDir(pasta()).filePath(nomeSanitizado(nome));
}

bool InstanciaUnica::primeiraCopia() {
    const QString caminho = caminhoSocket(nome_);
    trava_ = std::make_unique<QLockFile>(caminho + QStringLiteral(".lock"));
    // A lock left by a copy that died is taken over by QLockFile itself.
    trava_->setStaleLockTime(0);
    if (!trava_->tryLock(0)) {
        if (trava_->error() == QLockFile::LockFailedError) return false;
        // The marker could not be made (folder not writable, ...): run without it.
        trava_.reset();
    }
    return true;
}

void InstanciaUnica::escutar() {
    const QString caminho = caminhoSocket(nome_);
    servidor_ = std::make_unique<QLocalServer>();
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the holder of the lock reaches this point, so a socket file left
    // behind is a dead copy's.
    QLocalServer::removeServer(caminho);
    if (!servidor_->listen(caminho)) {
        servidor_.reset();  // runs without activation
        return;
    }
    connect(servidor_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = servidor_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { lerMensagem(socket); });
            if (socket->bytesAvailable() > 0) lerMensagem(socket);
        }
    });
}

void InstanciaUnica::lerMensagem(QLocalSocket* socket) {
    if (socket->bytesAvailable() > kMaximoMensagem) {
        socket->abort();
        return;
    }
    if (!socket->canReadLine()) return;  // the message ends with its line
    const QByteArray mensagem = socket->readLine(kMaximoMensagem).trimmed();
    // Any other message is ignored.
    if (mensagem == nome_.toUtf8()) emit ativacaoPedida();
    socket->disconnectFromServer();
}

bool InstanciaUnica::pedirAtivacao(const QString& nome, int esperaMs) {
    QLocalSocket socket;
    socket.connectToServer(caminhoSocket(nome));
    if (!socket.waitForConnected(esperaMs)) return false;
    socket.write(nome.toUtf8() + '\n');
    return socket.waitForBytesWritten(esperaMs);
}

}  // namespace orva
