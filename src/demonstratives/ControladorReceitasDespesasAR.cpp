/*
 * Owns the registry of the monthly rural receipts and expenses in Brazil and forwards each call to
 * it; unlike the rural list controllers, every call takes only the return, with no place.
 */
#include "demonstratives/ControladorReceitasDespesasAR.hpp"

namespace orva {

ControladorReceitasDespesasAR::ControladorReceitasDespesasAR(std::unique_ptr<CadastroReceitasDespesasAR> cadastro)
    : cadastro_(std::move(cadastro)) {}

std::shared_ptr<ColecaoReceitasDespesasAR> ControladorReceitasDespesasAR::meses(const IdDeclaracao& id) const {
    return cadastro_->meses(id);
}

// A null row means the registry holds no month m.
ReceitasDespesasAR* ControladorReceitasDespesasAR::mes(const IdDeclaracao& id, int m) const {
    return cadastro_->mes(id, m);
}

void ControladorReceitasDespesasAR::salvar(const IdDeclaracao& id) const { cadastro_->salvar(id); }

double ControladorReceitasDespesasAR::totalReceitas(const IdDeclaracao& id) const {
    return cadastro_->totalReceitas(id);
}

double ControladorReceitasDespesasAR::totalDespesas(const IdDeclaracao& id) const {
    return cadastro_->totalDespesas(id);
}

}  // namespace orva
