/*
 * Builds the herd ficha of one rural-activity place on RepositorioLinhasFixasXML: a fixed set of
 * rows, one per species, matched by RebanhoAR::especie and counted by RebanhoAR::kEspecies, each
 * row a "RebanhoAR" element. Both places use the same element names. Only the ficha kind, the
 * display names and the part they sit in differ, and the constructor picks the descriptor for its
 * place through PartesAtividadeRuralXML::doLugar.
 */
#pragma once
// The five species of the herd of one place, as "RebanhosAR" / "RebanhoAR" in
// the place's rural-activity part.
#include "demonstratives/IRepositorioRebanhoAR.hpp"
#include "store/PartesAtividadeRuralXML.hpp"
#include "store/RepositorioLinhasFixasXML.hpp"

namespace orva {

class RepositorioRebanhoARXML
    : public RepositorioLinhasFixasXML<IRepositorioRebanhoAR, &RebanhoAR::especie, RebanhoAR::kEspecies> {
public:
    using P = PartesAtividadeRuralXML;
    static constexpr DescritorFichaXML kBrasil{"RebanhosAR",
                                               "IdsAR",
                                               TipoFicha::RebanhoARBrasil,
                                               "Rebanhos Brasil",
                                               "Rebanhos Brasil",
                                               "",
                                               "",
                                               P::kBrasil,
                                               P::kIrmaoBrasil};
    static constexpr DescritorFichaXML kExterior{"RebanhosAR",
                                                 "IdsAR",
                                                 TipoFicha::RebanhoARExterior,
                                                 "Rebanhos Exterior",
                                                 "Rebanhos Exterior",
                                                 "",
                                                 "",
                                                 P::kExterior,
                                                 P::kIrmaoExterior};

    // The place is also handed to the base, so the Brazil repository and the one abroad are
    // separate instances over the same element names.
    RepositorioRebanhoARXML(IRepositorioORVAXML& repositorio, LocalAtividadeRural lugar)
        : RepositorioLinhasFixasXML(repositorio, P::doLugar(lugar, kBrasil, kExterior), "RebanhoAR", lugar) {}
};

}  // namespace orva
