/*
 * Stores the assets through the generic list repository, as "Bem" items of a "Bens" container that
 * follows "Pagamentos".
 */
#pragma once
// RepositorioBemXML0
#include "model/IRepositorioBem.hpp"
#include "store/RepositorioListaXML.hpp"

namespace orva {

class RepositorioBemXML : public RepositorioListaXML<IRepositorioBem> {
public:
    static constexpr DescritorFichaXML kDescritor{"Bens", "Pagamentos", TipoFicha::Bem, "Bens", "Bem"};
    explicit RepositorioBemXML(IRepositorioORVAXML& repositorio)
        : RepositorioListaXML(repositorio, kDescritor, "Bem") {}
};

}  // namespace orva
