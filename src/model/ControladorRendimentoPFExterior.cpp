/*
 * Passes each call for a return's monthly income from individuals and abroad to the owned
 * registry, with the return and the holder's or dependents' list handed on unchanged.
 */
#include "model/ControladorRendimentoPFExterior.hpp"

namespace orva {

ControladorRendimentoPFExterior::ControladorRendimentoPFExterior(
    std::unique_ptr<CadastroRendimentosPFExterior> cadastro)
    : cadastro_(std::move(cadastro)) {}

// The months come back as a shared collection the caller can keep holding.
std::shared_ptr<ColecaoRendimentosPF> ControladorRendimentoPFExterior::meses(const IdDeclaracao& id,
                                                                             Beneficiario lista) const {
    return cadastro_->meses(id, lista);
}

// Unlike ControladorRendPJ::salvar, the chosen list is passed on to the registry.
void ControladorRendimentoPFExterior::salvar(const IdDeclaracao& id, Beneficiario lista) const {
    cadastro_->salvar(id, lista);
}

// Each total is computed by the registry over the chosen list's months only, and nothing is
// rounded here.
double ControladorRendimentoPFExterior::totalRendPF(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalRendPF(id, lista);
}

double ControladorRendimentoPFExterior::totalRendExterior(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalRendExterior(id, lista);
}

double ControladorRendimentoPFExterior::totalPrevidenciaOficial(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalPrevidenciaOficial(id, lista);
}

double ControladorRendimentoPFExterior::totalDeducaoDependentes(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalDeducaoDependentes(id, lista);
}

double ControladorRendimentoPFExterior::totalPensaoAlimenticia(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalPensaoAlimenticia(id, lista);
}

double ControladorRendimentoPFExterior::totalLivroCaixa(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalLivroCaixa(id, lista);
}

double ControladorRendimentoPFExterior::totalCarneLeao(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->totalCarneLeao(id, lista);
}

// Answered by the registry for the chosen list only, not for both lists together.
bool ControladorRendimentoPFExterior::temValores(const IdDeclaracao& id, Beneficiario lista) const {
    return cadastro_->temValores(id, lista);
}

}  // namespace orva
