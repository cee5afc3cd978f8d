#include "ui/base/AplicacaoORVA.hpp"

#include <QDesktopServices>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QUrl>
#include <cstdio>

#include "files/GatewayAdaptor.hpp"

namespace orva {

namespace {
AplicacaoORVA::Tratador& tratadorInstalado() {
    static AplicacaoORVA::Tratador tratador;
    return tratador;
}
}  // namespace

AplicacaoORVA::AplicacaoORVA(int& argc, char** argv) : QApplication(argc, argv) {}

void AplicacaoORVA::prepararAplicacao() {
    setApplicationName(QStringLiteral("ORVA2004"));
    aplicarConvencoesRegionais();
    // The icon comes from the program's folder, not from the current directory;
    // a missing or unreadable file leaves the window without an icon.
    const QIcon icone(QDir(applicationDirPath()).filePath(QStringLiteral("nrx.ico")));
    if (!icone.isNull()) setWindowIcon(icone);
    // The payment gateway's page opens in the desktop's browser.
    GatewayAdaptor::instalarNavegador([](const std::string& pagina) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pagina)))
                   ? GatewayAdaptor::kAberta
                   : GatewayAdaptor::kFalhaAbertura;
    });
}

void AplicacaoORVA::aplicarConvencoesRegionais() {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brasil);
    // Qt's own texts (the file dialogs' columns and places, the standard
    // buttons) in Portuguese, from the translations Debian installs beside Qt.
    // Without them those texts stay in English; nothing else changes.
    static QTranslator* textosDoQt = nullptr;
    if (textosDoQt == nullptr && QCoreApplication::instance() != nullptr) {
        auto* tradutor = new QTranslator(QCoreApplication::instance());
        if (tradutor->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(tradutor);
            textosDoQt = tradutor;
        } else {
            delete tradutor;
        }
    }
}

void AplicacaoORVA::instalarTratador(Tratador tratador) { tratadorInstalado() = std::move(tratador); }

void AplicacaoORVA::tratarExcecao(std::exception_ptr excecao) {
    if (tratadorInstalado()) {
        try {
            tratadorInstalado()(excecao);
            return;
        } catch (...) {
            // The handler itself failed (a dialog that could not be shown):
            // what is left is the console.
            excecao = std::current_exception();
        }
    }
    // Before the main window exists there is nobody to show it to.
    try {
        std::rethrow_exception(excecao);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "EXCEÇÃO ---> %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "EXCEÇÃO ---> \n");
    }
}

bool AplicacaoORVA::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        tratarExcecao(std::current_exception());
        return false;
    }
}

}  // namespace orva
