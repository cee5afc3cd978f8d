// The desktop message dialogs: caption, kind, buttons in the caller's order with
// their Portuguese texts, the button that starts with the focus, the "\r" line
// breaks, and the answer of each button.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "AmbienteUi.hpp"
#include "ui/principal/ServicoMensagensQt.hpp"

using namespace orva;

// Registers both types with Qt's meta-type system, which QTest::addColumn and QFETCH need in order
// to carry them as row data.
Q_DECLARE_METATYPE(orva::PedidoDialogo)
Q_DECLARE_METATYPE(orva::BotaoMsg)

namespace {

// Builds a request whose text always joins two lines with "\r", so every row also checks how that
// break is shown. The focus flag and the two custom button texts default to off and empty.
PedidoDialogo pedido(TipoMensagem tipo, std::string titulo, std::vector<BotaoMsg> botoes, bool focoSegundo = false,
                     std::string primeiro = {}, std::string segundo = {}) {
    PedidoDialogo p;
    p.tipo = tipo;
    p.titulo = std::move(titulo);
    p.texto = "Primeira linha\rSegunda linha";
    p.botoes = std::move(botoes);
    p.focoNoSegundoBotao = focoSegundo;
    p.textoPrimeiroBotao = std::move(primeiro);
    p.textoSegundoBotao = std::move(segundo);
    return p;
}

// Holds what the open dialog displayed. It is filled inside the modal callback before a button is
// clicked, and compared only after mostrar returns.
struct Visto {
    QString titulo;
    QString texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;  // left to right
    QString padrao;
};

}  // namespace

class TesteServicoMensagensQt : public QObject {
    Q_OBJECT
private slots:
    void dialogo_data();
    void dialogo();
    void escapeDesiste();
};

// In each row, clicar is an index into the buttons sorted left to right, and resposta is the
// BotaoMsg that mostrar must return for that click.
void TesteServicoMensagensQt::dialogo_data() {
    QTest::addColumn<PedidoDialogo>("pedido");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("icone");
    QTest::addColumn<QStringList>("botoes");
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<int>("clicar");
    QTest::addColumn<BotaoMsg>("resposta");

    using B = BotaoMsg;
    using T = TipoMensagem;
    QTest::newRow("erro") << pedido(T::Erro, "Erro", {B::Ok}) << "Erro" << int(QMessageBox::Critical)
                          << QStringList{"Ok"} << "Ok" << 0 << B::Ok;
    QTest::newRow("aviso") << pedido(T::Aviso, "Aviso", {B::Ok}) << "Aviso" << int(QMessageBox::Warning)
                           << QStringList{"Ok"} << "Ok" << 0 << B::Ok;
    QTest::newRow("atenção") << pedido(T::Aviso, "Atenção", {B::Ok}) << "Atenção" << int(QMessageBox::Warning)
                             << QStringList{"Ok"} << "Ok" << 0 << B::Ok;
    // An empty titulo still yields the caption "Informação" for an information dialog.
    QTest::newRow("informação sem título") << pedido(T::Informacao, "", {B::Ok}) << "Informação"
                                           << int(QMessageBox::Information) << QStringList{"Ok"} << "Ok" << 0 << B::Ok;
    QTest::newRow("pergunta, não") << pedido(T::Confirmacao, "Confirmação", {B::Sim, B::Nao}) << "Confirmação"
                                   << int(QMessageBox::Question) << QStringList{"&Sim", "&Não"} << "&Sim" << 1
                                   << B::Nao;
    QTest::newRow("prosseguir") << pedido(T::Informacao, "Informação", {B::Ok, B::Cancelar}) << "Informação"
                                << int(QMessageBox::Information) << QStringList{"Ok", "Cancelar"} << "Ok" << 0
                                << B::Ok;
    // Setting focoNoSegundoBotao moves the default to "&Não". Clicking index 0 still answers Sim,
    // so focus does not change which answer a button gives.
    QTest::newRow("foco no segundo") << pedido(T::Confirmacao, "Confirmação", {B::Sim, B::Nao}, true)
                                     << "Confirmação" << int(QMessageBox::Question) << QStringList{"&Sim", "&Não"}
                                     << "&Não" << 0 << B::Sim;
    // Custom texts replace both labels, but the answer follows the button's kind: clicking index
    // 1, "&Voltar", returns Cancelar.
    QTest::newRow("botões próprios") << pedido(T::Informacao, "Informação", {B::Sim, B::Cancelar}, false,
                                               "&Continuar a gravação", "&Voltar")
                                     << "Informação" << int(QMessageBox::Information)
                                     << QStringList{"&Continuar a gravação", "&Voltar"} << "&Continuar a gravação" << 1
                                     << B::Cancelar;
    // With three buttons, Ajuda sits rightmost at index 2 and is returned as its own answer.
    QTest::newRow("com ajuda") << pedido(T::Confirmacao, "Importação", {B::Sim, B::Nao, B::Ajuda}) << "Importação"
                               << int(QMessageBox::Question) << QStringList{"&Sim", "&Não", "&Ajuda"} << "&Sim" << 2
                               << B::Ajuda;
}

