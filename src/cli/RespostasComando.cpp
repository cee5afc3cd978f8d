/*
 * Keeps every question and notice text, in terminal form and in arrival order. Each question gets
 * the one answer fixed at construction.
 */
#include "RespostasComando.hpp"

#include "DeclaracaoCli.hpp"

namespace orva::cli {

bool RespostasComando::perguntar(const std::string& texto) {
    // The text is kept before answering, so it is on record whatever the answer is.
    registrar(texto);
    return sim_;
}

void RespostasComando::registrar(const std::string& texto) { textos_.push_back(textoTerminal(texto)); }

void RespostasComando::escrever(std::ostream& saida) const {
    for (const std::string& texto : textos_) saida << texto << '\n';
}

}  // namespace orva::cli
