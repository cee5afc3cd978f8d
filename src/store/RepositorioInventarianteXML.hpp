/*
 * Stores the estate administrator as a single "Inventariante" element through the generic
 * single-ficha repository.
 */
#pragma once
// The estate administrator of the returns, as the element "Inventariante".
#include "model/IRepositorioInventariante.hpp"
#include "store/RepositorioUnicoXML.hpp"

namespace orva {

class RepositorioInventarianteXML : public RepositorioUnicoXML<IRepositorioInventariante> {
public:
    // The sixth field carries this ficha's own recover-error message, where the list and
    // demonstrative descriptors here leave it empty.
    static constexpr DescritorFichaXML kDescritor{
        "Inventariante", "Dividas",       TipoFicha::Inventariante,
        "Inventariante", "Inventariante", "Repositório XML - Erro recuperando cache local de Inventariante!"};
    explicit RepositorioInventarianteXML(IRepositorioORVAXML& repositorio)
        : RepositorioUnicoXML(repositorio, kDescritor) {}
};

}  // namespace orva
