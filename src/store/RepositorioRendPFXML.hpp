#pragma once
// The holder's twelve months of income from individuals and abroad, as "RendsPF".
#include "model/IRepositorioRendPF.hpp"
#include "store/RepositorioMensalXML.hpp"

namespace orva {

class RepositorioRendPFXML : public RepositorioMensalXML<IRepositorioRendPF, false> {
public:
    static constexpr DescritorFichaXML kDescritor{"RendsPF", "RendsPJ", TipoFicha::RendPF, "Rendimentos PF",
                                                  "Rendimentos PF"};
    explicit RepositorioRendPFXML(IRepositorioORVAXML& repositorio)
        : RepositorioMensalXML(repositorio, kDescritor) {}
};

}  // namespace orva
