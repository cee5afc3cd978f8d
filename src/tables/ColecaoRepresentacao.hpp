#pragma once
// Cursor over the places abroad.
#include "tables/CursorTabela.hpp"
#include "tables/Representacao.hpp"

namespace orva {

class ColecaoRepresentacao final : public CursorTabela<Representacao> {
public:
    using CursorTabela<Representacao>::CursorTabela;
};

using ListaRepresentacoes = ColecaoRepresentacao::Lista;

}  // namespace orva
