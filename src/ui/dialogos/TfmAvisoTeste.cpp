/*
 * Builds the frameless, always-on-top welcome window: a help page fills most of it, with two tall
 * panel buttons under it and a "&Fechar animação" button at the bottom right. Each panel first
 * closes the window and only then calls the callback it was given, so the tutorial or the help
 * topic opens after the window is gone. An empty callback leaves just the close.
 */
#include "ui/dialogos/TfmAvisoTeste.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmTutorial.hpp"

namespace orva {

TfmAvisoTeste::TfmAvisoTeste(std::function<void()> tutorial, std::function<void(int)> ajuda, QWidget* pai)
    : QDialog(pai, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog) {
    setObjectName(QStringLiteral("TfmAvisoTeste"));
    TfmAjuda::ligar(*this, TfmTutorial::kTopicoAjuda);
    // With no title bar, the window is framed by this two-pixel border. The selector matches the
    // object name set above, so that name must stay "TfmAvisoTeste".
    setStyleSheet(QStringLiteral("#TfmAvisoTeste { border: 2px solid palette(dark); }"));
    pagina_ = TfmAjuda::criarPagina(QStringLiteral("entrada.html"), this);
    connect(pagina_, &QTextBrowser::anchorClicked, this, [this](const QUrl& destino) {
        // Only a link whose target text is exactly "quit" closes the window.
        if (destino.toString() == QStringLiteral("quit")) close();
    });
    novidades_ = new QPushButton(QStringLiteral("Principais novidades do ORVA2004"), this);
    erros_ = new QPushButton(QStringLiteral("Erros mais freqüentes no preenchimento da declaração"), this);
    fechar_ = new QPushButton(QStringLiteral("&Fechar animação"), this);
    // Only the two panels get the minimum height of 36; the close button keeps its own size.
    for (QPushButton* painel : {novidades_, erros_}) painel->setMinimumHeight(36);
    connect(fechar_, &QPushButton::clicked, this, &QDialog::close);
    connect(novidades_, &QPushButton::clicked, this, [this, tutorial] {
        close();
        // The empty-function check lets the window be built without a tutorial. Calling an empty
        // std::function would throw std::bad_function_call.
        if (tutorial) tutorial();
    });
    connect(erros_, &QPushButton::clicked, this, [this, ajuda] {
        close();
        if (ajuda) ajuda(kTopicoErrosFrequentes);
    });

    auto* paineis = new QHBoxLayout;
    paineis->addWidget(novidades_);
    paineis->addWidget(erros_);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(fechar_);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(8, 8, 8, 8);
    disposicao->addWidget(pagina_, 1);
    disposicao->addLayout(paineis);
    disposicao->addLayout(rodape);
    setMinimumSize(640, 500);
}

}  // namespace orva
