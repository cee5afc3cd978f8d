/*
 * Shows a PedidoDialogo as one application-modal dialog and returns the BotaoMsg of the button
 * chosen. Plain requests go through a QMessageBox; a request with a table gets a QDialog built
 * here with the same icon, caption, button texts, default button and help link. Both paths take
 * the buttons from criarBotoes in the caller's order and pick the default with botaoInicial. Both
 * answer with the escape button from botaoDeEscape when the dialog ends without one of them.
 */
#include "ui/principal/ServicoMensagensQt.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "ui/base/CursorTemporario.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

namespace {

// Error, warning and confirmation get their standard icon; information and any other value get the
// information icon.
QMessageBox::Icon iconeDoTipo(TipoMensagem tipo) {
    switch (tipo) {
        case TipoMensagem::Erro:
            return QMessageBox::Critical;
        case TipoMensagem::Aviso:
            return QMessageBox::Warning;
        case TipoMensagem::Confirmacao:
            return QMessageBox::Question;
        case TipoMensagem::Informacao:
            break;
    }
    return QMessageBox::Information;
}

// The messages break their lines with "\r" alone or "\r\n".
QString quebrasDeLinha(const std::string& texto) {
    QString s = QString::fromStdString(texto);
    // The pair is replaced first, so "\r\n" becomes one break and not two; "a\r\nb\rc" gives three
    // lines.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Closing the box or pressing Esc answers as the button that gives up.
BotaoMsg botaoDeEscape(const std::vector<BotaoMsg>& botoes) {
    // Looked for in that order: [Sim, Nao] gives Nao, and [Sim, Ajuda] gives Ajuda, the last.
    // Needs a non-empty list, which mostrar ensures.
    for (const BotaoMsg b : {BotaoMsg::Cancelar, BotaoMsg::Nao, BotaoMsg::Ok}) {
        if (std::find(botoes.begin(), botoes.end(), b) != botoes.end()) return b;
    }
    return botoes.back();
}

}  // namespace

// Any kind not listed falls to "Informação".
const char* ServicoMensagensQt::tituloDoTipo(TipoMensagem tipo) {
    switch (tipo) {
        case TipoMensagem::Erro:
            return "Erro";
        case TipoMensagem::Aviso:
            return "Aviso";
        case TipoMensagem::Confirmacao:
            return "Confirmação";
        case TipoMensagem::Informacao:
            break;
    }
    return "Informação";
}

std::string ServicoMensagensQt::textoBotao(BotaoMsg botao, const PedidoDialogo& pedido) {
    switch (botao) {
        case BotaoMsg::Ok:
            return "Ok";
        case BotaoMsg::Cancelar:
            return pedido.textoSegundoBotao.empty() ? "Cancelar" : pedido.textoSegundoBotao;
        case BotaoMsg::Sim:
            // An empty caller text keeps the default, and "&" marks the letter used as the
            // button's keyboard accelerator.
            return pedido.textoPrimeiroBotao.empty() ? "&Sim" : pedido.textoPrimeiroBotao;
        case BotaoMsg::Nao:
            return "&Não";
        case BotaoMsg::Ajuda:
            break;
    }
    return "&Ajuda";
}

namespace {

using Botoes = std::vector<std::pair<QPushButton*, BotaoMsg>>;

// The request's buttons in its order, each made by `criar`.
Botoes criarBotoes(const PedidoDialogo& pedido, const std::vector<BotaoMsg>& botoes,
                   const std::function<QPushButton*(const QString&)>& criar) {
    Botoes mapa;
    for (const BotaoMsg b : botoes) mapa.emplace_back(criar(QString::fromStdString(ServicoMensagensQt::textoBotao(b, pedido))), b);
    return mapa;
}

QPushButton* botaoInicial(const PedidoDialogo& pedido, const Botoes& mapa) {
    // The second button only when asked for and present; a one-button request falls back to the
    // first. mapa must not be empty.
    return pedido.focoNoSegundoBotao && mapa.size() > 1 ? mapa[1].first : mapa.front().first;
}

void centralizar(QWidget& janela) {
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        // The size is settled first, so half the width and height put the window's middle on the
        // available area's centre; with no primary screen the window is not moved.
        janela.adjustSize();
        const QRect area = tela->availableGeometry();
        janela.move(area.center() - QPoint(janela.width() / 2, janela.height() / 2));
    }
}

QLabel* textoSimples(const std::string& texto, QWidget* pai) {
    auto* rotulo = new QLabel(quebrasDeLinha(texto), pai);
    // Plain text, so the message is never read as rich text, and wrapped to the dialog's width.
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setWordWrap(true);
    return rotulo;
}

// The figures in a grid under the table's title: the captions on the left,
// the column headings bold, every figure right-aligned in its column.
QGroupBox* quadroDaTabela(const TabelaDialogo& tabela, QWidget* pai) {
    auto* quadro = new QGroupBox(QString::fromStdString(tabela.titulo), pai);
    quadro->setObjectName(QStringLiteral("gbTabela"));
    auto* grade = new QGridLayout(quadro);
    grade->setHorizontalSpacing(24);
    for (std::size_t l = 0; l < tabela.linhas.size(); ++l) {
        for (std::size_t c = 0; c < tabela.linhas[l].size(); ++c) {
            auto* celula = new QLabel(QString::fromStdString(tabela.linhas[l][c]), quadro);
            // Each cell is named by row and column, such as lbCelula2_1 for row 2, column 1.
            celula->setObjectName(QStringLiteral("lbCelula%1_%2").arg(l).arg(c));
            if (l == 0) {
                QFont negrito = celula->font();
                negrito.setBold(true);
                celula->setFont(negrito);
            }
            celula->setAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            grade->addWidget(celula, static_cast<int>(l), static_cast<int>(c));
        }
    }
    return quadro;
}

// A dialog with a table: its texts and the figures in columns, the request's buttons.
BotaoMsg mostrarComTabela(const PedidoDialogo& pedido, const std::vector<BotaoMsg>& botoes, BotaoMsg escape) {
    QDialog janela(QApplication::activeWindow());
    janela.setWindowTitle(QString::fromStdString(pedido.titulo.empty() ? ServicoMensagensQt::tituloDoTipo(pedido.tipo)
                                                                        : pedido.titulo));
    janela.setWindowFlag(Qt::WindowStaysOnTopHint);
    janela.setWindowModality(Qt::ApplicationModal);
    auto* icone = new QLabel(&janela);
    const int lado = janela.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    // The standard icon scaled to the style's message-box icon size, matching what QMessageBox
    // shows.
    icone->setPixmap(QMessageBox::standardIcon(iconeDoTipo(pedido.tipo)).scaled(lado, lado));
    auto* textos = new QVBoxLayout;
    textos->addWidget(textoSimples(pedido.tabela->antes, &janela));
    textos->addWidget(quadroDaTabela(*pedido.tabela, &janela));
    textos->addWidget(textoSimples(pedido.tabela->depois, &janela));
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(icone, 0, Qt::AlignTop);
    corpo->addLayout(textos, 1);
    auto* caixaBotoes = new QDialogButtonBox(&janela);
    // Starts as the escape answer, so closing the window or pressing Esc, which rejects the dialog
    // without a click, returns it.
    BotaoMsg resposta = escape;
    const Botoes mapa = criarBotoes(pedido, botoes, [&](const QString& texto) {
        QPushButton* botao = caixaBotoes->addButton(texto, QDialogButtonBox::ActionRole);
        QObject::connect(botao, &QPushButton::clicked, &janela, &QDialog::accept);
        return botao;
    });
    for (const auto& [botao, valor] : mapa)
        QObject::connect(botao, &QPushButton::clicked, &janela, [&resposta, valor = valor] { resposta = valor; });
    botaoInicial(pedido, mapa)->setDefault(true);
    auto* disposicao = new QVBoxLayout(&janela);
    disposicao->addLayout(corpo);
    disposicao->addWidget(caixaBotoes);
    // A zero help context means no help link.
    if (pedido.contextoAjuda != 0) TfmAjuda::ligar(janela, pedido.contextoAjuda);
    janela.setMinimumWidth(460);
    centralizar(janela);
    janela.exec();
    return resposta;
}

}  // namespace

