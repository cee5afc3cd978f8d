#pragma once
// The debts of the rural activity of the returns, in Brazil and abroad: the
// lists, their totals and the verification of the fichas "Dívidas Vinculadas à
// Atividade Rural".
#include "demonstratives/CadastroListaAR.hpp"
#include "demonstratives/IRepositorioDividasAR.hpp"

namespace orva {

class CadastroDividasAR : public CadastroListaAR<IRepositorioDividasAR> {
public:
    using CadastroListaAR::CadastroListaAR;

    // Sums of the place, one per column. Not rounded.
    double totalContraidaAnoAnterior(const IdDeclaracao& id, LocalAtividadeRural local) const {
        return somar(id, local, [](const DividaAR& d) { return d.contraidaAnoAnterior(); });
    }
    double totalContraidaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) const {
        return somar(id, local, [](const DividaAR& d) { return d.contraidaAnoAtual(); });
    }
    double totalPagaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) const {
        return somar(id, local, [](const DividaAR& d) { return d.pagaAnoAtual(); });
    }
};

}  // namespace orva
