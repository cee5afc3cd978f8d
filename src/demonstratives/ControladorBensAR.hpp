#pragma once
// Forwards the assets of the rural activity of a return, in Brazil or abroad,
// and their total.
#include "demonstratives/BemAR.hpp"
#include "demonstratives/CadastroBensAR.hpp"
#include "demonstratives/ColecaoBensAR.hpp"
#include "demonstratives/ControladorListaAR.hpp"

namespace orva {

class ControladorBensAR : public ControladorListaAR<CadastroBensAR, BemAR, ColecaoBensAR> {
public:
    using ControladorListaAR::ControladorListaAR;

    // Not rounded.
    double total(const IdDeclaracao& id, LocalAtividadeRural local) const;
};

}  // namespace orva
