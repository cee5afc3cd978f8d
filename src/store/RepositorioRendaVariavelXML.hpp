#pragma once
// The twelve months of the variable income, as "RendaVariaveis" /
// "RendaVariavel" in the return document.
#include "demonstratives/IRepositorioRendaVariavel.hpp"
#include "store/RepositorioLinhasFixasXML.hpp"

namespace orva {

class RepositorioRendaVariavelXML
    : public RepositorioLinhasFixasXML<IRepositorioRendaVariavel, &RendaVariavel::mes, 12> {
public:
    static constexpr DescritorFichaXML kDescritor{"RendaVariaveis", "Inventariante", TipoFicha::RendaVariavel,
                                                  "Renda Variável", "Renda Variável"};

    explicit RepositorioRendaVariavelXML(IRepositorioORVAXML& repositorio)
        : RepositorioLinhasFixasXML(repositorio, kDescritor, "RendaVariavel") {}
};

}  // namespace orva
