#include "fachada/ControladorArquivoXML.hpp"

#include "model/CadastroDeclaracoes.hpp"
#include "store/IRepositorioORVAXML.hpp"

namespace orva {

void ControladorArquivoXML::exportar(const IdDeclaracao& id, const std::string& caminho) const {
    repositorio_.exportar(id, caminho);
}

std::unique_ptr<IdDeclaracao> ControladorArquivoXML::importar(const std::string& caminho) const {
    auto id = repositorio_.lerIdIntegrador(caminho);
    repositorio_.importar(*id);
    // Writing the files does not touch the index: opening and saving the
    // imported return puts it there, so that the catalogue lists it at once.
    declaracoes_.recuperarDeclaracao(*id);
    declaracoes_.salvarDeclaracao(*id);
    return id;
}

}  // namespace orva
