#include "ui/dialogos/AvisoEntrega.hpp"

#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "files/MensagensTransmissao.hpp"
#include "ui/principal/CursorTemporario.hpp"
#include "ui/dialogos/TfrMsgGateway.hpp"

namespace orva {

namespace {
constexpr int kBotaoImprimir = 2;
}

ResultadoEntrega AvisoEntrega::transmitir(QWidget* pai, const std::string& arquivo, int modo,
                                          const ImprimirRecibo& imprimir, bool oferecerGateway) {
    const ResultadoEntrega entrega = [&] {
        // The hourglass while the transmission program works, not over the messages after.
        const CursorTemporario ampulheta(Qt::WaitCursor);
        return EntregaDeclaracao::transmitir(FabricaORVA::fachada(), arquivo, modo, pai);
    }();
    if (entrega.resultado != 0) {
        TMsgErro::mostrarErro("%s^", entrega.mensagem);
        return entrega;
    }
    if (TMsgErro::perguntarComBotoes(MensagensTransmissao::kBotaoFechar, MensagensTransmissao::kBotaoImprimirRecibo,
                                     "%s^", EntregaDeclaracao::mensagemRecibo(entrega)) == kBotaoImprimir &&
        imprimir) {
        // The receipt of the file just transmitted, not of another file of the same CPF.
        imprimir(arquivo);
    }
    if (oferecerGateway) TfrMsgGateway::oferecer(pai, arquivo);
    return entrega;
}

}  // namespace orva
