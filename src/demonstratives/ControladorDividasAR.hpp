#pragma once
// Forwards the debts of the rural activity of a return, in Brazil or abroad,
// and the total of each column.
#include "demonstratives/CadastroDividasAR.hpp"
#include "demonstratives/ColecaoDividasAR.hpp"
#include "demonstratives/ControladorListaAR.hpp"
#include "demonstratives/DividaAR.hpp"

namespace orva {

class ControladorDividasAR : public ControladorListaAR<CadastroDividasAR, DividaAR, ColecaoDividasAR> {
public:
    using ControladorListaAR::ControladorListaAR;

    // Not rounded.
    double totalContraidaAnoAnterior(const IdDeclaracao& id, LocalAtividadeRural local) const;
    double totalContraidaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) const;
    double totalPagaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) const;
};

}  // namespace orva
