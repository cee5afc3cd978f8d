/*
 * Hands every call about a return's capital-gains demonstrative to the registry it owns, with the
 * same return id and nothing added. The controller keeps no state of its own and enforces no order
 * of calls; any order an import needs is left to the caller and the registry.
 */
#include "demonstratives/ControladorGanhosCapital.hpp"

namespace orva {

// Takes ownership of the registry; every method dereferences it without a check, so the caller
// must pass a registry.
ControladorGanhosCapital::ControladorGanhosCapital(std::unique_ptr<CadastroGanhosCapital> cadastro)
    : cadastro_(std::move(cadastro)) {}

// Each list comes back as a shared pointer to a const collection: a caller may keep it after the
// call but cannot change it through it.
std::shared_ptr<const ColecaoBemGanhoCapital<BemImovelGanhoCapital>> ControladorGanhosCapital::bensImoveis(
    const IdDeclaracao& id) const {
    return cadastro_->bensImoveis(id);
}

std::shared_ptr<const ColecaoBemGanhoCapital<BemMovelGanhoCapital>> ControladorGanhosCapital::bensMoveis(
    const IdDeclaracao& id) const {
    return cadastro_->bensMoveis(id);
}

std::shared_ptr<const ColecaoBemGanhoCapital<BemParticipacaoSocietariaGanhoCapital>>
ControladorGanhosCapital::participacoes(const IdDeclaracao& id) const {
    return cadastro_->participacoes(id);
}

const TransportesGanhoCapital& ControladorGanhosCapital::transportes(const IdDeclaracao& id) const {
    return cadastro_->transportes(id);
}

bool ControladorGanhosCapital::preenchido(const IdDeclaracao& id) const { return cadastro_->preenchido(id); }

void ControladorGanhosCapital::reiniciar(const IdDeclaracao& id) const { cadastro_->reiniciar(id); }

// Each overload moves the item into the registry, so after the call the caller's pointer is empty.
void ControladorGanhosCapital::incluir(const IdDeclaracao& id, std::unique_ptr<BemImovelGanhoCapital> bem) const {
    cadastro_->incluir(id, std::move(bem));
}

void ControladorGanhosCapital::incluir(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem) const {
    cadastro_->incluir(id, std::move(bem));
}

void ControladorGanhosCapital::incluir(const IdDeclaracao& id,
                                       std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) const {
    cadastro_->incluir(id, std::move(bem));
}

// Saving goes through the registry; the carried totals are written separately through
// gravarTransportes.
void ControladorGanhosCapital::salvar(const IdDeclaracao& id) const { cadastro_->salvar(id); }

void ControladorGanhosCapital::gravarTransportes(const IdDeclaracao& id, const TransportesGanhoCapital& totais) const {
    cadastro_->gravarTransportes(id, totais);
}

}  // namespace orva
