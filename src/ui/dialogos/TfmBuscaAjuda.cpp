/*
 * Runs a keyword search over the help pages. The typed words go to BuscaAjuda::buscar together
 * with the help folder. Each topic found becomes a list row that carries its number under
 * Qt::UserRole, and a status line gives the count or says that nothing was found. Choosing a row
 * by activation or with "&Exibir" stores its number and accepts the dialog. executar returns that
 * number, or 0 when the dialog was closed.
 */
#include "ui/dialogos/TfmBuscaAjuda.hpp"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogos/BuscaAjuda.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

namespace {

// A control with its caption as accessible name and a description of what it holds.
void descrever(QWidget* controle, const QString& legenda, const QString& descricao) {
    // The '&' mnemonic markers are removed from a copy of the caption, so the accessible name
    // reads as plain text. For example, "&Palavras-chave:" becomes "Palavras-chave:".
    controle->setAccessibleName(QString(legenda).remove(QLatin1Char('&')));
    controle->setAccessibleDescription(descricao);
}

}  // namespace

TfmBuscaAjuda::TfmBuscaAjuda(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TfmBuscaAjuda"));
    setWindowTitle(QStringLiteral("Busca por Palavra-Chave"));
    TfmAjuda::ligar(*this, kTopico);

    const QString legendaPalavras = QStringLiteral("&Palavras-chave:");
    auto* rotulo = new QLabel(legendaPalavras, this);
    palavras_ = new QLineEdit(this);
    palavras_->setObjectName(QStringLiteral("edPalavras"));
    rotulo->setBuddy(palavras_);
    descrever(palavras_, legendaPalavras, QStringLiteral("Palavras a procurar no texto da ajuda"));
    buscar_ = new QPushButton(QStringLiteral("&Buscar"), this);
    buscar_->setObjectName(QStringLiteral("btBuscar"));

    const QString legendaLista = QStringLiteral("&Tópicos encontrados:");
    auto* rotuloLista = new QLabel(legendaLista, this);
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("lbTopicos"));
    rotuloLista->setBuddy(lista_);
    descrever(lista_, legendaLista, QStringLiteral("Tópicos da ajuda que contêm as palavras"));
    situacao_ = new QLabel(this);
    situacao_->setObjectName(QStringLiteral("lbSituacao"));

    auto* botoes = new QDialogButtonBox(this);
    exibir_ = botoes->addButton(QStringLiteral("&Exibir"), QDialogButtonBox::AcceptRole);
    exibir_->setObjectName(QStringLiteral("btExibir"));
    // Stays disabled until the list has a current row; the currentRowChanged connection below
    // turns it on.
    exibir_->setEnabled(false);
    auto* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);

    auto* linha = new QHBoxLayout;
    linha->addWidget(palavras_, 1);
    linha->addWidget(buscar_);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(rotulo);
    disposicao->addLayout(linha);
    disposicao->addWidget(rotuloLista);
    disposicao->addWidget(lista_, 1);
    disposicao->addWidget(situacao_);
    disposicao->addWidget(botoes);
    // Tab goes through the controls in reading order: words, search, results, show, close.
    setTabOrder(palavras_, buscar_);
    setTabOrder(buscar_, lista_);
    setTabOrder(lista_, exibir_);
    setTabOrder(exibir_, fechar);

    connect(buscar_, &QPushButton::clicked, this, &TfmBuscaAjuda::buscar);
    // Enter in the words field runs the search, as the button does.
    connect(palavras_, &QLineEdit::returnPressed, this, &TfmBuscaAjuda::buscar);
    connect(lista_, &QListWidget::itemActivated, this, &TfmBuscaAjuda::escolher);
    // A row of -1 means no current row, and disables "&Exibir" again.
    connect(lista_, &QListWidget::currentRowChanged, this, [this](int linha) { exibir_->setEnabled(linha >= 0); });
    connect(exibir_, &QPushButton::clicked, this, &TfmBuscaAjuda::escolher);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(440, 360);
}

int TfmBuscaAjuda::executar(QWidget* pai) {
    TfmBuscaAjuda dialogo(pai);
    // 0 is the answer both when the dialog was closed and when it was cancelled, so callers treat
    // 0 as no topic.
    return dialogo.exec() == QDialog::Accepted ? dialogo.topicoEscolhido() : 0;
}

void TfmBuscaAjuda::buscar() {
    // Old results are cleared first, so a new search never mixes with the previous one.
    lista_->clear();
    const auto topicos = BuscaAjuda::buscar(TfmAjuda::pasta(), palavras_->text());
    for (const BuscaAjuda::Topico& t : topicos) {
        auto* item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(t.numero).arg(t.titulo), lista_);
        item->setData(Qt::UserRole, t.numero);
    }
    if (topicos.empty()) {
        // With no topics, the status stays blank when the words were empty or only spaces, and
        // shows kNenhum otherwise. The list stays empty and the focus stays where it was.
        situacao_->setText(palavras_->text().trimmed().isEmpty() ? QString() : QString::fromUtf8(kNenhum));
        return;
    }
    // The count is the number of topics returned, for example "3 tópico(s) encontrado(s)." for
    // three.
    situacao_->setText(QStringLiteral("%1 tópico(s) encontrado(s).").arg(topicos.size()));
    // The first result becomes current, which enables "&Exibir", and the focus moves to the list
    // so the results can be browsed at once.
    lista_->setCurrentRow(0);
    lista_->setFocus();
}

void TfmBuscaAjuda::escolher() {
    const QListWidgetItem* item = lista_->currentItem();
    // Without a current item, the dialog stays open and the last stored topic is kept.
    if (!item) return;
    escolhido_ = item->data(Qt::UserRole).toInt();
    accept();
}

}  // namespace orva
