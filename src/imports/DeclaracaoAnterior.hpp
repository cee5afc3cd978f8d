#pragma once
// What a new return takes from the previous exercise's file, read whole before
// the store is touched.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "demonstratives/BemAR.hpp"
#include "demonstratives/DividaAR.hpp"
#include "demonstratives/IdentificacaoAR.hpp"
#include "model/Bem.hpp"
#include "model/Contribuinte.hpp"
#include "model/Dependente.hpp"
#include "model/Divida.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

// The registers of the rural activity of one place.
struct AtividadeRuralAnterior {
    std::vector<IdentificacaoAR> imoveis;
    std::vector<BemAR> bens;
    std::vector<DividaAR> dividas;
    // Each kind of animal with last year's final stock, this year's initial one.
    struct Estoque {
        int especie;
        double quantidade;
    };
    std::vector<Estoque> estoques;
};

struct DeclaracaoAnterior {
    IdDeclaracao id;
    std::optional<Contribuinte> contribuinte;  // when the file has its "16"
    std::optional<std::string> cpfConjuge;     // when the file has a "29"
    std::vector<Bem> bens;
    std::vector<Divida> dividas;
    std::vector<Dependente> dependentes;  // in file order; keys are given as they are included
    std::array<AtividadeRuralAnterior, 2> rural;  // by LocalAtividadeRural: Brazil, then abroad
};

}  // namespace orva
