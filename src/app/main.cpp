// orva2002: the desktop program. One copy per desktop; the configuration object
// records the start-up directory before anything else; the main window runs
// until it is closed.
#include <QBuffer>
#include <QElapsedTimer>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "core/GravacaoAtomica.hpp"
#include "core/MemoriaProcesso.hpp"
#include "core/PastaPrivada.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/principal/AplicacaoORVA.hpp"
#include "ui/principal/DialogosPrincipalQt.hpp"
#include "ui/principal/InstanciaUnica.hpp"
#include "ui/principal/ServicoMensagensQt.hpp"
#include "ui/principal/SessaoGrafica.hpp"
#include "ui/principal/TFMPrincipal.hpp"
#include "ui/fichas/TFrameGenerico.hpp"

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

// For bench/bench_inicio.sh: with ORVA_MEDIR_INICIO set, the program ends as
// soon as its window has been painted; with ORVA_MEDIR_ABERTURA set to a CPF,
// it then opens that return and prints the milliseconds until its first ficha
// has been painted.
class MedicaoInicio : public QObject {
public:
    explicit MedicaoInicio(orva::TFMPrincipal& janela) : janela_(janela) { janela.installEventFilter(this); }

    static bool pedida() { return qEnvironmentVariableIsSet("ORVA_MEDIR_INICIO"); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !pintada_) {
            pintada_ = true;
            QTimer::singleShot(0, &janela_, [this] { medirAbertura(); });
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void medirAbertura() {
        const QString cpf = qEnvironmentVariable("ORVA_MEDIR_ABERTURA");
        if (!cpf.isEmpty()) {
            const auto id = orva::FabricaORVA::fachada().localizarIdDeclaracao(cpf.toStdString());
            if (id) {
                QElapsedTimer relogio;
                relogio.start();
                janela_.abrirDeclaracao(*id);
                janela_.repaint();  // the first ficha painted, not only built
                std::printf("abertura_ms=%.1f\n", static_cast<double>(relogio.nsecsElapsed()) / 1e6);
            } else {
                std::printf("abertura_ms=ausente\n");
            }
        }
        QCoreApplication::exit(0);
    }

    orva::TFMPrincipal& janela_;
    bool pintada_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    orva::MemoriaProcesso::ajustar();
    if (!orva::SessaoGrafica::disponivel(argc, argv)) {
        std::fprintf(stderr, "%s\n", orva::SessaoGrafica::kSemSessao);
        return 1;
    }
    orva::TIni::iniciar(std::filesystem::current_path().string());

    orva::InstanciaUnica instancia;
    // A second copy ends at once: no window, no message, nothing sent.
    if (!instancia.primeiraCopia()) return 0;

    orva::AplicacaoORVA aplicacao(argc, argv);
    instancia.escutar();
    aplicacao.prepararAplicacao();
    // The reference tables delivered beside the program serve when the
    // start-up folder has none of its own.
    if (!std::filesystem::exists(orva::TIni::instancia().dirTabelas())) {
        orva::TIni::instancia().sobreporDirTabelas(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TabelasBase")).toStdString());
    }
    orva::TMsgErro::instalar(std::make_shared<orva::ServicoMensagensQt>());
    orva::PastaPrivada::protegerPastasDoPrograma(true);

    int codigo = 0;
    try {
        // Nobody is there to close the welcome window in a photograph or a measurement.
        const bool semPlateia = MedicaoInicio::pedida() || qEnvironmentVariableIsSet("ORVA_SCREENSHOT");
        orva::TFMPrincipal janela(std::make_unique<orva::DialogosPrincipalQt>(!semPlateia));
        QObject::connect(&instancia, &orva::InstanciaUnica::ativacaoPedida, &janela,
                         [&janela] { janela.ativarJanela(); });
        janela.show();
        agendarFotografia(janela);
        std::unique_ptr<MedicaoInicio> medicao;
        if (MedicaoInicio::pedida()) medicao = std::make_unique<MedicaoInicio>(janela);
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
