/*
 * Implements the rural demonstrative by delegating to the seven registries it holds by reference.
 * Results go to the result registry and property checks to the identification registry. Fill
 * checks combine several registries. Verifying, saving and loading visit every registry in the
 * same fixed order: identification, the receipts and expenses in Brazil and abroad, result, herd,
 * assets and debts.
 */
#include "demonstratives/DemonstrativoAtividadeRural.hpp"

#include "demonstratives/LugarAtividadeRural.hpp"

namespace orva {

// The plain form calls the registry without a calculation memory. The apurar forms below pass the
// caller's memoria through, which may be null.
double DemonstrativoAtividadeRural::resultadoTributavel(const IdDeclaracao& id,
                                                        LocalAtividadeRural local) const {
    return cadastros_.resultado.resultadoTributavel(id, local);
}

double DemonstrativoAtividadeRural::resultadoNaoTributavel(const IdDeclaracao& id,
                                                           LocalAtividadeRural local) const {
    return cadastros_.resultado.resultadoNaoTributavel(id, local);
}

double DemonstrativoAtividadeRural::apurarResultadoTributavel(const IdDeclaracao& id,
                                                              LocalAtividadeRural local,
                                                              MemoriaCalculo* memoria) const {
    return cadastros_.resultado.resultadoTributavel(id, local, memoria);
}

double DemonstrativoAtividadeRural::apurarResultadoNaoTributavel(const IdDeclaracao& id,
                                                                 LocalAtividadeRural local,
                                                                 MemoriaCalculo* memoria) const {
    return cadastros_.resultado.resultadoNaoTributavel(id, local, memoria);
}

bool DemonstrativoAtividadeRural::temImovelIdentificado(const IdDeclaracao& id,
                                                        LocalAtividadeRural local) const {
    return cadastros_.identificacao.temImovel(id, local);
}

// Receipts and expenses come from the monthly registry for Brazil and from the per-country
// registry for any other place. The checks short-circuit, so once one ficha is found filled the
// remaining registries are not asked.
bool DemonstrativoAtividadeRural::temOutraFichaPreenchida(const IdDeclaracao& id,
                                                          LocalAtividadeRural local) const {
    const bool receitas = local == LocalAtividadeRural::Brasil
                              ? cadastros_.receitasDespesas.temValores(id)
                              : cadastros_.receitasDespesasExterior.temValores(id);
    return receitas || cadastros_.resultado.temValores(id, local) ||
           cadastros_.rebanho.temMovimentacao(id, local) || cadastros_.bens.quantidade(id, local) > 0 ||
           cadastros_.dividas.quantidade(id, local) > 0;
}

// Every registry is handed the same list, in this fixed order. Reordering these calls reorders the
// issues the list receives.
void DemonstrativoAtividadeRural::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    cadastros_.identificacao.verificarPendencias(id, lista);
    cadastros_.receitasDespesas.verificarPendencias(id, lista);
    cadastros_.receitasDespesasExterior.verificarPendencias(id, lista);
    cadastros_.resultado.verificarPendencias(id, lista);
    cadastros_.rebanho.verificarPendencias(id, lista);
    cadastros_.bens.verificarPendencias(id, lista);
    cadastros_.dividas.verificarPendencias(id, lista);
}

// The registries are saved one after another with no rollback. If one save throws, the registries
// before it are already saved and the ones after it are not.
void DemonstrativoAtividadeRural::salvar(const IdDeclaracao& id) const {
    cadastros_.identificacao.salvar(id);
    cadastros_.receitasDespesas.salvar(id);
    cadastros_.receitasDespesasExterior.salvar(id);
    cadastros_.resultado.salvar(id);
    cadastros_.rebanho.salvar(id);
    cadastros_.bens.salvar(id);
    cadastros_.dividas.salvar(id);
}

// Each registry's fetch is called and its result discarded. Receipts and expenses are fetched once
// per return. Identification, result, herd, assets and debts are fetched once for each place in
// LugarAtividadeRural::kLugares.
void DemonstrativoAtividadeRural::carregar(const IdDeclaracao& id) const {
    cadastros_.receitasDespesas.meses(id);
    cadastros_.receitasDespesasExterior.listar(id);
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares) {
        cadastros_.identificacao.listar(id, local);
        cadastros_.resultado.recuperar(id, local);
        cadastros_.rebanho.especies(id, local);
        cadastros_.bens.listar(id, local);
        cadastros_.dividas.listar(id, local);
    }
}

// Only strictly positive totals count. A return whose receipts and expenses are all zero is not
// filled, even if it has herd, assets or debts. For example, zero totals in Brazil and 150.0 of
// expenses abroad give true.
bool DemonstrativoAtividadeRural::preenchida(const IdDeclaracao& id) const {
    const auto& brasil = cadastros_.receitasDespesas;
    const auto& exterior = cadastros_.receitasDespesasExterior;
    return brasil.totalReceitas(id) > 0.0 || brasil.totalDespesas(id) > 0.0 ||
           exterior.totalReceitas(id) > 0.0 || exterior.totalDespesas(id) > 0.0;
}

}  // namespace orva
