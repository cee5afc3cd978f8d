/*
 * Answers the transmission's questions with Qt dialogs: message boxes for the receipt and the
 * notices, the gateway's offer over the parent window, and a wait cursor. The cursor lasts as long
 * as the object held in ampulheta_.
 */
#include "ui/dialogos/PerguntasTransmissaoJanela.hpp"

#include <QApplication>

#include "core/TMsgErro.hpp"
#include "files/MensagensTransmissao.hpp"
#include "ui/base/CursorTemporario.hpp"
#include "ui/dialogos/TfrMsgGateway.hpp"
#include "usecases/AvisosMensagens.hpp"

namespace orva {

namespace {
constexpr int kBotaoImprimir = 2;
}

PerguntasTransmissaoJanela::PerguntasTransmissaoJanela(QWidget* pai, ImprimirRecibo imprimir)
    : pai_(pai), imprimir_(std::move(imprimir)) {}

PerguntasTransmissaoJanela::~PerguntasTransmissaoJanela() = default;

bool PerguntasTransmissaoJanela::imprimirReciboRecebido(const std::string& mensagem) {
    // The box is always shown, but the answer is true only when the print button was chosen and a
    // printing callback was given. Without `imprimir` the choice to print is answered false.
    return TMsgErro::perguntarComBotoes(MensagensTransmissao::kBotaoFechar, MensagensTransmissao::kBotaoImprimirRecibo,
                                        "%s^", mensagem) == kBotaoImprimir &&
           imprimir_;
}

void PerguntasTransmissaoJanela::imprimirRecibo(const std::string& arquivo) {
    if (imprimir_) imprimir_(arquivo);
}

void PerguntasTransmissaoJanela::oferecerGateway(const std::string& arquivo) { TfrMsgGateway::oferecer(pai_, arquivo); }

void PerguntasTransmissaoJanela::informar(const Aviso& aviso) { AvisosMensagens::mostrar(aviso); }

void PerguntasTransmissaoJanela::ocupado(bool ocupado) {
    // ocupado(false) destroys the held cursor object. A second ocupado(true) replaces it.
    if (ocupado)
        ampulheta_ = std::make_unique<CursorTemporario>(Qt::WaitCursor);
    else
        ampulheta_.reset();
}

// Runs pending events, so the window repaints and stays responsive between files.
void PerguntasTransmissaoJanela::aCadaArquivo() { QApplication::processEvents(); }

}  // namespace orva
