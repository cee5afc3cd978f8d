#pragma once
// A ficha made of one object (the taxpayer, the estate administrator, the
// exempt income ...): recover reads the object from its element (creating the
// element after its sibling when missing) and save writes a new element in
// place of the old one and saves the return document. The object is read into
// the same instance every time, so that a reference handed out stays valid.
#include <memory>

#include "model/IdDeclaracao.hpp"
#include "store/FabricaXML.hpp"
#include "store/RepositorioFichaXML.hpp"

namespace orva {

template <class Interface>
class RepositorioUnicoXML : public Interface, protected RepositorioFichaXML {
public:
    using T = typename Interface::Item;

    RepositorioUnicoXML(IRepositorioORVAXML& repositorio, const DescritorFichaXML& descritor)
        : RepositorioFichaXML(repositorio, descritor) {}

    T& recuperar(const IdDeclaracao& id) override {
        esvaziarSeNaoCorrente(id);
        carregarCache(id);
        return objeto_;
    }

    void salvar(const IdDeclaracao& id) override {
        exigirCarregado(id, mensagens().salvarAntes());
        executarOperacaoXML(mensagens().salvando(), [&] {
            gravarContainer([&](pugi::xml_node novo) { FabricaXML<T>::escrever(novo, objeto_); });
        });
    }

protected:
    void lerDoDom(pugi::xml_node container) override {
        objeto_ = T();
        FabricaXML<T>::lerEm(container, objeto_);
    }
    // A failed read leaves a new empty object (for the taxpayer: empty address,
    // spouse and table rows).
    void esvaziarCache() override { objeto_ = T(); }

private:
    T objeto_;
};

}  // namespace orva
