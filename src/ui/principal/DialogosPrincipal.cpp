#include "ui/principal/DialogosPrincipal.hpp"

#include "core/TMsgErro.hpp"
#include "ui/principal/TFMPendencias.hpp"

namespace orva {

void DialogosPrincipal::avisarIndisponivel() { TMsgErro::mostrarInformacao("%s", std::string(kIndisponivel)); }

std::unique_ptr<IdDeclaracao> DialogosPrincipal::novaDeclaracao() {
    avisarIndisponivel();
    return nullptr;
}

std::unique_ptr<IdDeclaracao> DialogosPrincipal::escolherDeclaracao() {
    avisarIndisponivel();
    return nullptr;
}

std::unique_ptr<IdDeclaracao> DialogosPrincipal::converterModelo(const IdDeclaracao&) {
    avisarIndisponivel();
    return nullptr;
}

void DialogosPrincipal::excluirDeclaracoes() { avisarIndisponivel(); }
void DialogosPrincipal::imprimir(Impressao, const IdDeclaracao*) { avisarIndisponivel(); }
void DialogosPrincipal::importarDeclaracaoAnterior() { avisarIndisponivel(); }
void DialogosPrincipal::verificarPendencias(TFMPrincipal& janela, const IdDeclaracao& id, bool naJanela) {
    TFMPendencias::verificar(janela, id, naJanela);
}
void DialogosPrincipal::gravarParaEntrega() { avisarIndisponivel(); }
void DialogosPrincipal::transmitir() { avisarIndisponivel(); }
void DialogosPrincipal::preencherViaAssistente(const IdDeclaracao&) { avisarIndisponivel(); }
void DialogosPrincipal::importarMensalino(const IdDeclaracao&) { avisarIndisponivel(); }
void DialogosPrincipal::importarLucrino(const IdDeclaracao&) { avisarIndisponivel(); }
void DialogosPrincipal::importarLucrinoCambial(const IdDeclaracao&) { avisarIndisponivel(); }
void DialogosPrincipal::calculadora() { avisarIndisponivel(); }
void DialogosPrincipal::gravarCopiaSeguranca() { avisarIndisponivel(); }
void DialogosPrincipal::restaurarCopiaSeguranca() { avisarIndisponivel(); }
void DialogosPrincipal::ajuda(int) { avisarIndisponivel(); }
void DialogosPrincipal::buscarAjuda() { avisarIndisponivel(); }
void DialogosPrincipal::tutorial() { avisarIndisponivel(); }

}  // namespace orva
