/*
 * Owns the registry of the rural receipts and expenses abroad and forwards each call to it, keyed
 * only by the return, with no place. Items move into the store on incluir; excluir hands over a
 * pointer to an item the store frees, so the caller must not use that pointer afterwards.
 */
#include "demonstratives/ControladorReceitasDespesasExteriorAR.hpp"

namespace orva {

ControladorReceitasDespesasExteriorAR::ControladorReceitasDespesasExteriorAR(
    std::unique_ptr<CadastroReceitasDespesasExteriorAR> cadastro)
    : cadastro_(std::move(cadastro)) {}

std::shared_ptr<ColecaoReceitasDespesasExteriorAR> ControladorReceitasDespesasExteriorAR::listar(
    const IdDeclaracao& id) const {
    return cadastro_->listar(id);
}

// The item is moved, leaving the caller's pointer empty.
void ControladorReceitasDespesasExteriorAR::incluir(const IdDeclaracao& id,
                                                    std::unique_ptr<ReceitaDespesaExteriorAR> item) const {
    cadastro_->incluir(id, std::move(item));
}

void ControladorReceitasDespesasExteriorAR::excluir(const IdDeclaracao& id, ReceitaDespesaExteriorAR* item) const {
    cadastro_->excluir(id, item);
}

// Forwards a change already made in place to an item of the list; no item is passed, only the
// return.
void ControladorReceitasDespesasExteriorAR::atualizar(const IdDeclaracao& id) const { cadastro_->atualizar(id); }

void ControladorReceitasDespesasExteriorAR::salvar(const IdDeclaracao& id) const { cadastro_->salvar(id); }

double ControladorReceitasDespesasExteriorAR::totalReceitas(const IdDeclaracao& id) const {
    return cadastro_->totalReceitas(id);
}

double ControladorReceitasDespesasExteriorAR::totalDespesas(const IdDeclaracao& id) const {
    return cadastro_->totalDespesas(id);
}

double ControladorReceitasDespesasExteriorAR::totalResultadoDolar(const IdDeclaracao& id) const {
    return cadastro_->totalResultadoDolar(id);
}

}  // namespace orva
