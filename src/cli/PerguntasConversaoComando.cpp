/*
 * Answers each conversion question by passing its text to RespostasComando::perguntar and
 * returning that call's result; notices are only registered for the command to print.
 */
#include "PerguntasConversaoComando.hpp"

#include "core/TMsgErro.hpp"
#include "usecases/MensagensConversao.hpp"

namespace orva::cli {

using MC = MensagensConversao;

bool PerguntasConversaoComando::aceitarSimplificada(const Conversao::ResultadoModelos& resultado) {
    return respostas_.perguntar(Conversao::textoOferta(resultado));
}

bool PerguntasConversaoComando::continuarRetificadora() {
    return respostas_.perguntar(TMsgErro::formatar(MC::kPerguntaRetificadora));
}

bool PerguntasConversaoComando::compensarPrejuizo() {
    // The question text is filled with the calendar year taken from MensagensConversao.
    return respostas_.perguntar(TMsgErro::formatar(MC::kPerguntaPrejuizo, MC::kAnoCalendario));
}

bool PerguntasConversaoComando::confirmarConversao() {
    return respostas_.perguntar(TMsgErro::formatar(MC::kConfirmacaoConversao));
}

// This option's text is passed as MensagensConversao gives it, without going through
// TMsgErro::formatar like the other questions.
bool PerguntasConversaoComando::irParaCompletaPorPrejuizo() { return respostas_.perguntar(MC::opcaoPrejuizoRural()); }

void PerguntasConversaoComando::informar(const Aviso& aviso) { respostas_.registrar(aviso.texto); }

}  // namespace orva::cli
