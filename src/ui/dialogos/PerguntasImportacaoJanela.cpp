/*
 * Answers the imports' questions and notices with the program's message boxes. The text always
 * goes in as the argument of a plain "%s" format, so characters in it are never read as format
 * directives.
 */
#include "ui/dialogos/PerguntasImportacaoJanela.hpp"

#include "core/TMsgErro.hpp"

namespace orva {

bool PerguntasImportacaoJanela::substituirPreenchidos(Dados dados) {
    return TMsgErro::perguntar("%s", texto(dados));
}

bool PerguntasImportacaoJanela::substituirDeclaracao(const IdDeclaracao& existente) {
    return TMsgErro::perguntar("%s", textoSubstituirDeclaracao(existente));
}

void PerguntasImportacaoJanela::falhou(const std::string& mensagem) {
    TMsgErro::mostrarErro("%s", mensagem);
}

void PerguntasImportacaoJanela::concluiu(const std::string& mensagem) {
    TMsgErro::mostrarInformacao("%s", mensagem);
}

}  // namespace orva
