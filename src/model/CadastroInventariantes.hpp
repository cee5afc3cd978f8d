#pragma once
// The estate administrators of the returns; the store keeps them.
#include "model/IRepositorioInventariante.hpp"
#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class CadastroInventariantes {
public:
    explicit CadastroInventariantes(IRepositorioInventariante& repositorio) : repositorio_(repositorio) {}

    Inventariante& recuperar(const IdDeclaracao& id) { return repositorio_.recuperar(id); }
    void salvar(const IdDeclaracao& id) { repositorio_.salvar(id); }
    // The issues of the ficha "Espólio" about the administrator (the comparison
    // with the taxpayer's CPF is InformacoesObrigatorias::verificarCpfInventariante).
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) {
        repositorio_.recuperar(id).verificarPendencias(lista);
    }

private:
    IRepositorioInventariante& repositorio_;
};

}  // namespace orva
