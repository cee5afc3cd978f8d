/*
 * Builds the notice shown when the transmission program is missing. It has fixed plain texts, a
 * middle row where a clickable address sits between two pieces of text, and an OK button. executar
 * shows it modally and returns when it closes. link() exposes the address label.
 */
#include "ui/dialogos/TFmNaoExisteVolpex.hpp"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "files/CodigoGateway.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

namespace {

// Plain text, so no piece is ever read as HTML.
QLabel* texto(const QString& conteudo, QWidget* pai) {
    auto* rotulo = new QLabel(conteudo, pai);
    rotulo->setTextFormat(Qt::PlainText);
    return rotulo;
}

}  // namespace

TFmNaoExisteVolpex::TFmNaoExisteVolpex(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TFmNaoExisteVolpex"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    TfmAjuda::ligar(*this, kTopicoAjuda);

    // The page comes with its own size, so it is converted by data and length rather than by a
    // terminating zero.
    const QString pagina = QString::fromUtf8(CodigoGateway::kPaginaNrx.data(),
                                             static_cast<int>(CodigoGateway::kPaginaNrx.size()));
    // The same address is both the target and the visible text, escaped because the label is rich
    // text.
    link_ = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(pagina.toHtmlEscaped()), this);
    link_->setObjectName(QStringLiteral("lbLink"));
    link_->setTextFormat(Qt::RichText);
    // Keyboard access lets the link be reached with Tab and opened with Enter.
    link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link_->setAccessibleName(pagina);
    // The address is the program's own, never a text read from a file.
    connect(link_, &QLabel::linkActivated, this, [](const QString& endereco) { QDesktopServices::openUrl(QUrl(endereco)); });

    // The pieces of the middle line side by side, under the first text.
    auto* linhaDoLink = new QHBoxLayout;
    // No spacing, so the three pieces read as one sentence. The stretch keeps them packed at the
    // left, and the double blanks belong to the texts.
    linhaDoLink->setSpacing(0);
    linhaDoLink->addWidget(texto(QStringLiteral("Acesse  o  endereço "), this));
    linhaDoLink->addWidget(link_);
    linhaDoLink->addWidget(texto(QStringLiteral(", faça  a"), this));
    linhaDoLink->addStretch(1);

    auto* botoes = new QDialogButtonBox(this);
    QPushButton* ok = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    // Only OK is connected. Escape still closes the dialog through QDialog's own reject.
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(texto(QStringLiteral("A transmissão da declaração via internet é feita com a utilização do "
                                               "programa Volpexa, não encontrado neste computador."),
                                this));
    disposicao->addLayout(linhaDoLink);
    disposicao->addWidget(texto(QStringLiteral("cópia do programa (download) e instale-o em seu computador."), this));
    disposicao->addSpacing(12);
    // The line break and the hyphenation are fixed in the text itself.
    disposicao->addWidget(texto(QStringLiteral("Ao enviar a declaração, o Recibo de Entrega será automati-\n"
                                               "camente gravado no disquete ou no disco rígido."),
                                this));
    disposicao->addSpacing(12);
    disposicao->addWidget(texto(QStringLiteral("Recomenda-se a impressão do Recibo, usando a opção \"Imprimir\" do "
                                               "menu Declaração."),
                                this));
    disposicao->addWidget(botoes);
}

void TFmNaoExisteVolpex::executar(QWidget* pai) {
    // A modal dialog on the stack, destroyed on return. Its result is ignored.
    TFmNaoExisteVolpex aviso(pai);
    aviso.exec();
}

}  // namespace orva
