#pragma once
// The store of returns as the ficha repositories see it: the working documents
// of the open return, its identity, the namespace of the elements, the identity
// each ficha kind has read into its cache, and saving the documents. Also the
// exchange file of one whole return (export, read, import).
//
// Failures are ERepositorioXMLError with the store's messages.
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "store/TipoFicha.hpp"

namespace orva {

class IdDeclaracao;

class IRepositorioORVAXML {
public:
    virtual ~IRepositorioORVAXML() = default;

    // A return is current and its identifier is that one.
    virtual bool ehCorrente(const IdDeclaracao& id) const = 0;
    // Makes the identity current: its three files are loaded into the working
    // documents (the documents of the return current before are saved first).
    virtual void carregar(const IdDeclaracao& id) = 0;
    // Writes the exchange file of the return to that path.
    virtual void exportar(const IdDeclaracao& id, const std::string& caminho) = 0;
    // Writes the identity's three files from the exchange file read last.
    virtual void importar(const IdDeclaracao& id) = 0;
    // Loads an exchange file and answers the identity found in it.
    virtual std::unique_ptr<IdDeclaracao> lerIdIntegrador(const std::string& caminho) = 0;

    // Roots of the working documents of the current return (null when none).
    virtual pugi::xml_node raizDeclaracao() = 0;
    virtual pugi::xml_node raizGanhosCapital() = 0;
    virtual pugi::xml_node raizVariacaoCambial() = 0;
    virtual const std::string& namespaceURI() const = 0;
    // The current identity, or nothing.
    virtual const IdDeclaracao* idCorrente() const = 0;

    // The identifier whose data the ficha kind holds in its cache, or nothing.
    virtual const std::string* idCarregadoFicha(TipoFicha tipo) const = 0;
    // Records it (nothing forgets it).
    virtual void setIdCarregadoFicha(TipoFicha tipo, const IdDeclaracao* id) = 0;

    // Each writes its working document to its file when the document holds a
    // tree, a return is current and the path is known.
    virtual void salvarDeclaracaoXML() = 0;
    virtual void salvarGanhosCapitalXML() = 0;
    virtual void salvarVariacaoCambialXML() = 0;
};

}  // namespace orva
