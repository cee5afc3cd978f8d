/*
 * Passes each call for a return's legal-entity income to the owned registry, naming the holder's
 * or the dependents' list by Beneficiario.
 */
#include "model/ControladorRendPJ.hpp"

namespace orva {

ControladorRendPJ::ControladorRendPJ(std::unique_ptr<CadastroRendPJ> cadastro) : cadastro_(std::move(cadastro)) {}

// Each total is answered by the registry for the chosen list only, with no rounding here.
double ControladorRendPJ::totalDecimoTerceiro(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalDecimoTerceiro(id, lista);
}

double ControladorRendPJ::totalPrevidenciaOficial(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalPrevidenciaOficial(id, lista);
}

double ControladorRendPJ::totalImpostoRetido(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalImpostoRetido(id, lista);
}

double ControladorRendPJ::totalRendimentos(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalRendimentos(id, lista);
}

std::string ControladorRendPJ::fontePagadoraPrincipal(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->fontePagadoraPrincipal(id, lista);
}

std::shared_ptr<ColecaoRendPJ> ControladorRendPJ::listar(const IdDeclaracao& id, Beneficiario lista) const {
    // The registry calls the list itens.
    return cadastro_->itens(id, lista);
}

void ControladorRendPJ::incluir(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, Beneficiario lista) const {
    // The registry takes the list before the item, so the arguments are reordered.
    cadastro_->incluir(id, lista, std::move(item));
}

// The Beneficiario is unnamed and unused: salvar, excluir and atualizar reach the registry with
// the id alone.
void ControladorRendPJ::salvar(const IdDeclaracao& id, Beneficiario) const { cadastro_->salvar(id); }

void ControladorRendPJ::excluir(const IdDeclaracao& id, RendPJ* item, Beneficiario) const {
    cadastro_->excluir(id, item);
}

void ControladorRendPJ::atualizar(const IdDeclaracao& id, Beneficiario) const { cadastro_->atualizar(id); }

}  // namespace orva
