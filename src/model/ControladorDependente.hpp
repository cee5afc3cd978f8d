#pragma once
// Forwards the dependents of a return: the list (removal releases the payments
// of code "02" that name the dependent), finding by key, a new dependent, the
// deduction for dependents, and loading the list of a complete return, for
// which it asks the catalogue the return's model.
#include "model/CadastroDependentes.hpp"
#include "model/ColecaoDependentes.hpp"
#include "model/ControladorLista.hpp"
#include "model/Dependente.hpp"

namespace orva {

class CadastroDeclaracoes;

class ControladorDependente : public ControladorLista<CadastroDependentes, Dependente, ColecaoDependentes> {
public:
    // The catalogue belongs to the catalogue's controller and must outlive this one.
    ControladorDependente(std::unique_ptr<CadastroDependentes> cadastro, CadastroDeclaracoes& declaracoes);

    Dependente* porChave(const IdDeclaracao& id, int chave) const;
    std::unique_ptr<Dependente> novo(const IdDeclaracao& id) const;
    // Number of dependents × 1272 reais. Not rounded.
    double deducaoDependentes(const IdDeclaracao& id) const;
    // Brings the dependents of a complete return into memory; nothing for a simplified one.
    void carregar(const IdDeclaracao& id) const;

private:
    CadastroDeclaracoes& declaracoes_;
};

}  // namespace orva
