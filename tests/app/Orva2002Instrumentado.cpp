// orva2002 as it starts, with what the screenshot script and the start-up
// benchmark ask of it through the environment; never shipped.
//   ORVA_SCREENSHOT=file     once the main window has settled, its screen is
//                            photographed there as PNG and the program ends
//   ORVA_MEDIR_INICIO=1      the program ends as soon as its window has been
//                            painted (bench/bench_inicio.sh)
//   ORVA_MEDIR_ABERTURA=CPF  with ORVA_MEDIR_INICIO, that return is then opened
//                            and the milliseconds until its first ficha has been
//                            painted are printed
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/Programa.hpp"
#include "core/GravacaoAtomica.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/principal/TFMPrincipal.hpp"

namespace {

void agendarFotografia(orva::TFMPrincipal& janela, const QString& destino) {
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
            const auto id =
                orva::FabricaORVA::fachada().declaracoes().localizarIdDeclaracao(cpf.toStdString());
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
    const QString fotografia = qEnvironmentVariable("ORVA_SCREENSHOT");
    orva::InicioPrograma inicio;
    // Nobody is there to close the welcome window in a photograph or a measurement.
    inicio.comPlateia = !MedicaoInicio::pedida() && !qEnvironmentVariableIsSet("ORVA_SCREENSHOT");
    inicio.aoMostrar = [fotografia](orva::TFMPrincipal& janela) -> std::unique_ptr<QObject> {
        if (!fotografia.isEmpty()) agendarFotografia(janela, fotografia);
        if (MedicaoInicio::pedida()) return std::make_unique<MedicaoInicio>(janela);
        return nullptr;
    };
    return orva::executarOrva2002(argc, argv, inicio);
}
