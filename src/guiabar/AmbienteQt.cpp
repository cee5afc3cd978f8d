/*
 * Creates a QApplication only when the process has none yet, keeping its argument count and texts
 * in members that live as long as it. When a caller already runs an application, nothing is
 * created and nothing is destroyed. podeDesenhar checks the kind of application running, and
 * avisar chooses a message box or standard error by that kind and by the platform in use.
 */
#include "guiabar/AmbienteQt.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>
#include <cstdlib>
#include <iostream>

namespace orva {

namespace {

// Either an X11 or a Wayland display counts, when its variable is set and not empty.
bool temDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// These platforms show nothing on screen, so a modal box there would be seen by no one.
bool plataformaVisivel() {
    const QString nome = QGuiApplication::platformName();
    return nome != QLatin1String("offscreen") && nome != QLatin1String("minimal");
}

}  // namespace

AmbienteQt::AmbienteQt() {
    if (QCoreApplication::instance() != nullptr) return;
    // At most three of argv_'s four slots are filled, so argv_[argc_] is always null.
    argv_[argc_++] = nome_.data();
    // Without a display the platform is forced off screen, whatever the environment says:
    // a window-system platform would end the caller's process when it finds no display.
    if (!temDisplay()) {
        argv_[argc_++] = opcaoPlataforma_.data();
        argv_[argc_++] = plataforma_.data();
    }
    propria_ = std::make_unique<QApplication>(argc_, argv_);
}

AmbienteQt::~AmbienteQt() = default;

bool AmbienteQt::podeDesenhar() const {
    // A bare QCoreApplication fails the cast and answers false; a QGuiApplication or QApplication
    // answers true.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

void AmbienteQt::avisar(std::string_view titulo, std::string_view mensagem) const {
    const QString caption = QString::fromUtf8(titulo.data(), static_cast<qsizetype>(titulo.size()));
    const QString texto = QString::fromUtf8(mensagem.data(), static_cast<qsizetype>(mensagem.size()));
    // QMessageBox is a widget and needs a QApplication; a QGuiApplication alone falls back to
    // standard error.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr && plataformaVisivel()) {
        QMessageBox caixa(QMessageBox::NoIcon, caption, texto, QMessageBox::Ok);
        caixa.exec();
        return;
    }
    std::cerr << caption.toStdString() << ": " << texto.toStdString() << std::endl;
}

}  // namespace orva
