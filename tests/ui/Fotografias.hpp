#pragma once
// What the photograph programs share: the folder the pictures go to, named by
// the first argument, and the picture of the whole virtual screen once the
// windows on it have settled.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstddef>
#include <string>

#include "AmbienteUi.hpp"
#include "core/GravacaoAtomica.hpp"
#include "ui/base/AplicacaoORVA.hpp"

namespace orva::teste_ui {

inline QString& pastaFotografias() {
    static QString pasta;
    return pasta;
}

// The program's own application, prepared as the program prepares it, and the
// folder given as first argument (or the current one), made when missing.
class SessaoFotografias {
public:
    SessaoFotografias(int& argc, char** argv) : aplicacao_(argc, argv) {
        aplicacao_.prepararAplicacao();
        pastaFotografias() = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
        QDir().mkpath(pastaFotografias());
    }

private:
    AplicacaoORVA aplicacao_;
};

// The whole screen as <nome>.png; the wait lets menus and dialogs finish painting first.
inline void fotografar(const QString& nome) {
    QTest::qWait(400);
    const QPixmap foto = QGuiApplication::primaryScreen()->grabWindow(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    foto.save(&buffer, "PNG");
    GravacaoAtomica::gravar(QDir(pastaFotografias()).filePath(nome + ".png").toStdString(),
                            std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Photographs the next modal dialog, then closes it.
inline void fotografarModal(const QString& nome) {
    quandoModal([nome](QWidget& modal) {
        fotografar(nome);
        modal.close();
    });
}

}  // namespace orva::teste_ui
