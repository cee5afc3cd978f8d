#pragma once
// The store of the exempt-income ficha: one record per return.
#include "model/IRepositorioLista.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"

namespace orva {

class IRepositorioRendIsentosNaoTributaveis : public IRepositorioUnico<RendIsentosNaoTributaveis> {};

}  // namespace orva