void TesteServicoMensagensQt::dialogo() {
    QFETCH(PedidoDialogo, pedido);
    QFETCH(QString, titulo);
    QFETCH(int, icone);
    QFETCH(QStringList, botoes);
    QFETCH(QString, padrao);
    QFETCH(int, clicar);
    QFETCH(BotaoMsg, resposta);

    Visto visto;
    // The callback is set up before mostrar is called. It receives the dialog as a plain QWidget,
    // records what it shows, then clicks one button.
    teste_ui::quandoModal([&visto, clicar](QWidget& modal) {
        // A reference dynamic_cast throws std::bad_cast if the modal is not a QMessageBox, so the
        // row fails instead of reading the wrong widget.
        auto& caixa = dynamic_cast<QMessageBox&>(modal);
        visto.titulo = caixa.windowTitle();
        visto.texto = caixa.text();
        visto.icone = caixa.icon();
        auto lista = caixa.buttons();
        // buttons() gives no on-screen order, so each button is sorted by its x position mapped
        // into the box. This makes "left to right" the order the user actually sees.
        std::sort(lista.begin(), lista.end(),
                  [&caixa](QAbstractButton* a, QAbstractButton* b) { return a->mapTo(&caixa, QPoint()).x() < b->mapTo(&caixa, QPoint()).x(); });
        for (QAbstractButton* b : lista) visto.botoes << b->text();
        // When the box has no default button, padrao stays empty and the comparison fails against
        // the expected text.
        if (caixa.defaultButton()) visto.padrao = caixa.defaultButton()->text();
        lista[clicar]->click();
    });
    ServicoMensagensQt servico;
    const BotaoMsg respondido = servico.mostrar(pedido);

    QCOMPARE(visto.titulo, titulo);
    QCOMPARE(int(visto.icone), icone);
    QCOMPARE(visto.botoes, botoes);
    QCOMPARE(visto.padrao, padrao);
    // The request's "\r" must reach the box as "\n".
    QCOMPARE(visto.texto, QStringLiteral("Primeira linha\nSegunda linha"));
    QCOMPARE(respondido, resposta);
}

void TesteServicoMensagensQt::escapeDesiste() {
    // Esc on a question answers as the button that gives up.
    teste_ui::quandoModal([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); });
    ServicoMensagensQt servico;
    QCOMPARE(servico.mostrar(pedido(TipoMensagem::Confirmacao, "Confirmação", {BotaoMsg::Sim, BotaoMsg::Nao})),
             BotaoMsg::Nao);
    // The same servico answers a second request. Esc on an Ok/Cancelar pair must yield Cancelar,
    // just as it yields Nao on Sim/Nao.
    teste_ui::quandoModal([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); });
    QCOMPARE(servico.mostrar(pedido(TipoMensagem::Informacao, "Informação", {BotaoMsg::Ok, BotaoMsg::Cancelar})),
             BotaoMsg::Cancelar);
}

// QTEST_MAIN creates the application object, which the dialogs need before any widget can be
// shown.
QTEST_MAIN(TesteServicoMensagensQt)
#include "TesteServicoMensagensQt.moc"
