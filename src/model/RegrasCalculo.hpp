#pragma once
// The rule of every figure, side by side in one table: its key (as orvacli
// names it), its name and its rule as the taxpayer reads it. The computation
// records how each figure was made (MemoriaCalculo); the words come from here.
#include <optional>
#include <string_view>

#include "model/FiguraCalculo.hpp"
#include "model/MemoriaCalculo.hpp"

namespace orva {

class RegrasCalculo {
  public:
    struct Regra {
        FiguraCalculo figura;
        const char* chave;
        const char* nome;
        const char* regra;
    };

    static const Regra& regra(FiguraCalculo figura);
    static std::optional<FiguraCalculo> porChave(std::string_view chave);
    // The name of an operation ("Soma", "Tabela progressiva"...).
    static const char* operacao(OperacaoCalculo operacao);
};

}  // namespace orva
