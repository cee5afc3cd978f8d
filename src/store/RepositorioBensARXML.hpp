/*
 * Picks one of two descriptors by place and passes it to the list repository with the item element
 * "BemAR".
 */
#pragma once
// The rural assets of one place, as "BensAR" / "BemAR" in the place's
// rural-activity part.
#include "demonstratives/IRepositorioBensAR.hpp"
#include "store/PartesAtividadeRuralXML.hpp"
#include "store/RepositorioListaXML.hpp"

namespace orva {

class RepositorioBensARXML : public RepositorioListaXML<IRepositorioBensAR> {
public:
    using P = PartesAtividadeRuralXML;
    // The two descriptors differ only in ficha type, nouns and rural part; in both, the container
    // follows "RebanhosAR".
    static constexpr DescritorFichaXML kBrasil{
        "BensAR", "RebanhosAR", TipoFicha::BemARBrasil, "Bens Rurais Brasil", "Bem Rural Brasil", "",
        "",       P::kBrasil,   P::kIrmaoBrasil};
    static constexpr DescritorFichaXML kExterior{
        "BensAR", "RebanhosAR", TipoFicha::BemARExterior, "Bens Rurais Exterior", "Bem Rural Exterior", "",
        "",       P::kExterior, P::kIrmaoExterior};

    // Only LocalAtividadeRural::Exterior selects the foreign descriptor.
    RepositorioBensARXML(IRepositorioORVAXML& repositorio, LocalAtividadeRural lugar)
        : RepositorioListaXML(repositorio, P::doLugar(lugar, kBrasil, kExterior), "BemAR") {}
};

}  // namespace orva
