/*
 * Answers a return's total paid and its new payments from the owned registry.
 */
#include "model/ControladorPagamentos.hpp"

namespace orva {

double ControladorPagamentos::totalPago(const IdDeclaracao& id) const { return cadastro().totalPago(id); }

// The registry makes the payment; it joins the list only when passed to incluir.
std::unique_ptr<Pagamento> ControladorPagamentos::novo(const IdDeclaracao& id) const {
    return cadastro().novoPagamento(id);
}

}  // namespace orva
