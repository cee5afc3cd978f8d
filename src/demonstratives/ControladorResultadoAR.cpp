/*
 * Owns the registry of the rural activity result and forwards each of its lines, computing nothing
 * here. Most queries take a place, Brazil or abroad, while the loss-carry check, the reset of the
 * previous year's loss and the simplified-simulation adjustment take only the return.
 */
#include "demonstratives/ControladorResultadoAR.hpp"

namespace orva {

ControladorResultadoAR::ControladorResultadoAR(std::unique_ptr<CadastroResultadoAR> cadastro)
    : cadastro_(std::move(cadastro)) {}

// Returns a non-const reference held by the registry, not a copy, so edits made through it change
// the registry's own object; salvar for the same place then stores it.
ResultadoAR& ControladorResultadoAR::recuperar(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro_->recuperar(id, local);
}

void ControladorResultadoAR::salvar(const IdDeclaracao& id, LocalAtividadeRural local) const {
    cadastro_->salvar(id, local);
}

double ControladorResultadoAR::receitaBruta(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro_->receitaBruta(id, local);
}

double ControladorResultadoAR::despesas(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro_->despesas(id, local);
}

double ControladorResultadoAR::resultadoI(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro_->resultadoI(id, local);
}

double ControladorResultadoAR::resultadoAposCompensacao(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro_->resultadoAposCompensacao(id, local);
}

double ControladorResultadoAR::arbitramento(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro_->arbitramento(id, local);
}

double ControladorResultadoAR::resultadoTributavel(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro_->resultadoTributavel(id, local);
}

double ControladorResultadoAR::prejuizoACompensar(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro_->prejuizoACompensar(id, local);
}

double ControladorResultadoAR::resultadoNaoTributavel(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro_->resultadoNaoTributavel(id, local);
}

bool ControladorResultadoAR::temPrejuizoACompensar(const IdDeclaracao& id) const {
    return cadastro_->temPrejuizoACompensar(id);
}

// Unlike the queries around it, this call changes data held by the registry, and it does so for
// the whole return rather than for one place.
void ControladorResultadoAR::zerarPrejuizoExercicioAnterior(const IdDeclaracao& id) const {
    cadastro_->zerarPrejuizoExercicioAnterior(id);
}

double ControladorResultadoAR::ajusteSimulacaoSimplificada(const IdDeclaracao& id) const {
    return cadastro_->ajusteSimulacaoSimplificada(id);
}

}  // namespace orva
