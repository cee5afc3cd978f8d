#pragma once
// The exclusively taxed income of the returns: the record of a return, its
// totals and its verification. The record lives in the store.
#include "model/IRepositorioRendTribExclusiva.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class IdDeclaracao;

class CadastroRendTribExclusiva {
public:
    explicit CadastroRendTribExclusiva(IRepositorioRendTribExclusiva& repositorio) : repositorio_(repositorio) {}

    RendTribExclusiva& recuperar(const IdDeclaracao& id) const { return repositorio_.recuperar(id); }
    void salvar(const IdDeclaracao& id) const { repositorio_.salvar(id); }

    // Not rounded: the return rounds them.
    double totalTributacaoExclusiva(const IdDeclaracao& id) const {
        return recuperar(id).totalTributacaoExclusiva();
    }
    double totalTributacaoExclusivaTitular(const IdDeclaracao& id) const {
        return recuperar(id).totalTributacaoExclusivaTitular();
    }

    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
        recuperar(id).verificarPendencias(lista);
    }

private:
    IRepositorioRendTribExclusiva& repositorio_;
};

}  // namespace orva
