#pragma once
// The herd of the rural activity of the returns, in Brazil and abroad: the five
// species of each place and the verification of the fichas "Movimentação do
// Rebanho".
#include <memory>

#include "demonstratives/IRepositorioRebanhoAR.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class IdDeclaracao;

class CadastroRebanhoAR {
public:
    CadastroRebanhoAR(IRepositorioRebanhoAR& brasil, IRepositorioRebanhoAR& exterior)
        : brasil_(brasil), exterior_(exterior) {}

    std::shared_ptr<ColecaoRebanhoAR> especies(const IdDeclaracao& id, LocalAtividadeRural local) const {
        return repositorio(local).recuperar(id);
    }
    // The row of that species (1 to 5), or nothing.
    RebanhoAR* especie(const IdDeclaracao& id, LocalAtividadeRural local, int numero) const {
        return especies(id, local)->especie(numero);
    }
    void salvar(const IdDeclaracao& id, LocalAtividadeRural local) const { repositorio(local).salvar(id); }
    // Brazil, then abroad.
    void salvar(const IdDeclaracao& id) const;

    // Any count of any species of the place is not zero.
    bool temMovimentacao(const IdDeclaracao& id, LocalAtividadeRural local) const;

    // The species of Brazil, then those abroad, each numbered by its row.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const;

private:
    IRepositorioRebanhoAR& repositorio(LocalAtividadeRural local) const {
        return local == LocalAtividadeRural::Exterior ? exterior_ : brasil_;
    }

    IRepositorioRebanhoAR& brasil_;
    IRepositorioRebanhoAR& exterior_;
};

}  // namespace orva
