/*
 * Each method passes straight to the owned catalogue, adding no checks of its own. A new return
 * takes two calls: iniciarNovaDeclaracao yields an identity from the typed CPF, and
 * confirmarNovaDeclaracao completes it with name and model, returning the Declaracao. The
 * open/close and defer/conclude pairs also go straight through, so any order they need is the
 * catalogue's own.
 */
#include "model/ControladorDeclaracao.hpp"

namespace orva {

ControladorDeclaracao::ControladorDeclaracao(std::unique_ptr<CadastroDeclaracoes> cadastro)
    : cadastro_(std::move(cadastro)) {}

std::shared_ptr<ColecaoIdDeclaracoes> ControladorDeclaracao::listarIdDeclaracoes() const {
    // The collection is handed out through a shared pointer, so callers share it with the
    // catalogue.
    return cadastro_->listarIdDeclaracoes();
}

std::unique_ptr<IdDeclaracao> ControladorDeclaracao::localizarIdDeclaracao(const std::string& identificador) const {
    return cadastro_->localizarIdDeclaracao(identificador);
}

Declaracao& ControladorDeclaracao::recuperarDeclaracao(const IdDeclaracao& id) const {
    return cadastro_->recuperarDeclaracao(id);
}

void ControladorDeclaracao::salvarDeclaracao(const IdDeclaracao& id) const { cadastro_->salvarDeclaracao(id); }

bool ControladorDeclaracao::podeAbrir(const IdDeclaracao& id) const { return cadastro_->podeAbrir(id); }

void ControladorDeclaracao::excluirDeclaracao(const IdDeclaracao& id) const { cadastro_->excluirDeclaracao(id); }

void ControladorDeclaracao::reiniciar() const { cadastro_->reiniciar(); }

void ControladorDeclaracao::abrirParaEscrita(const IdDeclaracao& id) const { cadastro_->abrirParaEscrita(id); }

void ControladorDeclaracao::fecharParaEscrita() const { cadastro_->fecharParaEscrita(); }

void ControladorDeclaracao::adiarGravacoes() const { cadastro_->adiarGravacoes(); }

void ControladorDeclaracao::concluirGravacoes() const { cadastro_->concluirGravacoes(); }

std::unique_ptr<IdDeclaracao> ControladorDeclaracao::iniciarNovaDeclaracao(std::string_view cpfDigitado) const {
    return cadastro_->iniciarNovaDeclaracao(cpfDigitado);
}

Declaracao& ControladorDeclaracao::confirmarNovaDeclaracao(IdDeclaracao& id, std::string_view cpfDigitado,
                                                           std::string nome, bool completa) const {
    // nome is moved on; completa picks the complete or simplified model.
    return cadastro_->confirmarNovaDeclaracao(id, cpfDigitado, std::move(nome), completa);
}

}  // namespace orva
