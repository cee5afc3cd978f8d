#pragma once
// Other income and tax paid of the simplified returns.
#include "model/IRepositorioRendImpostoPago.hpp"
#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class CadastroRendImpostoPago {
public:
    explicit CadastroRendImpostoPago(IRepositorioRendImpostoPago& repositorio) : repositorio_(repositorio) {}

    RendImpostoPago& recuperar(const IdDeclaracao& id) { return repositorio_.recuperar(id); }
    bool existe(const IdDeclaracao& id) { return repositorio_.existe(id); }
    void salvar(const IdDeclaracao& id) { repositorio_.salvar(id); }
    // The issues of "Demais Rendimentos e Imposto Pago do Titular" and "... dos Dependentes".
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) {
        repositorio_.recuperar(id).verificarPendencias(lista);
    }

private:
    IRepositorioRendImpostoPago& repositorio_;
};

}  // namespace orva
