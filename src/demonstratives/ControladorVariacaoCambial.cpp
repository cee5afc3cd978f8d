/*
 * Implements the foreign-currency controller as a pure pass-through. Each query and each command
 * hands the same return id to the registry it owns and returns the registry's answer unchanged, so
 * the controller keeps no state and makes no checks of its own.
 */
#include "demonstratives/ControladorVariacaoCambial.hpp"

namespace orva {

// The controller takes sole ownership of the registry. The registry must not be null, because
// every method dereferences it without a check.
ControladorVariacaoCambial::ControladorVariacaoCambial(std::unique_ptr<CadastroVariacaoCambial> cadastro)
    : cadastro_(std::move(cadastro)) {}

// The shared_ptr to a const collection lets the caller keep the operations after the call but not
// change them through this pointer.
std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialReais>> ControladorVariacaoCambial::reais(
    const IdDeclaracao& id) const {
    return cadastro_->reais(id);
}

std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialMEstrangeira>> ControladorVariacaoCambial::estrangeiras(
    const IdDeclaracao& id) const {
    return cadastro_->estrangeiras(id);
}

std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialMista>> ControladorVariacaoCambial::mistas(
    const IdDeclaracao& id) const {
    return cadastro_->mistas(id);
}

std::shared_ptr<const ColecaoVariacaoCambial<Especie>> ControladorVariacaoCambial::especies(
    const IdDeclaracao& id) const {
    return cadastro_->especies(id);
}

const TransportesVariacaoCambial& ControladorVariacaoCambial::transportes(const IdDeclaracao& id) const {
    return cadastro_->transportes(id);
}

bool ControladorVariacaoCambial::preenchido(const IdDeclaracao& id) const { return cadastro_->preenchido(id); }

void ControladorVariacaoCambial::reiniciar(const IdDeclaracao& id) const { cadastro_->reiniciar(id); }

// Moving the unique_ptr leaves the caller's pointer empty and puts the operation in the registry's
// hands. The other three overloads do the same for their own kind of operation.
void ControladorVariacaoCambial::incluir(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialReais> operacao) const {
    cadastro_->incluir(id, std::move(operacao));
}

void ControladorVariacaoCambial::incluir(const IdDeclaracao& id,
                                         std::unique_ptr<VariacaoCambialMEstrangeira> operacao) const {
    cadastro_->incluir(id, std::move(operacao));
}

void ControladorVariacaoCambial::incluir(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMista> operacao) const {
    cadastro_->incluir(id, std::move(operacao));
}

void ControladorVariacaoCambial::incluir(const IdDeclaracao& id, std::unique_ptr<Especie> moeda) const {
    cadastro_->incluir(id, std::move(moeda));
}

// Every kind of operation of the return is saved in one registry call. The carried totals are not
// included here; they go through gravarTransportes.
void ControladorVariacaoCambial::salvar(const IdDeclaracao& id) const { cadastro_->salvar(id); }

void ControladorVariacaoCambial::gravarTransportes(const IdDeclaracao& id,
                                                   const TransportesVariacaoCambial& totais) const {
    cadastro_->gravarTransportes(id, totais);
}

}  // namespace orva
