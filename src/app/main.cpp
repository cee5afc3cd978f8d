// orva2002: the desktop program. One copy per desktop; the configuration object
// records the start-up directory before anything else; the main window runs
// until it is closed.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <filesystem>

#include "core/GravacaoAtomica.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "ui/AplicacaoORVA.hpp"
#include "ui/InstanciaUnica.hpp"
#include "ui/ServicoMensagensQt.hpp"
#include "ui/TFMPrincipal.hpp"
#include "ui/TFrameGenerico.hpp"

namespace {

// For the screenshot script: with ORVA_SCREENSHOT set to a file name, the
// program photographs its screen once the main window has settled, writes the
// picture there as PNG and ends.
void agendarFotografia(orva::TFMPrincipal& janela) {
    const QString destino = qEnvironmentVariable("ORVA_SCREENSHOT");
    if (destino.isEmpty()) return;
    QTimer::singleShot(1500, &janela, [&janela, destino] {
        QScreen* tela = janela.screen();
        const QPixmap foto = tela ? tela->grabWindow(0) : janela.grab();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        foto.save(&buffer, "PNG");
        orva::GravacaoAtomica::gravar(destino.toStdString(), std::string(bytes.constData(), bytes.size()));
        QCoreApplication::exit(0);
    });
}

}  // namespace

int main(int argc, char** argv) {
    orva::TIni::iniciar(std::filesystem::current_path().string());

    orva::InstanciaUnica instancia;
    // A second copy ends at once: no window, no message, nothing sent.
    if (!instancia.primeiraCopia()) return 0;

    orva::AplicacaoORVA aplicacao(argc, argv);
    instancia.escutar();
    aplicacao.prepararAplicacao();
    orva::TMsgErro::instalar(std::make_shared<orva::ServicoMensagensQt>());

    int codigo = 0;
    try {
        orva::TFMPrincipal janela;
        QObject::connect(&instancia, &orva::InstanciaUnica::ativacaoPedida, &janela,
                         [&janela] { janela.ativarJanela(); });
        janela.show();
        agendarFotografia(janela);
        codigo = aplicacao.exec();
    } catch (const std::exception& e) {
        // The returns could not be reached at all (the data folder or the
        // store is unusable): the user is told why the program does not start.
        orva::TMsgErro::mostrarErro("%s", std::string(e.what()));
        codigo = 1;
    }
    orva::TFrameGenerico::destruirTodas();
    orva::FabricaORVA::liberar();
    return codigo;
}
