/*
 * Implements the cache protocol of the ficha repositories: a cache is valid only while its return
 * is current and the store's mark for the ficha's type equals that return's identifier. Elements
 * are reached from the document root through an optional rural part and an optional container,
 * each found or made.
 */
#include "store/RepositorioFichaXML.hpp"

#include "model/IdDeclaracao.hpp"

namespace orva {

bool RepositorioFichaXML::cacheValido(const IdDeclaracao& id) const {
    const std::string* carregado = repositorio_.idCarregadoFicha(descritor_.tipo);
    // A null mark means no return is loaded for this type.
    return repositorio_.ehCorrente(id) && carregado && *carregado == id.identificador();
}

void RepositorioFichaXML::carregarCache(const IdDeclaracao& id) {
    if (cacheValido(id)) return;
    try {
        executarOperacaoXML(mensagens_.recuperando(), [&] {
            // The whole return is loaded only when it is not already current.
            if (!repositorio_.ehCorrente(id)) repositorio_.carregar(id);
            lerCache();
        });
    } catch (...) {
        // A failure empties the cache and clears the mark, so the next call reloads rather than
        // trusting partial data.
        esvaziarCache();
        repositorio_.setIdCarregadoFicha(descritor_.tipo, nullptr);
        throw;
    }
}

void RepositorioFichaXML::lerCache() {
    executarOperacaoXML(mensagens_.carregando(), [&] {
        // The mark is set before reading, and carregarCache's handler clears it if the read fails.
        repositorio_.setIdCarregadoFicha(descritor_.tipo, repositorio_.idCorrente());
        lerDoDom(container());
    });
}

void RepositorioFichaXML::esvaziarSeNaoCorrente(const IdDeclaracao& id) {
    if (!repositorio_.ehCorrente(id)) esvaziarCache();
}

void RepositorioFichaXML::exigirCarregado(const IdDeclaracao& id, const std::string& mensagem) const {
    if (!cacheValido(id)) throw ERepositorioXMLError(mensagem);
}

pugi::xml_node RepositorioFichaXML::raiz() const {
    switch (descritor_.documento) {
        case DocumentoXML::GanhosCapital: return repositorio_.raizGanhosCapital();
        case DocumentoXML::VariacaoCambial: return repositorio_.raizVariacaoCambial();
        case DocumentoXML::Declaracao: break;
    }
    return repositorio_.raizDeclaracao();
}

pugi::xml_node RepositorioFichaXML::pai() const {
    if (!descritor_.parte) return raiz();
    return DomXML::filhoOuNovo(raiz(), descritor_.parte, descritor_.irmaoParte);
}

pugi::xml_node RepositorioFichaXML::container() const {
    if (!descritor_.container) return pai();
    return DomXML::filhoOuNovo(pai(), descritor_.container, descritor_.irmao);
}

void RepositorioFichaXML::salvarDocumento() const {
    switch (descritor_.documento) {
        case DocumentoXML::GanhosCapital: repositorio_.salvarGanhosCapitalXML(); return;
        case DocumentoXML::VariacaoCambial: repositorio_.salvarVariacaoCambialXML(); return;
        case DocumentoXML::Declaracao: repositorio_.salvarDeclaracaoXML(); return;
    }
}

}  // namespace orva
