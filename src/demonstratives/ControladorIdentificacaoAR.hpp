#pragma once
// Forwards the rural properties of a return, in Brazil or abroad.
#include "demonstratives/CadastroIdentificacaoAR.hpp"
#include "demonstratives/ColecaoIdentificacaoAR.hpp"
#include "demonstratives/ControladorListaAR.hpp"
#include "demonstratives/IdentificacaoAR.hpp"

namespace orva {

class ControladorIdentificacaoAR
    : public ControladorListaAR<CadastroIdentificacaoAR, IdentificacaoAR, ColecaoIdentificacaoAR> {
public:
    using ControladorListaAR::ControladorListaAR;

    // At least one property is identified for the place.
    bool temImovel(const IdDeclaracao& id, LocalAtividadeRural local) const;
};

}  // namespace orva