BotaoMsg ServicoMensagensQt::mostrar(const PedidoDialogo& pedido) {
    // A message is answered with the plain arrow, even in the middle of some work.
    const CursorTemporario cursor(Qt::ArrowCursor);
    // A request with no buttons gets a single Ok.
    const std::vector<BotaoMsg> botoes = pedido.botoes.empty() ? std::vector{BotaoMsg::Ok} : pedido.botoes;
    const BotaoMsg escape = botaoDeEscape(botoes);
    // A request with a table takes the QDialog path instead of the message box.
    if (pedido.tabela) return mostrarComTabela(pedido, botoes, escape);

    QMessageBox caixa(QApplication::activeWindow());
    caixa.setIcon(iconeDoTipo(pedido.tipo));
    caixa.setWindowTitle(QString::fromStdString(pedido.titulo.empty() ? tituloDoTipo(pedido.tipo) : pedido.titulo));
    caixa.setText(quebrasDeLinha(pedido.texto));
    caixa.setTextFormat(Qt::PlainText);
    caixa.setWindowFlag(Qt::WindowStaysOnTopHint);
    caixa.setWindowModality(Qt::ApplicationModal);
    if (pedido.contextoAjuda != 0) TfmAjuda::ligar(caixa, pedido.contextoAjuda);

    // One role for all keeps the buttons in the caller's order.
    const Botoes mapa = criarBotoes(pedido, botoes, [&caixa](const QString& texto) {
        return caixa.addButton(texto, QMessageBox::ActionRole);
    });
    for (const auto& [botao, valor] : mapa)
        if (valor == escape) caixa.setEscapeButton(botao);
    caixa.setDefaultButton(botaoInicial(pedido, mapa));
    centralizar(caixa);
    caixa.exec();

    // When no button of mapa matches the clicked one, the escape answer is returned.
    const QAbstractButton* clicado = caixa.clickedButton();
    for (const auto& [botao, valor] : mapa) {
        if (botao == clicado) return valor;
    }
    return escape;
}

}  // namespace orva
