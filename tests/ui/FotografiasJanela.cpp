// Photographs of the main window in its states, for a person to look at: run
// by scripts/screenshots.sh on a virtual screen, with a store of returns of its
// own in a temporary folder; the dialogs are the program's own. Usage: FotografiasJanela <folder>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QVBoxLayout>

#include "AmbienteUi.hpp"
#include "Fotografias.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/base/TORVANavigator.hpp"
#include "ui/principal/ServicoMensagensQt.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;
using teste_ui::fotografar;
using teste_ui::fotografarModal;

namespace {

// Opens each menu-bar menu whose text equals the title exactly, mnemonic ampersand included, then
// photographs it and closes it. A title that matches nothing takes no photograph.
void fotografarMenu(TFMPrincipal& janela, const QString& titulo, const QString& nome) {
    for (QAction* acao : janela.menuBar()->actions()) {
        if (acao->text() != titulo || !acao->menu()) continue;
        janela.menuBar()->setActiveAction(acao);
        fotografar(nome);
        acao->menu()->close();
        janela.menuBar()->setActiveAction(nullptr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);

    teste_ui::AmbienteUi ambiente;
    // The Qt message service is in place before the window, so the program's own dialogs appear.
    TMsgErro::instalar(std::make_shared<ServicoMensagensQt>());
    const IdDeclaracao completa = ambiente.novaDeclaracao(true, "11144477735", "MARIA APARECIDA DOS SANTOS OLIVEIRA");
    {
        TFMPrincipal janela;
        janela.show();
        (void)QTest::qWaitForWindowExposed(&janela);
        fotografar("01-sem-declaracao");
        fotografarMenu(janela, "&Declaração", "02-menu-declaracao");

        janela.abrirDeclaracao(completa);
        fotografar("03-completa");
        fotografarMenu(janela, "&Preenchimento", "04-menu-preenchimento");
        fotografarMenu(janela, "&Fichas", "05-menu-fichas");
        fotografarMenu(janela, "Ferramen&tas", "06-menu-ferramentas");
        fotografarMenu(janela, "&Ajuda", "07-menu-ajuda");
        janela.navegarPorTitulo("Receitas e Despesas - Exterior");
        fotografar("08-rural-exterior");

        janela.abrirDeclaracao(teste_ui::identidade(false, "11144477735", "MARIA APARECIDA DOS SANTOS OLIVEIRA"));
        janela.navegarPorTitulo("Resumo da Declaração");
        fotografar("09-simplificada-resumo");

        // Each fotografarModal comes before the action that raises its dialog.
        fotografarModal("10-sobre");
        janela.acao("acSobre")->trigger();
        // Closing the window asks a question, which is photographed.
        fotografarModal("11-pergunta-sair");
        janela.close();
        fotografarModal("12-fechar-para-nova");
        // The scripted messages are cleared and the Qt service installed again before New is
        // triggered.
        ambiente.mensagens->limpar();
        TMsgErro::instalar(std::make_shared<ServicoMensagensQt>());
        janela.acao("acNova")->trigger();
    }
    TFrameGenerico::destruirTodas();

    // The navigator is placed alone in a small widget with a layout. The widget owns both through
    // their parent.
    QWidget suporte;
    auto* disposicao = new QVBoxLayout(&suporte);
    auto* navegador = new TORVANavigator(&suporte);
    disposicao->addWidget(navegador);
    suporte.resize(260, 45);
    suporte.move(20, 20);
    suporte.show();
    (void)QTest::qWaitForWindowExposed(&suporte);
    navegador->setFocus();
    fotografar("13-navegador");
    return 0;
}
