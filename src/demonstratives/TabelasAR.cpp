/*
 * Checks that a country number is a row of the reference country table, running the lookup through
 * exigirNaTabela with the caller's message.
 */
#include "demonstratives/TabelasAR.hpp"

#include <fmt/format.h>

#include "core/IConsultaTabelas.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

void TabelasAR::exigirPais(int pais, const std::string& mensagem) {
    const std::string codigo = fmt::format("{:03d}", pais);
    exigirNaTabela([&] { IConsultaTabelas::atual().verificarElemento(TabelaReferencia::Paises, codigo); },
                   mensagem);
}

}  // namespace orva
