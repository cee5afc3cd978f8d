#pragma once
// The exclusively taxed income of the returns, as the element "RendTribExclusiva".
#include "model/IRepositorioRendTribExclusiva.hpp"
#include "store/RepositorioUnicoXML.hpp"

namespace orva {

class RepositorioRendTribExclusivaXML : public RepositorioUnicoXML<IRepositorioRendTribExclusiva> {
public:
    static constexpr DescritorFichaXML kDescritor{"RendTribExclusiva", "RendimentosIsento", TipoFicha::RendTribExclusiva, "Rendimentos Sujeitos à Tributação Exclusiva", "Rendimentos Sujeitos à Tributação Exclusiva", ""};
    explicit RepositorioRendTribExclusivaXML(IRepositorioORVAXML& repositorio) : RepositorioUnicoXML(repositorio, kDescritor) {}
};

}  // namespace orva
