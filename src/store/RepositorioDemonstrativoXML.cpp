/*
 * Clears a demonstrative's whole document before an import.
 */
#include "store/RepositorioDemonstrativoXML.hpp"

namespace orva {

void DocumentoDemonstrativoXML::limpar(const IdDeclaracao& id) {
    executarOperacaoXML(mensagemLimpando_, [&] {
        // Loading first makes the document belong to this return before it is emptied.
        garantirCache(id);
        pugi::xml_node documento = raiz().root();
        if (!documento) throw ERepositorioXMLError(mensagemLimpando_);
        while (pugi::xml_node filho = documento.first_child()) documento.remove_child(filho);
        documento.append_child(elementoRaiz_)
            .append_attribute("xmlns")
            .set_value(repositorio().namespaceURI().c_str());
        // The parts are emptied last, so the cache matches the bare root.
        esvaziarCache();
    });
}

}  // namespace orva
