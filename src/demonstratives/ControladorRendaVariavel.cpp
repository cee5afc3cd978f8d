/*
 * Owns the variable-income registry and forwards each call to it unchanged. The typed months come
 * back as row pointers the caller can edit in place and then store with salvar. Each call to
 * apuracao or to a yearly total asks the registry again; the controller keeps no copy of any
 * value.
 */
#include "demonstratives/ControladorRendaVariavel.hpp"

namespace orva {

ControladorRendaVariavel::ControladorRendaVariavel(std::unique_ptr<CadastroRendaVariavel> cadastro)
    : cadastro_(std::move(cadastro)) {}

std::shared_ptr<ColecaoRendaVariavel> ControladorRendaVariavel::meses(const IdDeclaracao& id) const {
    return cadastro_->meses(id);
}

RendaVariavel* ControladorRendaVariavel::mes(const IdDeclaracao& id, int m) const { return cadastro_->mes(id, m); }

void ControladorRendaVariavel::salvar(const IdDeclaracao& id) const { cadastro_->salvar(id); }

// ApuracaoRendaVariavel is returned by value, so the caller holds its own copy of the month's
// computed lines.
ApuracaoRendaVariavel ControladorRendaVariavel::apuracao(const IdDeclaracao& id, int m) const {
    return cadastro_->apuracao(id, m);
}

double ControladorRendaVariavel::totalBases(const IdDeclaracao& id) const { return cadastro_->totalBases(id); }

double ControladorRendaVariavel::ganhosLiquidosExclusivos(const IdDeclaracao& id) const {
    return cadastro_->ganhosLiquidosExclusivos(id);
}

double ControladorRendaVariavel::totalImpostoPago(const IdDeclaracao& id) const {
    return cadastro_->totalImpostoPago(id);
}

double ControladorRendaVariavel::totalIRFonte(const IdDeclaracao& id) const { return cadastro_->totalIRFonte(id); }

double ControladorRendaVariavel::totalResultados(const IdDeclaracao& id) const {
    return cadastro_->totalResultados(id);
}

double ControladorRendaVariavel::totalImpostoDevido(const IdDeclaracao& id) const {
    return cadastro_->totalImpostoDevido(id);
}

double ControladorRendaVariavel::totalImpostoAPagar(const IdDeclaracao& id) const {
    return cadastro_->totalImpostoAPagar(id);
}

// Whether the demonstrative holds anything is decided by the registry, not by the controller.
bool ControladorRendaVariavel::preenchido(const IdDeclaracao& id) const { return cadastro_->preenchido(id); }

}  // namespace orva
