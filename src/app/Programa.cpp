// orva2002: the desktop program. One copy per desktop; the configuration object
// records the start-up directory before anything else; the main window runs
// until it is closed.
#include "app/Programa.hpp"

#include <QDir>
#include <cstdio>
#include <filesystem>

#include "core/MemoriaProcesso.hpp"
#include "core/PastaPrivada.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/principal/DialogosPrincipalQt.hpp"
#include "ui/principal/InstanciaUnica.hpp"
#include "ui/principal/ServicoMensagensQt.hpp"
#include "ui/principal/SessaoGrafica.hpp"
#include "ui/principal/TFMPrincipal.hpp"

namespace orva {

int executarOrva2002(int argc, char** argv, const InicioPrograma& inicio) {
    MemoriaProcesso::ajustar();
    if (!SessaoGrafica::disponivel(argc, argv)) {
        std::fprintf(stderr, "%s\n", SessaoGrafica::kSemSessao);
        return 1;
    }
    TIni::iniciar(std::filesystem::current_path().string());

    InstanciaUnica instancia;
    // A second copy ends at once: no window, no message, nothing sent.
    if (!instancia.primeiraCopia()) return 0;

    AplicacaoORVA aplicacao(argc, argv);
    instancia.escutar();
    aplicacao.prepararAplicacao();
    // The reference tables delivered beside the program serve when the
    // start-up folder has none of its own.
    if (!std::filesystem::exists(TIni::instancia().dirTabelas())) {
        TIni::instancia().sobreporDirTabelas(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TabelasBase")).toStdString());
    }
    TMsgErro::instalar(std::make_shared<ServicoMensagensQt>());
    PastaPrivada::protegerPastasDoPrograma(true);

    int codigo = 0;
    try {
        TFMPrincipal janela(std::make_unique<DialogosPrincipalQt>(inicio.comPlateia));
        QObject::connect(&instancia, &InstanciaUnica::ativacaoPedida, &janela, [&janela] { janela.ativarJanela(); });
        janela.show();
        std::unique_ptr<QObject> acrescimo;
        if (inicio.aoMostrar) acrescimo = inicio.aoMostrar(janela);
        codigo = aplicacao.exec();
    } catch (const std::exception& e) {
        // The returns could not be reached at all (the data folder or the
        // store is unusable): the user is told why the program does not start.
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        codigo = 1;
    }
    TFrameGenerico::destruirTodas();
    FabricaORVA::liberar();
    return codigo;
}

}  // namespace orva
