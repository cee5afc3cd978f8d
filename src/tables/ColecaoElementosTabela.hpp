#pragma once
// Cursor over the rows of a simple table, or over the groups of main
// occupations (whose rows answer their own cursor through filhos()).
#include "tables/CursorTabela.hpp"
#include "tables/ElementoTabela.hpp"

namespace orva {

class ColecaoElementosTabela final : public CursorTabela<ElementoTabela> {
public:
    using CursorTabela<ElementoTabela>::CursorTabela;
};

using ListaElementosTabela = ColecaoElementosTabela::Lista;

}  // namespace orva
