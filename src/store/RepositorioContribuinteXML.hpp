#pragma once
// The taxpayer's identification of the returns, as the element "Contribuinte" with its address and spouse.
#include "model/IRepositorioContribuinte.hpp"
#include "store/RepositorioUnicoXML.hpp"

namespace orva {

class RepositorioContribuinteXML : public RepositorioUnicoXML<IRepositorioContribuinte> {
public:
    static constexpr DescritorFichaXML kDescritor{"Contribuinte", "IdDeclaracao", TipoFicha::Contribuinte,
                                                  "Contribuinte", "Contribuinte", ""};
    explicit RepositorioContribuinteXML(IRepositorioORVAXML& repositorio)
        : RepositorioUnicoXML(repositorio, kDescritor) {}
};

}  // namespace orva
