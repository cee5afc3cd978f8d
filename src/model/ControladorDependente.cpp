/*
 * Passes the dependents' operations to the owned catalogue. It borrows the returns catalogue only
 * to read a return's model before loading.
 */
#include "model/ControladorDependente.hpp"

#include "model/CadastroDeclaracoes.hpp"
#include "model/Declaracao.hpp"

namespace orva {

ControladorDependente::ControladorDependente(std::unique_ptr<CadastroDependentes> cadastro,
                                             CadastroDeclaracoes& declaracoes)
    : ControladorLista(std::move(cadastro)), declaracoes_(declaracoes) {}

Dependente* ControladorDependente::porChave(const IdDeclaracao& id, int chave) const {
    return cadastro().porChave(id, chave);
}

std::unique_ptr<Dependente> ControladorDependente::novo(const IdDeclaracao& id) const {
    return cadastro().novoDependente(id);
}

double ControladorDependente::deducaoDependentes(const IdDeclaracao& id) const {
    // The deduction is answered as the catalogue computes it, not rounded here.
    return cadastro().deducaoDependentes(id);
}

void ControladorDependente::carregar(const IdDeclaracao& id) const {
    // Only a complete return lists its dependents. A simplified one loads nothing, and the fetched
    // return is used just for its model.
    if (declaracoes_.recuperarDeclaracao(id).id().completa()) listar(id);
}

}  // namespace orva
