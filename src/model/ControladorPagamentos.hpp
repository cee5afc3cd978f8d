#pragma once
// Forwards the payments and donations of a return, a new payment and the total paid.
#include "model/CadastroPagamentos.hpp"
#include "model/ColecaoPagamentos.hpp"
#include "model/ControladorLista.hpp"
#include "model/Pagamento.hpp"

namespace orva {

class ControladorPagamentos : public ControladorLista<CadastroPagamentos, Pagamento, ColecaoPagamentos> {
public:
    using ControladorLista::ControladorLista;

    double totalPago(const IdDeclaracao& id) const;
    // A new payment of the return, not yet in the list.
    std::unique_ptr<Pagamento> novo(const IdDeclaracao& id) const;
};

}  // namespace orva
