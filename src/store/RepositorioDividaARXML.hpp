/*
 * Selects one of two descriptors by place and gives it to the list repository with the item
 * element "DividaAR"; both share the container and its sibling and differ in ficha type, nouns and
 * rural part.
 */
#pragma once
// The rural debts of one place, as "DividasAR" / "DividaAR" in the place's
// rural-activity part.
#include "demonstratives/IRepositorioDividasAR.hpp"
#include "store/PartesAtividadeRuralXML.hpp"
#include "store/RepositorioListaXML.hpp"

namespace orva {

class RepositorioDividaARXML : public RepositorioListaXML<IRepositorioDividasAR> {
public:
    using P = PartesAtividadeRuralXML;
    // In Brazil the container follows "BensAR" inside "ATIVIDADERURAL_BRASIL", which follows
    // "RendImpostoPago"; its own ficha type keeps a loaded-return mark separate from the foreign
    // debts.
    static constexpr DescritorFichaXML kBrasil{"DividasAR",
                                               "BensAR",
                                               TipoFicha::DividaARBrasil,
                                               "Dividas Rurais Brasil",
                                               "Divida Rural Brasil",
                                               "",
                                               "",
                                               P::kBrasil,
                                               P::kIrmaoBrasil};
    // Abroad the container sits in "ATIVIDADERURAL_EXTERIOR", which follows the Brazil part.
    static constexpr DescritorFichaXML kExterior{"DividasAR",
                                                 "BensAR",
                                                 TipoFicha::DividaARExterior,
                                                 "Dividas Rurais Exterior",
                                                 "Divida Rural Exterior",
                                                 "",
                                                 "",
                                                 P::kExterior,
                                                 P::kIrmaoExterior};

    // Only LocalAtividadeRural::Exterior selects the foreign descriptor; every other value gives
    // Brazil's.
    RepositorioDividaARXML(IRepositorioORVAXML& repositorio, LocalAtividadeRural lugar)
        : RepositorioListaXML(repositorio, P::doLugar(lugar, kBrasil, kExterior), "DividaAR") {}
};

}  // namespace orva
