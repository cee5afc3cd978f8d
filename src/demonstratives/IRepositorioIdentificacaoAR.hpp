#pragma once
// The store of the rural properties of one place (the list-ficha protocol). The
// store keeps one for Brazil and one for abroad; the registry picks by place.
#include "demonstratives/ColecaoIdentificacaoAR.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioIdentificacaoAR : public IRepositorioLista<IdentificacaoAR, ColecaoIdentificacaoAR> {};

}  // namespace orva
