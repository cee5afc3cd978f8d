/*
 * Builds a group of main occupations whose own cursor runs over the shared list of its
 * occupations, starting before the first.
 */
#include "tables/ElementoTabelaComposite.hpp"

#include <utility>

namespace orva {

ElementoTabelaComposite::ElementoTabelaComposite(std::string codigo, std::string descricao,
                                                 std::shared_ptr<const ListaElementosTabela> filhos)
    : ElementoTabela(std::move(codigo), std::move(descricao)), filhos_(std::move(filhos)) {}

}  // namespace orva
