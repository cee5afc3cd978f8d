/*
 * Stores the alimentandos through the generic list repository, as "Alimentando" items of an
 * "Alimentandos" container.
 */
#pragma once
// RepositorioAlimentandoXML0
#include "model/IRepositorioAlimentando.hpp"
#include "store/RepositorioListaXML.hpp"

namespace orva {

class RepositorioAlimentandoXML : public RepositorioListaXML<IRepositorioAlimentando> {
public:
    // The container follows "Dependentes", and "Alimentandos" names the ficha in messages.
    static constexpr DescritorFichaXML kDescritor{"Alimentandos", "Dependentes", TipoFicha::Alimentando,
                                                  "Alimentandos", "Alimentando"};
    explicit RepositorioAlimentandoXML(IRepositorioORVAXML& repositorio)
        : RepositorioListaXML(repositorio, kDescritor, "Alimentando") {}
};

}  // namespace orva
