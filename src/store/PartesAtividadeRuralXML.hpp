#pragma once
// The two rural-activity parts of the return document, one per place: each holds
// the containers of the rural fichas of its place. Brazil's part follows the
// tax paid ("RendImpostoPago"), the part abroad follows Brazil's.
#include "model/IDemonstrativoAtividadeRural.hpp"
#include "store/DescritorFichaXML.hpp"

namespace orva {

struct PartesAtividadeRuralXML {
    static constexpr const char* kBrasil = "ATIVIDADERURAL_BRASIL";
    static constexpr const char* kIrmaoBrasil = "RendImpostoPago";
    static constexpr const char* kExterior = "ATIVIDADERURAL_EXTERIOR";
    static constexpr const char* kIrmaoExterior = kBrasil;

    // The descriptor of the ficha of that place.
    static const DescritorFichaXML& doLugar(LocalAtividadeRural lugar, const DescritorFichaXML& brasil,
                                            const DescritorFichaXML& exterior) {
        return lugar == LocalAtividadeRural::Exterior ? exterior : brasil;
    }
};

}  // namespace orva
