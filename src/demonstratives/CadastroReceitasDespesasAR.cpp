/*
 * Sums and checks the monthly rows of the rural receipts and expenses in Brazil. Each call reads
 * the months afresh through meses, so the totals are never cached.
 */
#include "demonstratives/CadastroReceitasDespesasAR.hpp"

namespace orva {

namespace {
constexpr int kMesInicial = 1;
constexpr int kMesFinal = 12;
}  // namespace

ReceitasDespesasAR* CadastroReceitasDespesasAR::mes(const IdDeclaracao& id, int m) const {
    return meses(id)->mes(m);
}

template <class Valor>
double CadastroReceitasDespesasAR::somar(const IdDeclaracao& id, Valor valor) const {
    const auto colecao = meses(id);
    double soma = 0.0;
    // A month whose row is absent (mes gives null) adds nothing. For example, with only month 3
    // present at 100.0, the sum is 100.0.
    for (int m = kMesInicial; m <= kMesFinal; ++m)
        if (const ReceitasDespesasAR* r = colecao->mes(m)) soma += valor(*r);
    return soma;
}

double CadastroReceitasDespesasAR::totalReceitas(const IdDeclaracao& id) const {
    return somar(id, [](const ReceitasDespesasAR& r) { return r.receitaBrutaMensal(); });
}

double CadastroReceitasDespesasAR::totalDespesas(const IdDeclaracao& id) const {
    return somar(id, [](const ReceitasDespesasAR& r) { return r.despesasCusteioInvestimento(); });
}

bool CadastroReceitasDespesasAR::temValores(const IdDeclaracao& id) const {
    const auto colecao = meses(id);
    // Goes over the rows the collection holds, not months 1 to 12, and stops at the first row with
    // values.
    for (const ReceitasDespesasAR* r : *colecao)
        if (r->temValores()) return true;
    return false;
}

void CadastroReceitasDespesasAR::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    const auto colecao = meses(id);
    int item = 0;
    // Rows are numbered from 1 in the order the collection yields them.
    for (const ReceitasDespesasAR* r : *colecao) r->verificarPendencias(lista, ++item);
}

}  // namespace orva
