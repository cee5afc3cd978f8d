/*
 * Answers each conversion question with a message box through TMsgErro. The two richer questions
 * fill a PedidoDialogo and count only the Sim button as yes. The plain ones pass a fixed text from
 * MensagensConversao to perguntar or perguntarProsseguir. Notices go to AvisosMensagens.
 */
#include "usecases/PerguntasConversaoMensagens.hpp"

#include "core/TMsgErro.hpp"
#include "usecases/AvisosMensagens.hpp"
#include "usecases/MensagensConversao.hpp"

namespace orva {

using M = MensagensConversao;

// The offer's text and table both come from the same result. Any answer other than Sim, including
// Nao or closing the box, declines the simplified model.
bool PerguntasConversaoMensagens::aceitarSimplificada(const Conversao::ResultadoModelos& resultado) {
    PedidoDialogo pedido;
    pedido.tipo = TipoMensagem::Confirmacao;
    pedido.titulo = M::kTituloOferta;
    pedido.texto = Conversao::textoOferta(resultado);
    pedido.tabela = Conversao::tabelaOferta(resultado);
    pedido.contextoAjuda = Conversao::kTopicoAjuda;
    pedido.botoes = {BotaoMsg::Sim, BotaoMsg::Nao};
    return TMsgErro::mostrarDialogo(pedido) == BotaoMsg::Sim;
}

bool PerguntasConversaoMensagens::continuarRetificadora() { return TMsgErro::perguntar(M::kPerguntaRetificadora); }

bool PerguntasConversaoMensagens::compensarPrejuizo() {
    // kAnoCalendario goes in as the question text's argument.
    return TMsgErro::perguntar(M::kPerguntaPrejuizo, M::kAnoCalendario);
}

bool PerguntasConversaoMensagens::confirmarConversao() {
    return TMsgErro::perguntarProsseguir(M::kConfirmacaoConversao);
}

bool PerguntasConversaoMensagens::irParaCompletaPorPrejuizo() {
    PedidoDialogo pedido;
    pedido.tipo = TipoMensagem::Confirmacao;
    pedido.titulo = M::kTituloOpcaoPrejuizoRural;
    pedido.texto = M::opcaoPrejuizoRural();
    // The dialog's own captions take the places of "&Sim" and "Cancelar".
    pedido.botoes = {BotaoMsg::Sim, BotaoMsg::Cancelar};
    pedido.textoPrimeiroBotao = M::kBotaoCompleta;
    pedido.textoSegundoBotao = M::kBotaoSimplificada;
    // Sim carries the complete model's caption, so true means going to the complete model;
    // Cancelar, captioned for the simplified one, gives false.
    return TMsgErro::mostrarDialogo(pedido) == BotaoMsg::Sim;
}

void PerguntasConversaoMensagens::informar(const Aviso& aviso) { AvisosMensagens::mostrar(aviso); }

}  // namespace orva
