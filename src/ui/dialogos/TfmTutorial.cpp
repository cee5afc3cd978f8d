/*
 * Keeps one tutorial window at a time: mostrar builds it on first use, sizes it, places it against
 * the main window, then shows and raises it, and janela reports it or null. The window deletes
 * itself on close, and the guarded pointer then reads null, so the next mostrar builds a fresh
 * one. Links in the page either close the window ("quit") or load the target into the same
 * browser.
 */
#include "ui/dialogos/TfmTutorial.hpp"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

namespace {

QPointer<TfmTutorial>& aberta() {
    // A function-local static, so the pointer exists from the first call; QPointer turns null once
    // the window is destroyed.
    static QPointer<TfmTutorial> janela;
    return janela;
}

constexpr int kLargura = 360;

int altura() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    const bool pequena = tela && (tela->size().width() < 800 || tela->size().height() < 600);
    // Screens narrower than 800 or lower than 600 get 480; larger screens, or no primary screen at
    // all, get 485.
    return pequena ? 480 : 485;
}

}  // namespace

TfmTutorial::TfmTutorial() : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TfmTutorial"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tutorial"));
    TfmAjuda::ligar(*this, kTopicoAjuda);
    pagina_ = TfmAjuda::criarPagina(QStringLiteral("tutorial.html"), this);
    connect(pagina_, &QTextBrowser::anchorClicked, this, [this](const QUrl& destino) {
        if (destino.toString() == QStringLiteral("quit")) {
            close();  // and destroyed
            return;
        }
        // Any other link replaces the page in place, so the tutorial moves on without opening a
        // new window.
        pagina_->setSource(destino);
    });
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(pagina_);
}

TfmTutorial& TfmTutorial::mostrar(QWidget* principal) {
    QPointer<TfmTutorial>& janela = aberta();
    if (!janela) janela = new TfmTutorial;  // deletes itself when closed
    janela->resize(kLargura, altura());
    if (principal) {
        const QRect area = principal->frameGeometry();
        // The tutorial's left edge is the main frame's right edge minus 360, lining their right
        // sides up; e.g. a frame with top 100 and height 700 puts the tutorial at y = 170.
        janela->move(area.right() - kLargura, area.top() + area.height() / 10);
    }
    janela->show();
    janela->raise();
    return *janela;
}

TfmTutorial* TfmTutorial::janela() { return aberta().data(); }

}  // namespace orva
