#pragma once
// Taxable income from legal entities of the returns: the holder's and the
// dependents' lists, their totals for the computation and their issues. Sums
// are plain sums of the items; the return rounds them where it forms its totals.
#include <memory>
#include <string>

#include "model/Beneficiario.hpp"
#include "model/ColecaoRendPJ.hpp"
#include "model/IRepositorioRendPJ.hpp"
#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class CadastroRendPJ {
public:
    explicit CadastroRendPJ(IRepositorioRendPJ& repositorio) : repositorio_(repositorio) {}

    std::shared_ptr<ColecaoRendPJ> itens(const IdDeclaracao& id, Beneficiario lista) const;

    double totalRendimentos(const IdDeclaracao& id, Beneficiario lista) const;
    double totalImpostoRetido(const IdDeclaracao& id, Beneficiario lista) const;
    // 13th salary and official social security count in the complete model
    // only: 0 for a simplified return.
    double totalDecimoTerceiro(const IdDeclaracao& id, Beneficiario lista) const;
    double totalPrevidenciaOficial(const IdDeclaracao& id, Beneficiario lista) const;
    double totalDecimoTerceiroTitular(const IdDeclaracao& id) const;
    double totalDecimoTerceiroDependentes(const IdDeclaracao& id) const;
    // The payer of the largest income (the first one on ties); " " for an empty list.
    std::string fontePagadoraPrincipal(const IdDeclaracao& id, Beneficiario lista) const;

    // The item joins the list (marked as a dependent's when it is that list).
    void incluir(const IdDeclaracao& id, Beneficiario lista, std::unique_ptr<RendPJ> item) const;
    void excluir(const IdDeclaracao& id, RendPJ* item) const { repositorio_.excluir(id, item); }
    void atualizar(const IdDeclaracao& id) const { repositorio_.atualizar(id); }
    void salvar(const IdDeclaracao& id) const { repositorio_.salvar(id); }

    // The holder's items, then the dependents', each list numbered from 1.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const;

private:
    double somar(const IdDeclaracao& id, Beneficiario lista, double (RendPJ::*campo)() const) const;

    IRepositorioRendPJ& repositorio_;
};

}  // namespace orva
