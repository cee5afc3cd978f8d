#pragma once
// The dependents' twelve months of income from individuals and abroad, as "RendsPFDependente".
#include "model/IRepositorioRendPFDependente.hpp"
#include "store/RepositorioMensalXML.hpp"

namespace orva {

class RepositorioRendPFDependenteXML : public RepositorioMensalXML<IRepositorioRendPFDependente, true> {
public:
    static constexpr DescritorFichaXML kDescritor{"RendsPFDependente", "RendsPF", TipoFicha::RendPFDependente,
                                                  "Rendimentos PF", "Rendimentos PF"};
    explicit RepositorioRendPFDependenteXML(IRepositorioORVAXML& repositorio)
        : RepositorioMensalXML(repositorio, kDescritor) {}
};

}  // namespace orva
