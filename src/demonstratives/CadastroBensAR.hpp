#pragma once
// The assets of the rural activity of the returns, in Brazil and abroad: the
// lists, their totals and the verification of the fichas "Bens da Atividade Rural".
#include "demonstratives/CadastroListaAR.hpp"
#include "demonstratives/IRepositorioBensAR.hpp"

namespace orva {

class CadastroBensAR : public CadastroListaAR<IRepositorioBensAR> {
public:
    using CadastroListaAR::CadastroListaAR;

    // Sum of the values of the place. Not rounded.
    double total(const IdDeclaracao& id, LocalAtividadeRural local) const {
        return somar(id, local, [](const BemAR& b) { return b.valor(); });
    }
};

}  // namespace orva
