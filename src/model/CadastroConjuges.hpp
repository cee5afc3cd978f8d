#pragma once
// The spouses of the returns; the store keeps each inside its taxpayer. The
// spouse's CPF is checked with the identification ficha.
#include "model/IRepositorioConjuge.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class CadastroConjuges {
public:
    explicit CadastroConjuges(IRepositorioConjuge& repositorio) : repositorio_(repositorio) {}

    Conjuge& recuperar(const IdDeclaracao& id) { return repositorio_.recuperar(id); }
    void salvar(const IdDeclaracao& id) { repositorio_.salvar(id); }
    // The spouse's figure shown under "RESULTADO" and transported to the summary.
    double resultado(const IdDeclaracao& id) { return repositorio_.recuperar(id).resultado(); }

private:
    IRepositorioConjuge& repositorio_;
};

}  // namespace orva
