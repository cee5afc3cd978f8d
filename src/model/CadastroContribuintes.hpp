#pragma once
// The taxpayers' identification of the returns; the store keeps them.
#include "model/IRepositorioContribuinte.hpp"
#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class CadastroContribuintes {
public:
    explicit CadastroContribuintes(IRepositorioContribuinte& repositorio) : repositorio_(repositorio) {}

    // The taxpayer of that return (an empty one for a new return).
    Contribuinte& recuperar(const IdDeclaracao& id) { return repositorio_.recuperar(id); }
    void salvar(const IdDeclaracao& id) { repositorio_.salvar(id); }
    // The issues of the ficha "Identificação do Contribuinte".
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) {
        repositorio_.recuperar(id).verificarPendencias(lista);
    }

private:
    IRepositorioContribuinte& repositorio_;
};

}  // namespace orva
