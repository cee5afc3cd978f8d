#include "ui/principal/DialogosPrincipal.hpp"

#include "calc/Conversao.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/IFachadaORVA.hpp"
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

std::unique_ptr<IdDeclaracao> DialogosPrincipal::converterModelo(const IdDeclaracao& id) {
    IFachadaORVA& fachada = FabricaORVA::fachada();
    // The catalogue's identity, with the answers given on the fichas (a rectifying return).
    std::unique_ptr<IdDeclaracao> convertida = fachada.localizarIdDeclaracao(id.cpf());
    if (!convertida) return nullptr;
    // The return is read again from the store after the window closed it.
    fachada.reiniciar();
    if (!Conversao::podeConverter(fachada, convertida.get()) || !Conversao::converter(fachada, convertida.get()))
        return nullptr;
    return convertida;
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
void DialogosPrincipal::importarRuralino(const IdDeclaracao&) { avisarIndisponivel(); }
void DialogosPrincipal::importarLucrino(const IdDeclaracao&) { avisarIndisponivel(); }
void DialogosPrincipal::importarLucrinoCambial(const IdDeclaracao&) { avisarIndisponivel(); }
void DialogosPrincipal::calculadora() { avisarIndisponivel(); }
void DialogosPrincipal::gravarCopiaSeguranca() { avisarIndisponivel(); }
void DialogosPrincipal::restaurarCopiaSeguranca() { avisarIndisponivel(); }
void DialogosPrincipal::ajuda(int) { avisarIndisponivel(); }
void DialogosPrincipal::buscarAjuda() { avisarIndisponivel(); }
void DialogosPrincipal::tutorial() { avisarIndisponivel(); }

}  // namespace orva
