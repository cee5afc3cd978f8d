/*
 * Derives the yearly figures of the foreign rural-activity list from the inherited list. Each
 * total hands somar a getter for one country's value, and the check walks the listed countries,
 * giving each its position.
 */
#include "demonstratives/CadastroReceitasDespesasExteriorAR.hpp"

namespace orva {

double CadastroReceitasDespesasExteriorAR::totalReceitas(const IdDeclaracao& id) const {
    return somar(id, [](const ReceitaDespesaExteriorAR& r) { return r.receitaBrutaAnual(); });
}

double CadastroReceitasDespesasExteriorAR::totalDespesas(const IdDeclaracao& id) const {
    return somar(id, [](const ReceitaDespesaExteriorAR& r) { return r.despesasCusteioInvestimento(); });
}

double CadastroReceitasDespesasExteriorAR::totalResultadoDolar(const IdDeclaracao& id) const {
    return somar(id, [](const ReceitaDespesaExteriorAR& r) { return r.resultadoDolar(); });
}

bool CadastroReceitasDespesasExteriorAR::temValores(const IdDeclaracao& id) const {
    return !listar(id)->vazia();
}

void CadastroReceitasDespesasExteriorAR::verificarPendencias(const IdDeclaracao& id,
                                                             ListaPendencias& lista) const {
    const auto paises = listar(id);
    int item = 0;
    // The pre-increment numbers the first country 1 and the second 2, so each pending item names
    // its row.
    for (const ReceitaDespesaExteriorAR* r : *paises) r->verificarPendencias(lista, ++item);
}

}  // namespace orva
