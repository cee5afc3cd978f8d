#pragma once
// The exempt income of the returns: the record of a return, its totals and its
// verification. The record lives in the store.
#include "model/IRepositorioRendIsentosNaoTributaveis.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class IdDeclaracao;

class CadastroRendIsentosNaoTributaveis {
public:
    explicit CadastroRendIsentosNaoTributaveis(IRepositorioRendIsentosNaoTributaveis& repositorio)
        : repositorio_(repositorio) {}

    RendIsentosNaoTributaveis& recuperar(const IdDeclaracao& id) const { return repositorio_.recuperar(id); }
    void salvar(const IdDeclaracao& id) const { repositorio_.salvar(id); }

    // Not rounded: the return rounds them.
    double totalIsentos(const IdDeclaracao& id) const { return recuperar(id).totalIsentos(); }
    double totalIsentosTitular(const IdDeclaracao& id) const { return recuperar(id).totalIsentosTitular(); }

    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
        recuperar(id).verificarPendencias(lista);
    }

private:
    IRepositorioRendIsentosNaoTributaveis& repositorio_;
};

}  // namespace orva
