#pragma once
// A group of main occupations: the group's code and description, and the
// occupations of the group in file order.
#include <memory>
#include <string>

#include "tables/ColecaoElementosTabela.hpp"
#include "tables/ElementoTabela.hpp"

namespace orva {

class ElementoTabelaComposite final : public ElementoTabela {
public:
    ElementoTabelaComposite(std::string codigo, std::string descricao,
                            std::shared_ptr<const ListaElementosTabela> filhos);

    // The group's own cursor: the table store puts it back on the first
    // occupation every time it hands out the main occupations.
    ColecaoElementosTabela* filhos() override { return &filhos_; }

private:
    ColecaoElementosTabela filhos_;
};

}  // namespace orva
