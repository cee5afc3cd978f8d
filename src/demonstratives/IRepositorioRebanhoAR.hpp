#pragma once
// The store of the five species of the herd of one place. The store keeps one
// for Brazil and one for abroad; the registry picks by place.
#include "demonstratives/ColecaoRebanhoAR.hpp"
#include "demonstratives/IRepositorioLinhasFixas.hpp"

namespace orva {

class IRepositorioRebanhoAR : public IRepositorioLinhasFixas<RebanhoAR, ColecaoRebanhoAR> {};

}  // namespace orva
