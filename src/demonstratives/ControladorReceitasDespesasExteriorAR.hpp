#pragma once
// Forwards the receipts and expenses of the rural activity abroad of a return:
// the list of countries and their yearly totals.
#include <memory>

#include "demonstratives/CadastroReceitasDespesasExteriorAR.hpp"
#include "demonstratives/ReceitaDespesaExteriorAR.hpp"

namespace orva {

class ControladorReceitasDespesasExteriorAR {
public:
    explicit ControladorReceitasDespesasExteriorAR(std::unique_ptr<CadastroReceitasDespesasExteriorAR> cadastro);

    std::shared_ptr<ColecaoReceitasDespesasExteriorAR> listar(const IdDeclaracao& id) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<ReceitaDespesaExteriorAR> item) const;
    void excluir(const IdDeclaracao& id, ReceitaDespesaExteriorAR* item) const;
    void atualizar(const IdDeclaracao& id) const;
    void salvar(const IdDeclaracao& id) const;
    // Not rounded; receipts and expenses in each country's currency, results in US dollars.
    double totalReceitas(const IdDeclaracao& id) const;
    double totalDespesas(const IdDeclaracao& id) const;
    double totalResultadoDolar(const IdDeclaracao& id) const;

    CadastroReceitasDespesasExteriorAR& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroReceitasDespesasExteriorAR> cadastro_;
};

}  // namespace orva
