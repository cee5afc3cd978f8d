#pragma once
// The rural receipts and expenses abroad, one row per country, as "RDsAR" /
// "RDAR" in the rural-activity part abroad.
#include "demonstratives/IRepositorioReceitasDespesasExteriorAR.hpp"
#include "store/PartesAtividadeRuralXML.hpp"
#include "store/RepositorioListaXML.hpp"

namespace orva {

class RepositorioReceitasDespesasExteriorARXML
    : public RepositorioListaXML<IRepositorioReceitasDespesasExteriorAR> {
public:
    using P = PartesAtividadeRuralXML;
    static constexpr DescritorFichaXML kDescritor{
        "RDsAR",
        "DividasAR",
        TipoFicha::ReceitasDespesasExteriorAR,
        "Receitas e Despesas Rurais Exterior",
        "Receitas e Despesas Rurais Exterior",
        "",
        "Repositório XML - Erro ao incluir Receitas e Despesas Rurais "
        "Exterior no repositório",
        P::kExterior,
        P::kIrmaoExterior};

    explicit RepositorioReceitasDespesasExteriorARXML(IRepositorioORVAXML& repositorio)
        : RepositorioListaXML(repositorio, kDescritor, "RDAR") {}
};

}  // namespace orva
