/*
 * Builds the rural result ficha of one place on RepositorioUnicoXML. Two descriptors share the
 * "ResultadoAR" element name, one for Brazil's part and one for the part abroad, and the place
 * given at construction chooses between them. The place is kept and stamped on the object at every
 * recover, so the cached ResultadoAR always reports this repository's place.
 */
#pragma once
// The typed lines of the rural result of one place, as "ResultadoAR" in the
// place's rural-activity part. The record is of the repository's place,
// whatever its element says.
#include "demonstratives/IRepositorioResultadoAR.hpp"
#include "store/PartesAtividadeRuralXML.hpp"
#include "store/RepositorioUnicoXML.hpp"

namespace orva {

class RepositorioResultadoARXML : public RepositorioUnicoXML<IRepositorioResultadoAR> {
public:
    using P = PartesAtividadeRuralXML;
    static constexpr DescritorFichaXML kBrasil{"ResultadoAR",
                                               "RDsAR",
                                               TipoFicha::ResultadoARBrasil,
                                               "Apuração de Resultado Rural Brasil",
                                               "Apuração de Resultado Rural Brasil",
                                               "",
                                               "",
                                               P::kBrasil,
                                               P::kIrmaoBrasil};
    static constexpr DescritorFichaXML kExterior{"ResultadoAR",
                                                 "RDsAR",
                                                 TipoFicha::ResultadoARExterior,
                                                 "Apuração de Resultado Rural Exterior",
                                                 "Apuração de Resultado Rural Exterior",
                                                 "",
                                                 "",
                                                 P::kExterior,
                                                 P::kIrmaoExterior};

    RepositorioResultadoARXML(IRepositorioORVAXML& repositorio, LocalAtividadeRural lugar)
        : RepositorioUnicoXML(repositorio, P::doLugar(lugar, kBrasil, kExterior)), lugar_(lugar) {}

    // The base hands back its one cached instance, so setting the place here also changes what
    // earlier holders of the reference see, even when the cache was not reloaded.
    ResultadoAR& recuperar(const IdDeclaracao& id) override {
        ResultadoAR& resultado = RepositorioUnicoXML::recuperar(id);
        resultado.setLugar(lugar_);
        return resultado;
    }

private:
    // Fixed at construction, the same value that chose the descriptor.
    const LocalAtividadeRural lugar_;
};

}  // namespace orva
