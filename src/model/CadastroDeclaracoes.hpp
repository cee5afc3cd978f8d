#pragma once
// The model's one door to the store of returns: lists the identities, finds
// one, opens, saves and deletes a return, and makes new ones (one per CPF).
#include <memory>
#include <string>
#include <string_view>

#include "model/ColecaoIdDeclaracoes.hpp"
#include "model/IRepositorioDeclaracao.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class CadastroDeclaracoes {
public:
    explicit CadastroDeclaracoes(IRepositorioDeclaracao& repositorio) : repositorio_(repositorio) {}

    void salvarDeclaracao(const IdDeclaracao& id) { repositorio_.salvarDeclaracao(id); }
    bool podeAbrir(const IdDeclaracao& id) { return repositorio_.podeAbrir(id); }
    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) { return repositorio_.recuperarDeclaracao(id); }
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() { return repositorio_.listarIdDeclaracoes(); }
    std::unique_ptr<IdDeclaracao> localizarIdDeclaracao(const std::string& identificador) {
        return repositorio_.localizarIdDeclaracao(identificador);
    }
    void reiniciar() { repositorio_.reiniciar(); }
    void excluirDeclaracao(const IdDeclaracao& id) { repositorio_.excluirDeclaracao(id); }
    void abrirParaEscrita(const IdDeclaracao& id) { repositorio_.abrirParaEscrita(id); }
    void fecharParaEscrita() { repositorio_.fecharParaEscrita(); }
    void adiarGravacoes() { repositorio_.adiarGravacoes(); }
    void concluirGravacoes() { repositorio_.concluirGravacoes(); }

    // First steps of a new return: the CPF as typed (mask and all) must pass the
    // CPF rule and must not already have a return in the store. Answers the new
    // identity, keyed by the CPF; nothing reaches the store.
    std::unique_ptr<IdDeclaracao> iniciarNovaDeclaracao(std::string_view cpfDigitado);
    // On confirmation of the new-return dialog: the identity takes the typed CPF
    // and name and the chosen model, starts as neither written nor decided on
    // rectifying, and the empty return is made in the store and saved.
    Declaracao& confirmarNovaDeclaracao(IdDeclaracao& id, std::string_view cpfDigitado, std::string nome,
                                        bool completa);

private:
    IRepositorioDeclaracao& repositorio_;
};

}  // namespace orva
