// Photographs of the dialogs behind the main window's commands, for a person to
// look at: run by scripts/screenshots.sh on a virtual screen, over a store of
// returns of its own. Usage: FotografiasDialogos <folder>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include "AmbienteUi.hpp"
#include "DeclaracaoPreenchidaTXT.hpp"
#include "Fotografias.hpp"
#include "core/Formatador.hpp"
#include "files/GeradorTXT.hpp"
#include "files/RecuperarCopia.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/dialogos/TFmNaoExisteVolpex.hpp"
#include "ui/dialogos/TOpenDialogORVA.hpp"
#include "ui/dialogos/TfmAbrirDeclaracao.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmAvisoTeste.hpp"
#include "ui/dialogos/TfmExcluirDeclaracao.hpp"
#include "ui/dialogos/TfmGravarCopia.hpp"
#include "ui/dialogos/TfmGravarDeclaracao.hpp"
#include "ui/dialogos/TfmNovaDeclaracao.hpp"
#include "ui/dialogos/TfmTutorial.hpp"
#include "ui/dialogos/TfrImpostoPagar.hpp"
#include "ui/dialogos/TfrImpostoRestituir.hpp"
#include "ui/dialogos/TfrListaIdDeclaracoes.hpp"
#include "ui/dialogos/TfrMsgGateway.hpp"
#include "ui/dialogos/TfrOpcaoDeclaracao.hpp"
#include "ui/dialogos/TfrTransmitirDeclaracao.hpp"
#include "ui/principal/ServicoMensagensQt.hpp"

using namespace orva;
using teste_ui::fotografar;

namespace {

// Shows the window centred on the screen, photographs it and closes it.
void fotografarJanela(QWidget& janela, const QString& nome) {
    // The size is settled before the centre is worked out, so the offset uses the final size. For
    // example, a 400x300 dialog on an available area of 1024x768 at the origin has its corner
    // moved to (512-200, 384-150) = (312, 234).
    janela.adjustSize();
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    janela.move(tela.center() - QPoint(janela.width() / 2, janela.height() / 2));
    janela.show();
    (void)QTest::qWaitForWindowExposed(&janela);
    fotografar(nome);
    // Each dialog is closed after its photograph so that the next one is shown alone.
    janela.close();
}

// Selects the first `quantas` top-level rows and stops early on a shorter list. With 2 on a
// one-row list only row 0 is selected, and an empty list selects nothing. Rows already selected
// stay selected.
void selecionarPrimeira(TfrListaIdDeclaracoes& lista, int quantas = 1) {
    for (int i = 0; i < quantas && i < lista.lista()->topLevelItemCount(); ++i)
        lista.lista()->topLevelItem(i)->setSelected(true);
}

}  // namespace

