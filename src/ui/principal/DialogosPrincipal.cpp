/*
 * Default bodies for the main window's commands when there is no screen: the commands that need a
 * dialog do nothing or give no identity. Only the model conversion and the verification do real
 * work, through FabricaORVA's facade and TFMPendencias. DialogosPrincipalQt overrides the dialog
 * commands.
 */
#include "ui/principal/DialogosPrincipal.hpp"

#include "fachada/FabricaORVA.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/principal/TFMPendencias.hpp"
#include "usecases/ConversaoModelo.hpp"
#include "usecases/PerguntasConversaoMensagens.hpp"

namespace orva {

// With no dialog no return is made or chosen, so the window opens nothing.
std::unique_ptr<IdDeclaracao> DialogosPrincipal::novaDeclaracao() { return nullptr; }
std::unique_ptr<IdDeclaracao> DialogosPrincipal::escolherDeclaracao() { return nullptr; }

// The stored identity is looked up by CPF, the facade's returns are reset, then the conversion is
// checked and run; any failure gives null.
std::unique_ptr<IdDeclaracao> DialogosPrincipal::converterModelo(const IdDeclaracao& id) {
    IFachadaORVA& fachada = FabricaORVA::fachada();
    // The catalogue's identity, with the answers given on the fichas (a rectifying return).
    std::unique_ptr<IdDeclaracao> convertida = fachada.declaracoes().localizarIdDeclaracao(id.cpf());
    // No stored return for that CPF: nothing to convert.
    if (!convertida) return nullptr;
    // The return is read again from the store after the window closed it.
    fachada.declaracoes().reiniciar();
    PerguntasConversaoMensagens perguntas;
    ConversaoModelo conversao(fachada, perguntas);
    // converter runs only when podeConverter agreed, so the questions can stop it first; a false
    // from either gives null and the window opens nothing.
    if (!conversao.podeConverter(*convertida) || !conversao.converter(*convertida)) return nullptr;
    return convertida;
}

void DialogosPrincipal::excluirDeclaracoes() {}
void DialogosPrincipal::imprimir(Impressao, const IdDeclaracao*) {}
void DialogosPrincipal::importarDeclaracaoAnterior() {}
// Unlike the other commands this one works without a screen too, passing on the window's choice of
// showing the list in its panel.
void DialogosPrincipal::verificarPendencias(TFMPrincipal& janela, const IdDeclaracao& id, bool naJanela) {
    TFMPendencias::verificar(janela, id, naJanela);
}
void DialogosPrincipal::gravarParaEntrega() {}
void DialogosPrincipal::transmitir() {}
void DialogosPrincipal::preencherViaAssistente(const IdDeclaracao&) {}
void DialogosPrincipal::importarMensalino(const IdDeclaracao&) {}
void DialogosPrincipal::importarRuralino(const IdDeclaracao&) {}
void DialogosPrincipal::importarLucrino(const IdDeclaracao&) {}
void DialogosPrincipal::importarLucrinoCambial(const IdDeclaracao&) {}
void DialogosPrincipal::calculadora() {}
void DialogosPrincipal::gravarCopiaSeguranca() {}
void DialogosPrincipal::restaurarCopiaSeguranca() {}
void DialogosPrincipal::ajuda(int) {}
void DialogosPrincipal::buscarAjuda() {}
void DialogosPrincipal::tutorial() {}

}  // namespace orva
