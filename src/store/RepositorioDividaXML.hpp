/*
 * Stores the debts through the generic list repository, as "Divida" items of a "Dividas" container
 * that follows "Bens".
 */
#pragma once
// RepositorioDividaXML0
#include "model/IRepositorioDivida.hpp"
#include "store/RepositorioListaXML.hpp"

namespace orva {

class RepositorioDividaXML : public RepositorioListaXML<IRepositorioDivida> {
public:
    static constexpr DescritorFichaXML kDescritor{"Dividas", "Bens", TipoFicha::Divida, "Dividas", "Divida"};
    explicit RepositorioDividaXML(IRepositorioORVAXML& repositorio)
        : RepositorioListaXML(repositorio, kDescritor, "Divida") {}
};

}  // namespace orva