int main(int argc, char** argv) {
    // The session is built first and lives until main returns, around every window below.
    const teste_ui::SessaoFotografias sessao(argc, argv);
    // The help folder is set before any help window opens; the help window is shown below.
    TfmAjuda::setPasta(QStringLiteral(ORVA_DATA_DIR "/ajuda"));

    teste_ui::AmbienteUi ambiente;
    // The tables folder is overridden after the environment exists and before any return is
    // created in it.
    TIni::instancia().sobreporDirTabelas(ORVA_DATA_DIR "/TabelasBase/");
    ambiente.novaDeclaracao(false, "52998224725", "ANA LIMA DE OLIVEIRA");
    ambiente.novaDeclaracao(true, "39053344705", "BEATRIZ COSTA E SILVA");
    // The third return is flagged as generated. The flag is then written through the returns
    // façade, so the lists below hold one return in that state.
    IdDeclaracao gravada = ambiente.novaDeclaracao(true, "11144477735", "CARLOS EDUARDO DE SOUZA PINTO");
    gravada.setGerada(true);
    FabricaORVA::fachada().declaracoes().recuperarDeclaracao(gravada);
    FabricaORVA::fachada().declaracoes().salvarDeclaracao(gravada);
    // A fully filled return backs the quotas, refund and delivery dialogs. Its names pass through
    // Formatador::normalizarNome.
    auto preenchida = teste::novaDeclaracao(FabricaORVA::fachada(), "12345678909", "JOSE DA CONCEICAO AVILA", true);
    teste::preencherDeclaracao(FabricaORVA::fachada(), *preenchida, {.texto = Formatador::normalizarNome});
    FabricaORVA::fachada().declaracoes().reiniciar();
    TMsgErro::instalar(std::make_shared<ServicoMensagensQt>());

    {
        TfmAvisoTeste boasVindas({}, {});
        fotografarJanela(boasVindas, QStringLiteral("20-boas-vindas"));
    }
    {
        QWidget principal;
        principal.setGeometry(40, 40, 900, 650);
        principal.show();
        // A plain widget, shown at a fixed geometry, serves as the tutorial's parent. Only the
        // tutorial is closed; the widget goes at the end of the block.
        TfmTutorial& tutorial = TfmTutorial::mostrar(&principal);
        (void)QTest::qWaitForWindowExposed(&tutorial);
        fotografar(QStringLiteral("21-tutorial"));
        tutorial.close();
    }
    {
        // The number is passed to the help window as it stands. The call returns the shown window,
        // which is awaited, photographed and closed.
        TfmAjuda& ajuda = TfmAjuda::mostrar(15516);
        (void)QTest::qWaitForWindowExposed(&ajuda);
        fotografar(QStringLiteral("22-ajuda-gravacao"));
        ajuda.close();
    }
    // The handler must be armed before executar, because executar does not return while its modal
    // is open. Inside the handler, the next handler is armed before the question closes. Otherwise
    // the new-return dialog that follows would open with nothing to close it.
    teste_ui::quandoModal([](QWidget& modal) {
        fotografar(QStringLiteral("23-pergunta-importacao"));
        // Closing the question answers "no": the new-return dialog follows, closed unseen.
        teste_ui::quandoModal([](QWidget& nova) { nova.close(); });
        modal.close();
    });
    TfmNovaDeclaracao::executar(nullptr, {});
    {
        // A separate new-return dialog, filled in by hand, is the one photographed.
        TfmNovaDeclaracao nova;
        nova.campoCpf()->setText(QStringLiteral("98765432100"));
        nova.campoNome()->setText(QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA"));
        fotografarJanela(nova, QStringLiteral("24-nova-declaracao"));
    }
    {
        TfrOpcaoDeclaracao opcao;
        fotografarJanela(opcao, QStringLiteral("25-opcao-modelo"));
    }
    {
        TfmAbrirDeclaracao abrir;
        selecionarPrimeira(*abrir.lista());
        fotografarJanela(abrir, QStringLiteral("26-abrir"));
    }
    {
        TfmExcluirDeclaracao excluir;
        // Two rows are selected, so the photograph shows a selection of more than one return.
        selecionarPrimeira(*excluir.lista(), 2);
        fotografarJanela(excluir, QStringLiteral("27-excluir"));
    }
    {
        TfmGravarDeclaracao gravar({}, {{QStringLiteral("Pasta do programa (/home/maria/ORVA2004/GRAVADAS)"), "", false},
                                        {QStringLiteral("Unidade removível /media/maria/PENDRIVE"), "", true}});
        selecionarPrimeira(*gravar.lista());
        fotografarJanela(gravar, QStringLiteral("28-gravar"));
    }
    {
        // The quotas dialog is built over the filled return.
        TfrImpostoPagar quotas(*preenchida);
        fotografarJanela(quotas, QStringLiteral("29-quotas"));
    }
    {
        // An account as wide as the delivery file takes it.
        InformacoesBancarias& conta =
            FabricaORVA::fachada().declaracoes().recuperarDeclaracao(*preenchida).informacoesBancarias();
        // The account is copied before it is widened and put back after the photograph. The
        // delivery file written further down is generated from the same return after that.
        const InformacoesBancarias antes = conta;
        conta.setCodigoAgencia("12345");
        conta.setContaCorrente("1234567890123");
        conta.setDvContaCorrente("12");
        TfrImpostoRestituir restituicao(*preenchida);
        fotografarJanela(restituicao, QStringLiteral("30-restituicao"));
        conta = antes;
    }
    {
        TFmNaoExisteVolpex aviso;
        fotografarJanela(aviso, QStringLiteral("31-sem-volpexa"));
    }
    {
        // The filled return's delivery file in the program's "GRAVADAS", listed and selected.
        const std::string gravadas = TIni::instancia().dirAplicacao() + "GRAVADAS";
        // The folder is created before the file is written into it. gravarEntrega returns the
        // file's path, which both gateway dialogs receive.
        QDir().mkpath(QString::fromStdString(gravadas));
        const std::string arquivo = GeradorTXT(FabricaORVA::fachada()).gravarEntrega(*preenchida, gravadas);
        TfrTransmitirDeclaracao transmitir({{QStringLiteral("Pasta do programa (/home/maria/ORVA2004/GRAVADAS)"),
                                             TIni::instancia().dirAplicacao()},
                                            {QStringLiteral("Outra pasta..."), std::string()}},
                                           {});
        // The first unit, the program folder, is chosen, so the list shows the file just written.
        transmitir.escolherUnidade(0);
        fotografarJanela(transmitir, QStringLiteral("32-transmitir"));
        TfrMsgGateway gateway(GatewayAdaptor::Oferta::Agendamento, arquivo);
        fotografarJanela(gateway, QStringLiteral("33-gateway"));
        // The same file is shown under the second offer.
        TfrMsgGateway pagina(GatewayAdaptor::Oferta::PaginaNrx, arquivo);
        fotografarJanela(pagina, QStringLiteral("34-gateway-pagina"));
    }
    {
        TfmGravarCopia copia;
        selecionarPrimeira(*copia.lista(), 2);
        fotografarJanela(copia, QStringLiteral("35-copia-lista"));
        // The copy dialog moves to its second step, and the pasta is set to the temporary folder.
        // The same window is then shown and photographed again.
        copia.avancar();
        copia.escolherPasta(QDir::tempPath());
        fotografarJanela(copia, QStringLiteral("36-copia-pastas"));
    }
    {
        // The program's open-file dialog, as restoring a backup copy shows it.
        TOpenDialogORVA abrir(nullptr, QString::fromUtf8(RecuperarCopia::kTitulo),
                              QString::fromUtf8(RecuperarCopia::kFiltroNome),
                              QString::fromStdString(RecuperarCopia::filtro()),
                              QString::fromUtf8(RecuperarCopia::kBotao), RecuperarCopia::kContextoAjuda,
                              QDir::tempPath());
        fotografarJanela(abrir, QStringLiteral("37-abrir-arquivo"));
    }
    // Every frame is destroyed before main returns.
    TFrameGenerico::destruirTodas();
    return 0;
}
