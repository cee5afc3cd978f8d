#pragma once
// What every ficha repository shares: the cache protocol against the store (a
// ficha's cache holds the data of one identity, and the store's slot for the
// ficha kind tells whether it still matches the current documents), its
// container in the return document, and its messages.
#include <pugixml.hpp>
#include <string>

#include "store/DescritorFichaXML.hpp"
#include "store/DomXML.hpp"
#include "store/FalhaRepositorioXML.hpp"
#include "store/IRepositorioORVAXML.hpp"
#include "store/MensagensFichaXML.hpp"

namespace orva {

class IdDeclaracao;

class RepositorioFichaXML {
public:
    virtual ~RepositorioFichaXML() = default;
    RepositorioFichaXML(const RepositorioFichaXML&) = delete;
    RepositorioFichaXML& operator=(const RepositorioFichaXML&) = delete;

protected:
    RepositorioFichaXML(IRepositorioORVAXML& repositorio, const DescritorFichaXML& descritor)
        : repositorio_(repositorio), descritor_(descritor), mensagens_(descritor) {}

    IRepositorioORVAXML& repositorio() const { return repositorio_; }
    const DescritorFichaXML& descritor() const { return descritor_; }
    const MensagensFichaXML& mensagens() const { return mensagens_; }

    // The identity is current and the cache holds its data.
    bool cacheValido(const IdDeclaracao& id) const;
    // Nothing when the cache is valid; otherwise the store loads the identity
    // when it is not current and the cache is read from the documents. On
    // failure the cache is emptied and forgotten.
    void carregarCache(const IdDeclaracao& id);
    // A cache of another return is freed before the store loads this one.
    void esvaziarSeNaoCorrente(const IdDeclaracao& id);
    // Raises the message unless the cache holds this identity's data.
    void exigirCarregado(const IdDeclaracao& id, const std::string& mensagem) const;

    // The ficha's container among the children of the return document's root,
    // created after its sibling when missing.
    pugi::xml_node container() const;
    // A new container written by `escrever` takes the place of the old one (or
    // is placed after its sibling) and the return document is saved.
    template <class F>
    void gravarContainer(F&& escrever) {
        pugi::xml_node raiz = repositorio_.raizDeclaracao();
        pugi::xml_node antigo = raiz.child(descritor_.container);
        pugi::xml_node novo = DomXML::novoNoLugar(raiz, antigo, descritor_.container, descritor_.irmao);
        escrever(novo);
        if (antigo) raiz.remove_child(antigo);
        repositorio_.salvarDeclaracaoXML();
    }

    // Fills the cache from the container; the objects read replace the old ones.
    virtual void lerDoDom(pugi::xml_node container) = 0;
    virtual void esvaziarCache() = 0;

private:
    void lerCache();

    IRepositorioORVAXML& repositorio_;
    const DescritorFichaXML descritor_;
    const MensagensFichaXML mensagens_;
};

}  // namespace orva
