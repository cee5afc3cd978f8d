#pragma once
// The rural properties of the returns, in Brazil and abroad: the lists and the
// verification of the fichas "Dados e Identificação do Imóvel Explorado".
#include "demonstratives/CadastroListaAR.hpp"
#include "demonstratives/IRepositorioIdentificacaoAR.hpp"

namespace orva {

class CadastroIdentificacaoAR : public CadastroListaAR<IRepositorioIdentificacaoAR> {
public:
    using CadastroListaAR::CadastroListaAR;

    // At least one property is identified for the place.
    bool temImovel(const IdDeclaracao& id, LocalAtividadeRural local) const {
        return quantidade(id, local) > 0;
    }
};

}  // namespace orva
