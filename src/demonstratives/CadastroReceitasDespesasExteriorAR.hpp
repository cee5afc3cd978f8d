#pragma once
// The receipts and expenses of the rural activity abroad, one row per country:
// the list of a return, its yearly totals (plain sums) and the verification of
// the ficha "Receitas e Despesas - Exterior".
#include "demonstratives/IRepositorioReceitasDespesasExteriorAR.hpp"
#include "model/CadastroLista.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class CadastroReceitasDespesasExteriorAR : private CadastroLista<IRepositorioReceitasDespesasExteriorAR> {
public:
    using CadastroLista::CadastroLista;
    using CadastroLista::alterarOrdem;
    using CadastroLista::atualizar;
    using CadastroLista::excluir;
    using CadastroLista::incluir;
    using CadastroLista::listar;
    using CadastroLista::salvar;

    // Sums over the countries. Not rounded; the receipts and expenses are in
    // each country's currency, the results in US dollars.
    double totalReceitas(const IdDeclaracao& id) const;
    double totalDespesas(const IdDeclaracao& id) const;
    double totalResultadoDolar(const IdDeclaracao& id) const;
    // At least one country is listed.
    bool temValores(const IdDeclaracao& id) const;

    // The countries in order, numbered from 1.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const;
};

}  // namespace orva
