/*
 * Builds a table row, taking over its code and description strings.
 */
#include "tables/ElementoTabela.hpp"

#include <utility>

namespace orva {

ElementoTabela::ElementoTabela(std::string codigo, std::string descricao)
    : codigo_(std::move(codigo)), descricao_(std::move(descricao)) {}

}  // namespace orva
