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

    // The root of the ficha's working document.
    pugi::xml_node raiz() const;
    // The element whose child the container is: the root, or the ficha's part
    // of the return document (created after its sibling when missing).
    pugi::xml_node pai() const;
    // The ficha's container among the children of its part, created after its
    // sibling when missing.
    pugi::xml_node container() const;
    // Writes the ficha's working document to its file.
    void salvarDocumento() const;
    // A new container written by `escrever` takes the place of the old one (or
    // is placed after its sibling) and the ficha's document is saved.
    template <class F>
    void gravarContainer(F&& escrever) {
        pugi::xml_node parte = pai();
        pugi::xml_node antigo = parte.child(descritor_.container);
        pugi::xml_node novo = DomXML::novoNoLugar(parte, antigo, descritor_.container, descritor_.irmao);
        escrever(novo);
        if (antigo) parte.remove_child(antigo);
        salvarDocumento();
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
