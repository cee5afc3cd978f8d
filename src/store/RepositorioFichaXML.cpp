#include "store/RepositorioFichaXML.hpp"

#include "model/IdDeclaracao.hpp"

namespace orva {

bool RepositorioFichaXML::cacheValido(const IdDeclaracao& id) const {
    const std::string* carregado = repositorio_.idCarregadoFicha(descritor_.tipo);
    return repositorio_.ehCorrente(id) && carregado && *carregado == id.identificador();
}

void RepositorioFichaXML::carregarCache(const IdDeclaracao& id) {
    if (cacheValido(id)) return;
    try {
        executarOperacaoXML(mensagens_.recuperando(), [&] {
            if (!repositorio_.ehCorrente(id)) repositorio_.carregar(id);
            lerCache();
        });
    } catch (...) {
        esvaziarCache();
        repositorio_.setIdCarregadoFicha(descritor_.tipo, nullptr);
        throw;
    }
}

void RepositorioFichaXML::lerCache() {
    executarOperacaoXML(mensagens_.carregando(), [&] {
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

pugi::xml_node RepositorioFichaXML::container() const {
    return DomXML::filhoOuNovo(repositorio_.raizDeclaracao(), descritor_.container, descritor_.irmao);
}

}  // namespace orva
