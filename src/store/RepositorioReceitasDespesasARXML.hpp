/*
 * Builds the monthly rural receipts-and-expenses ficha for Brazil on RepositorioLinhasFixasXML:
 * twelve fixed rows matched by ReceitasDespesasAR::mes, each an "RDAR" element. Unlike the herd
 * and result fichas it takes no place, since its descriptor is fixed to Brazil's part. The rows
 * abroad, under the same element names, are a separate list ficha in
 * RepositorioReceitasDespesasExteriorARXML.
 */
#pragma once
// The twelve months of rural receipts and expenses in Brazil, as "RDsAR" /
// "RDAR" in Brazil's rural-activity part.
#include "demonstratives/IRepositorioReceitasDespesasAR.hpp"
#include "store/PartesAtividadeRuralXML.hpp"
#include "store/RepositorioLinhasFixasXML.hpp"

namespace orva {

class RepositorioReceitasDespesasARXML
    : public RepositorioLinhasFixasXML<IRepositorioReceitasDespesasAR, &ReceitasDespesasAR::mes, 12> {
public:
    using P = PartesAtividadeRuralXML;
    static constexpr DescritorFichaXML kDescritor{"RDsAR",
                                                  "DividasAR",
                                                  TipoFicha::ReceitasDespesasAR,
                                                  "Receitas e Despesas Rurais Brasil",
                                                  "Receitas e Despesas Rurais Brasil",
                                                  "",
                                                  "",
                                                  P::kBrasil,
                                                  P::kIrmaoBrasil};

    explicit RepositorioReceitasDespesasARXML(IRepositorioORVAXML& repositorio)
        : RepositorioLinhasFixasXML(repositorio, kDescritor, "RDAR") {}
};

}  // namespace orva
