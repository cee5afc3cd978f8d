/*
 * Shows help pages from a folder of HTML files in one top-level window shared by the whole
 * program, and ties windows' F1 keys and help buttons to topic numbers. A window or control stores
 * its topic in a dynamic property, and topicoDe climbs from a control to its window to find the
 * nearest one. mostrar makes the window on first use, reparents it to any active modal dialog,
 * then loads the topic's page. A topic without a page gets a notice followed by the contents page.
 * The folder is the one given to setPasta, else "ajuda" in the program's folder.
 */
#include "ui/dialogos/TfmAjuda.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orva {

int TfmAjuda::topicoDe(const QWidget* controle) {
    // The climb stops at the first window, so a control in a dialog never takes the topic of the
    // window behind it; a bare edit inside a group box carrying 11509 answers 11509.
    for (const QWidget* w = controle; w; w = w->parentWidget()) {
        // A missing property reads as 0 through toInt, which is why 0 means "none declared" and
        // can never be a declared topic.
        const int topico = w->property(kPropriedade).toInt();
        if (topico != 0) return topico;
        // The window itself is checked before the break, so its own property is the last one
        // tried.
        if (w->isWindow()) break;
    }
    return 0;
}

QShortcut* TfmAjuda::ligar(QWidget& janela, int topico) {
    // Set on every call, so calling again with another topic changes the window's topic while
    // keeping the one shortcut.
    janela.setProperty(kPropriedade, topico);
    // One key per window: a second shortcut on F1 would make both ambiguous.
    const QString nome = QStringLiteral("scAjuda");
    if (auto* existente = janela.findChild<QShortcut*>(nome, Qt::FindDirectChildrenOnly)) return existente;
    auto* f1 = new QShortcut(QKeySequence::HelpContents, &janela);  // owned by the window
    f1->setObjectName(nome);
    QObject::connect(f1, &QShortcut::activated, &janela, [&janela] {
        const QWidget* foco = janela.focusWidget();
        // With no focused control the search starts at the window itself.
        const int achado = topicoDe(foco ? foco : &janela);
        // When the focus chain gives 0, the window's topic is tried again before the number is
        // handed to mostrar.
        mostrar(achado != 0 ? achado : topicoDe(&janela));
    });
    return f1;
}

void TfmAjuda::ligar(QWidget& janela, QAbstractButton& botao, int topico) {
    ligar(janela, topico);
    // The button always shows the window's topic, not that of the control that had the focus
    // before the click.
    QObject::connect(&botao, &QAbstractButton::clicked, &janela, [&janela] { mostrar(topicoDe(&janela)); });
}

namespace {

// A function-local static, created on first call, so it exists before any window asks for the
// folder.
QString& pastaEscolhida() {
    static QString pasta;
    return pasta;
}

// QPointer becomes null when the self-deleting window is closed, which is how mostrar knows to
// build a new one.
QPointer<TfmAjuda>& janelaAberta() {
    static QPointer<TfmAjuda> janela;
    return janela;
}

// Topic 11509 becomes "11509.html" inside pasta().
QString arquivoDoTopico(int topico) { return QDir(TfmAjuda::pasta()).filePath(QString::number(topico) + ".html"); }

}  // namespace

TfmAjuda::TfmAjuda() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("TfmAjuda"));
    // Deleted when closed; the QPointer in janelaAberta then clears itself.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ajuda do ORVA 2004"));
    // F1 inside the help window itself shows the contents page.
    ligar(*this, kConteudo);
    navegador_ = new QTextBrowser(this);
    navegador_->setOpenLinks(true);
    // Links to other pages are followed inside the browser, while external links are not handed to
    // the desktop.
    navegador_->setOpenExternalLinks(false);
    navegador_->setSearchPaths({pasta()});
    auto* botoes = new QHBoxLayout;
    auto* conteudo = new QPushButton(QStringLiteral("&Conteúdo"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    botoes->addWidget(conteudo);
    botoes->addWidget(voltar);
    botoes->addStretch();
    botoes->addWidget(fechar);
    connect(conteudo, &QPushButton::clicked, this, [this] { exibirTopico(kConteudo); });
    connect(voltar, &QPushButton::clicked, navegador_, &QTextBrowser::backward);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(botoes);
    disposicao->addWidget(navegador_);
    resize(560, 520);
}

TfmAjuda& TfmAjuda::mostrar(int topico) {
    QPointer<TfmAjuda>& janela = janelaAberta();
    if (!janela) janela = new TfmAjuda;  // deletes itself when closed
    // Asked from a modal dialog, the help belongs to it: otherwise the dialog
    // would block it until answered.
    QWidget* modal = QApplication::activeModalWidget();
    // When the help window is itself the active modal widget, it must not be made its own parent.
    if (modal == janela.data()) modal = nullptr;
    // Qt::Window keeps it a separate top-level window under its new parent; with no modal dialog
    // the parent becomes null again. Reparenting hides a widget, so the show below is needed every
    // time.
    if (janela->parentWidget() != modal) janela->setParent(modal, Qt::Window);
    janela->exibirTopico(topico);
    janela->show();
    janela->raise();
    janela->activateWindow();
    return *janela;
}

QString TfmAjuda::pasta() {
    if (!pastaEscolhida().isEmpty()) return pastaEscolhida();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ajuda"));
}

void TfmAjuda::setPasta(const QString& pasta) { pastaEscolhida() = pasta; }

TfmAjuda* TfmAjuda::janela() { return janelaAberta().data(); }

// Unlike the help window, this browser does not follow links itself, so the caller handles
// anchorClicked; the page belongs to pai.
QTextBrowser* TfmAjuda::criarPagina(const QString& arquivo, QWidget* pai) {
    auto* pagina = new QTextBrowser(pai);
    pagina->setOpenLinks(false);
    pagina->setSearchPaths({pasta()});
    pagina->setSource(QUrl::fromLocalFile(QDir(pasta()).filePath(arquivo)));
    return pagina;
}

void TfmAjuda::exibirTopico(int topico) {
    topico_ = topico;
    // Refreshed on each topic, so a folder set with setPasta after the window was made is still
    // used.
    navegador_->setSearchPaths({pasta()});
    if (QFile::exists(arquivoDoTopico(topico))) {
        navegador_->setSource(QUrl::fromLocalFile(arquivoDoTopico(topico)));
        return;
    }
    // The topic is still recorded in topico_. If the contents page cannot be read, only the notice
    // is shown.
    QString aviso = QStringLiteral("<p><i>O tópico %1 da ajuda não foi encontrado.</i></p>").arg(topico);
    QFile conteudo(arquivoDoTopico(kConteudo));
    if (conteudo.open(QIODevice::ReadOnly)) aviso += QString::fromUtf8(conteudo.readAll());
    navegador_->setHtml(aviso);
}

}  // namespace orva
