#pragma once
// Only one copy of the program runs per desktop. The first copy holds a lock
// file named after the instance name and listens on a local socket of the same
// name; a client that sends the instance name itself asks the running copy to
// come to the front. A second copy learns of the first from the lock and ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace orva {

class InstanciaUnica : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kNomeInstancia = "ORVA2004- kvt4win32";

    explicit InstanciaUnica(const QString& nome = QString::fromUtf8(kNomeInstancia), QObject* pai = nullptr);
    ~InstanciaUnica() override;

    // true for the first copy, which then holds the lock until it ends; false
    // when another copy runs. A lock that cannot be made does not stop the
    // start-up: the copy then runs without the marker. Needs no application
    // object, so that a second copy ends before touching the display.
    bool primeiraCopia();
    // The first copy listens for the activation message (with the application
    // object made); a socket that cannot be made leaves it without activation.
    void escutar();

    // The name made fit for a file name: every character other than letters,
    // digits, ".", "-" and "_" becomes "_".
    static QString nomeSanitizado(const QString& nome);
    // The folder of the lock and of the socket: the user's runtime folder, else
    // the temporary folder.
    static QString pasta();
    static QString caminhoSocket(const QString& nome = QString::fromUtf8(kNomeInstancia));

    // Sends the activation message to the running copy; true when it was delivered.
    static bool pedirAtivacao(const QString& nome = QString::fromUtf8(kNomeInstancia), int esperaMs = 2000);

signals:
    void ativacaoPedida();

private:
    void lerMensagem(class QLocalSocket* socket);

    QString nome_;
    std::unique_ptr<QLockFile> trava_;
    std::unique_ptr<QLocalServer> servidor_;
};

}  // namespace orva
