/*
 * Each import question is asked through the shared RespostasComando, its text taken from texto or
 * textoSubstituirDeclaracao, and answered by that object's single flag.
 */
#include "PerguntasImportacaoComando.hpp"

namespace orva::cli {

bool PerguntasImportacaoComando::substituirPreenchidos(Dados dados) { return respostas_.perguntar(texto(dados)); }

bool PerguntasImportacaoComando::substituirDeclaracao(const IdDeclaracao& existente) {
    return respostas_.perguntar(textoSubstituirDeclaracao(existente));
}

}  // namespace orva::cli
