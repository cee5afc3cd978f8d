#pragma once
// What every registry of a rural list ficha does: it holds no items and
// forwards to the store of the place (Brazil or abroad), which keeps the items
// of the open return. An item included in a place takes that place.
#include <memory>

#include "demonstratives/LugarAtividadeRural.hpp"
#include "model/IRepositorioLista.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class IdDeclaracao;

template <class Repositorio>
class CadastroListaAR {
public:
    using Item = typename Repositorio::Item;
    using ColecaoItens = typename Repositorio::ColecaoItens;

    CadastroListaAR(Repositorio& brasil, Repositorio& exterior) : brasil_(brasil), exterior_(exterior) {}

    std::shared_ptr<ColecaoItens> listar(const IdDeclaracao& id, LocalAtividadeRural local,
                                         int ordem = kOrdemDocumento) const {
        return repositorio(local).recuperar(id, ordem);
    }
    void incluir(const IdDeclaracao& id, LocalAtividadeRural local, std::unique_ptr<Item> item) const {
        item->setLugar(local);
        repositorio(local).incluir(id, std::move(item));
    }
    void excluir(const IdDeclaracao& id, LocalAtividadeRural local, Item* item) const {
        repositorio(local).excluir(id, item);
    }
    void atualizar(const IdDeclaracao& id, LocalAtividadeRural local) const {
        repositorio(local).atualizar(id);
    }
    void salvar(const IdDeclaracao& id, LocalAtividadeRural local) const { repositorio(local).salvar(id); }
    void alterarOrdem(const IdDeclaracao& id, LocalAtividadeRural local, int ordem) const {
        repositorio(local).alterarOrdem(id, ordem);
    }
    // Brazil, then abroad.
    void salvar(const IdDeclaracao& id) const {
        brasil_.salvar(id);
        exterior_.salvar(id);
    }

    int quantidade(const IdDeclaracao& id, LocalAtividadeRural local) const {
        return listar(id, local)->contar();
    }

    // The issues of every item, Brazil then abroad, each list numbered from 1.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
        for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares) {
            const auto itens = listar(id, local);  // the collection must outlive the loop
            int item = 0;
            for (const Item* i : *itens) i->verificarPendencias(lista, local, ++item);
        }
    }

protected:
    // Sum of one value over the items of a place, recomputed at every call.
    template <class Valor>
    double somar(const IdDeclaracao& id, LocalAtividadeRural local, Valor valor) const {
        const auto itens = listar(id, local);
        double total = 0.0;
        for (const Item* item : *itens) total += valor(*item);
        return total;
    }

private:
    Repositorio& repositorio(LocalAtividadeRural local) const {
        return local == LocalAtividadeRural::Exterior ? exterior_ : brasil_;
    }

    Repositorio& brasil_;
    Repositorio& exterior_;
};

}  // namespace orva
