#include "ui/principal/ServicoMensagensQt.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/principal/CursorTemporario.hpp"

namespace orva {

namespace {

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
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Closing the box or pressing Esc answers as the button that gives up.
BotaoMsg botaoDeEscape(const std::vector<BotaoMsg>& botoes) {
    for (const BotaoMsg b : {BotaoMsg::Cancelar, BotaoMsg::Nao, BotaoMsg::Ok}) {
        if (std::find(botoes.begin(), botoes.end(), b) != botoes.end()) return b;
    }
    return botoes.back();
}

}  // namespace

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
            return pedido.textoPrimeiroBotao.empty() ? "&Sim" : pedido.textoPrimeiroBotao;
        case BotaoMsg::Nao:
            return "&Não";
        case BotaoMsg::Ajuda:
            break;
    }
    return "&Ajuda";
}

BotaoMsg ServicoMensagensQt::mostrar(const PedidoDialogo& pedido) {
    // A message is answered with the plain arrow, even in the middle of some work.
    const CursorTemporario cursor(Qt::ArrowCursor);
    const std::vector<BotaoMsg> botoes = pedido.botoes.empty() ? std::vector{BotaoMsg::Ok} : pedido.botoes;

    QMessageBox caixa(QApplication::activeWindow());
    caixa.setIcon(iconeDoTipo(pedido.tipo));
    caixa.setWindowTitle(QString::fromStdString(pedido.titulo.empty() ? tituloDoTipo(pedido.tipo) : pedido.titulo));
    caixa.setText(quebrasDeLinha(pedido.texto));
    caixa.setTextFormat(Qt::PlainText);
    caixa.setWindowFlag(Qt::WindowStaysOnTopHint);
    caixa.setWindowModality(Qt::ApplicationModal);

    // One role for all keeps the buttons in the caller's order.
    std::vector<std::pair<QPushButton*, BotaoMsg>> mapa;
    const BotaoMsg escape = botaoDeEscape(botoes);
    for (const BotaoMsg b : botoes) {
        QPushButton* botao = caixa.addButton(QString::fromStdString(textoBotao(b, pedido)), QMessageBox::ActionRole);
        mapa.emplace_back(botao, b);
        if (b == escape) caixa.setEscapeButton(botao);
    }
    QPushButton* inicial = mapa.front().first;
    if (pedido.focoNoSegundoBotao && mapa.size() > 1) inicial = mapa[1].first;
    caixa.setDefaultButton(inicial);

    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        caixa.adjustSize();
        const QRect area = tela->availableGeometry();
        caixa.move(area.center() - QPoint(caixa.width() / 2, caixa.height() / 2));
    }
    caixa.exec();

    const QAbstractButton* clicado = caixa.clickedButton();
    for (const auto& [botao, valor] : mapa) {
        if (botao == clicado) return valor;
    }
    return escape;
}

}  // namespace orva
