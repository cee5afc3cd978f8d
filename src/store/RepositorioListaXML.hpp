#pragma once
// The list-ficha protocol over the return document: recover answers the
// collection over the cache in the asked order; include writes the new item's
// element into the document at once (unless it has nothing typed in it) and
// keeps the object; exclude and update
// only change the cache, which save writes back as a whole new container (in
// document order) before the return document is saved. A repository destroyed
// with unsaved changes saves them for the current return.
#include <memory>

#include "model/IdDeclaracao.hpp"
#include "store/ListaCacheXML.hpp"
#include "store/RepositorioFichaXML.hpp"

namespace orva {

template <class Interface>
class RepositorioListaXML : public Interface, protected RepositorioFichaXML {
public:
    using T = typename Interface::Item;
    using C = typename Interface::ColecaoItens;

    RepositorioListaXML(IRepositorioORVAXML& repositorio, const DescritorFichaXML& descritor,
                        const char* item)
        : RepositorioFichaXML(repositorio, descritor), item_(item) {}

    ~RepositorioListaXML() override {
        const IdDeclaracao* corrente = repositorio().idCorrente();
        if (!modificado_ || !corrente) return;
        try {
            salvar(IdDeclaracao(*corrente));
        } catch (const std::exception&) {
            // A destructor cannot report: the changes of a return that is no
            // longer the one in the cache are left unsaved, as they would be on reset.
        }
    }

    std::shared_ptr<C> recuperar(const IdDeclaracao& id, int ordem = kOrdemDocumento) override {
        esvaziarSeNaoCorrente(id);
        carregarCache(id);
        lista_.aplicarOrdem(ordem);
        return lista_.colecao();
    }

    void salvar(const IdDeclaracao& id) override {
        exigirCarregado(id, mensagens().salvarAntes());
        executarOperacaoXML(mensagens().salvando(), [&] {
            gravarContainer([&](pugi::xml_node novo) { lista_.escrever(novo, item_); });
            modificado_ = false;
        });
    }

    void incluir(const IdDeclaracao& id, std::unique_ptr<T> item) override {
        executarOperacaoXML(mensagens().incluindo(), [&] {
            esvaziarSeNaoCorrente(id);
            carregarCache(id);
            // An item with nothing typed in it is kept in the list, not written.
            if (!itemVazio(*item)) FabricaXML<T>::acrescentar(container(), item_, *item);
            lista_.acrescentar(std::move(item));
            modificado_ = true;
        });
    }

    void excluir(const IdDeclaracao& id, T* item) override {
        exigirCarregado(id, mensagens().excluirAntes());
        if (lista_.remover(item)) modificado_ = true;
    }

    void atualizar(const IdDeclaracao& id) override {
        exigirCarregado(id, mensagens().atualizarAntes());
        modificado_ = true;
    }

    void alterarOrdem(const IdDeclaracao& id, int ordem) override {
        executarOperacaoXML(mensagens().mudandoOrdem(), [&] {
            carregarCache(id);
            lista_.aplicarOrdem(ordem);
        });
    }

protected:
    void lerDoDom(pugi::xml_node container) override {
        lista_.ler(container, item_);
        modificado_ = false;
    }
    void esvaziarCache() override {
        lista_.esvaziar();
        modificado_ = false;
    }

private:
    const char* item_;
    ListaCacheXML<T, C> lista_;
    bool modificado_ = false;
};

}  // namespace orva
