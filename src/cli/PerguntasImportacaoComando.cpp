#include "PerguntasImportacaoComando.hpp"

#include "DeclaracaoCli.hpp"

namespace orva::cli {

bool PerguntasImportacaoComando::substituirPreenchidos(Dados dados) {
    return responder(texto(dados));
}

bool PerguntasImportacaoComando::substituirDeclaracao(const IdDeclaracao& existente) {
    return responder(textoSubstituirDeclaracao(existente));
}

bool PerguntasImportacaoComando::responder(std::string texto) {
    perguntas_.push_back(textoTerminal(std::move(texto)));
    return sim_;
}

}  // namespace orva::cli
