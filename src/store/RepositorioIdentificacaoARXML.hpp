/*
 * Keeps the list of rural properties, one "IdAR" item each, for either the Brazil or the abroad
 * place; the place picks one of two descriptors that differ in ficha kind, names, and the part and
 * sibling under which "IdsAR" lives, and the generic list protocol does the rest.
 */
#pragma once
// The rural properties of one place, as "IdsAR" / "IdAR" in the place's
// rural-activity part.
#include "demonstratives/IRepositorioIdentificacaoAR.hpp"
#include "store/PartesAtividadeRuralXML.hpp"
#include "store/RepositorioListaXML.hpp"

namespace orva {

class RepositorioIdentificacaoARXML : public RepositorioListaXML<IRepositorioIdentificacaoAR> {
public:
    using P = PartesAtividadeRuralXML;
    // Both descriptors share the container name, but their distinct ficha kinds give each place
    // its own cache slot in the store, so loading one place's list never counts as loading the
    // other's.
    static constexpr DescritorFichaXML kBrasil{"IdsAR",
                                               nullptr,
                                               TipoFicha::IdentificacaoARBrasil,
                                               "Identificação de Imóveis Rurais Brasil",
                                               "Identificação de Imóvel Rural Brasil",
                                               "",
                                               "",
                                               P::kBrasil,
                                               P::kIrmaoBrasil};
    static constexpr DescritorFichaXML kExterior{"IdsAR",
                                                 nullptr,
                                                 TipoFicha::IdentificacaoARExterior,
                                                 "Identificação de Imóveis Rurais Exterior",
                                                 "Identificação de Imóvel Rural Exterior",
                                                 "",
                                                 "",
                                                 P::kExterior,
                                                 P::kIrmaoExterior};

    RepositorioIdentificacaoARXML(IRepositorioORVAXML& repositorio, LocalAtividadeRural lugar)
        : RepositorioListaXML(repositorio, P::doLugar(lugar, kBrasil, kExterior), "IdAR") {}
};

}  // namespace orva
