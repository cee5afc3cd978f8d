#include "ui/dialogos/TfmAjuda.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orva {

void TfmAjuda::ligar(QWidget& dialogo, QAbstractButton& botao, int topico) {
    QObject::connect(&botao, &QAbstractButton::clicked, &dialogo, [topico] { mostrar(topico); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialogo);  // owned by the dialog
    QObject::connect(f1, &QShortcut::activated, &dialogo, [topico] { mostrar(topico); });
}

namespace {

QString& pastaEscolhida() {
    static QString pasta;
    return pasta;
}

QPointer<TfmAjuda>& janelaAberta() {
    static QPointer<TfmAjuda> janela;
    return janela;
}

QString arquivoDoTopico(int topico) { return QDir(TfmAjuda::pasta()).filePath(QString::number(topico) + ".html"); }

}  // namespace

TfmAjuda::TfmAjuda() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("TfmAjuda"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ajuda do ORVA 2004"));
    navegador_ = new QTextBrowser(this);
    navegador_->setOpenLinks(true);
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

QTextBrowser* TfmAjuda::criarPagina(const QString& arquivo, QWidget* pai) {
    auto* pagina = new QTextBrowser(pai);
    pagina->setOpenLinks(false);
    pagina->setSearchPaths({pasta()});
    pagina->setSource(QUrl::fromLocalFile(QDir(pasta()).filePath(arquivo)));
    return pagina;
}

void TfmAjuda::exibirTopico(int topico) {
    topico_ = topico;
    navegador_->setSearchPaths({pasta()});
    if (QFile::exists(arquivoDoTopico(topico))) {
        navegador_->setSource(QUrl::fromLocalFile(arquivoDoTopico(topico)));
        return;
    }
    QString aviso = QStringLiteral("<p><i>O tópico %1 da ajuda não foi encontrado.</i></p>").arg(topico);
    QFile conteudo(arquivoDoTopico(kConteudo));
    if (conteudo.open(QIODevice::ReadOnly)) aviso += QString::fromUtf8(conteudo.readAll());
    navegador_->setHtml(aviso);
}

}  // namespace orva
