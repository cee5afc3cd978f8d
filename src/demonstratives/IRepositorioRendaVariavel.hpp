#pragma once
// The store of the twelve months of variable income of the returns.
#include "demonstratives/ColecaoRendaVariavel.hpp"
#include "demonstratives/IRepositorioLinhasFixas.hpp"

namespace orva {

class IRepositorioRendaVariavel : public IRepositorioLinhasFixas<RendaVariavel, ColecaoRendaVariavel> {};

}  // namespace orva
