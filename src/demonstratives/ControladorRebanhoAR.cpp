/*
 * Owns the herd registry and forwards each herd query and save to it, with the return and place
 * passed through unchanged.
 */
#include "demonstratives/ControladorRebanhoAR.hpp"

namespace orva {

ControladorRebanhoAR::ControladorRebanhoAR(std::unique_ptr<CadastroRebanhoAR> cadastro)
    : cadastro_(std::move(cadastro)) {}

std::shared_ptr<ColecaoRebanhoAR> ControladorRebanhoAR::especies(const IdDeclaracao& id,
                                                                 LocalAtividadeRural local) const {
    return cadastro_->especies(id, local);
}

// A null result means the registry has no row for that species number; callers must check it
// before use.
RebanhoAR* ControladorRebanhoAR::especie(const IdDeclaracao& id, LocalAtividadeRural local, int numero) const {
    return cadastro_->especie(id, local, numero);
}

void ControladorRebanhoAR::salvar(const IdDeclaracao& id, LocalAtividadeRural local) const {
    cadastro_->salvar(id, local);
}

}  // namespace orva
