#pragma once
// The items of one list of income from legal entities (holder's or dependents').
#include "model/Colecao.hpp"
#include "model/RendPJ.hpp"

namespace orva {

using ColecaoRendPJ = Colecao<RendPJ>;

}  // namespace orva
