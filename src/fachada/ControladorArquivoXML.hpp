#pragma once
// Forwards the exchange file of one whole return to the store: writing it for
// a return, and reading one in, which creates the return or replaces the one
// with the same identifier. It lives here, not with the model's controllers,
// because the exchange file is the XML store's own.
#include <memory>
#include <string>

#include "model/IdDeclaracao.hpp"

namespace orva {

class CadastroDeclaracoes;
class IRepositorioORVAXML;

class ControladorArquivoXML {
public:
    // The store and the catalogue belong to the model and must outlive the controller.
    ControladorArquivoXML(IRepositorioORVAXML& repositorio, CadastroDeclaracoes& declaracoes)
        : repositorio_(repositorio), declaracoes_(declaracoes) {}

    void exportar(const IdDeclaracao& id, const std::string& caminho) const;
    // The file is read and checked first; only then are the return's files
    // written and its entry in the index made or brought up to date.
    std::unique_ptr<IdDeclaracao> importar(const std::string& caminho) const;

private:
    IRepositorioORVAXML& repositorio_;
    CadastroDeclaracoes& declaracoes_;
};

}  // namespace orva
