#pragma once
// What the facade answers of how a return's figures were made ("Como foi
// calculado?"): the window's panel, the printout's "Memória de cálculo" and
// orvacli calcular --explicar ask it.
#include "model/IdDeclaracao.hpp"
#include "model/MemoriaCalculo.hpp"

namespace orva {

class IFachadaExplicacoes {
  public:
    virtual ~IFachadaExplicacoes() = default;

    // Every figure the summaries of the return show (and those they are made
    // of), computed anew with the return recording how.
    virtual MemoriaCalculo explicarCalculo(const IdDeclaracao& id) = 0;
};

}  // namespace orva
