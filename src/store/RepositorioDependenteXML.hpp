/*
 * Stores the dependents through the generic list repository, as "Dependente" items of a
 * "Dependentes" container that follows "RendTribExclusiva".
 */
#pragma once
// RepositorioDependenteXML0
#include "model/IRepositorioDependente.hpp"
#include "store/RepositorioListaXML.hpp"

namespace orva {

class RepositorioDependenteXML : public RepositorioListaXML<IRepositorioDependente> {
public:
    static constexpr DescritorFichaXML kDescritor{"Dependentes", "RendTribExclusiva", TipoFicha::Dependente,
                                                  "Dependentes", "Dependente"};
    explicit RepositorioDependenteXML(IRepositorioORVAXML& repositorio)
        : RepositorioListaXML(repositorio, kDescritor, "Dependente") {}
};

}  // namespace orva
