/*
 * Names the four kinds of share for display, by their code.
 */
#include "demonstratives/CustoAquisicaoParticipacaoSocietaria.hpp"

#include <array>

namespace orva {

namespace {

// The kinds of share, by code 1 to 4.
constexpr std::array<std::string_view, 4> kEspecies = {
    "Ação preferencial nominativa",
    "Ação ordinária nominativa",
    "Quota",
    "Outras",
};

}  // namespace

std::string_view CustoAquisicaoParticipacaoSocietaria::descricaoDaEspecie(int codigo) {
    // Any code outside 1 to 4, such as 0, a negative number or 5, gives an empty view. Code 3
    // reads element 2, "Quota".
    if (codigo < 1 || codigo > static_cast<int>(kEspecies.size())) return {};
    return kEspecies[static_cast<std::size_t>(codigo - 1)];
}

}  // namespace orva
