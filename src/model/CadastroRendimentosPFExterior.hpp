#pragma once
// Taxable income from individuals and abroad of the returns (complete model):
// twelve months for the holder and twelve for the dependents, their yearly
// column totals (plain sums; the return rounds them) and their issues.
#include <memory>

#include "model/Beneficiario.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/IRepositorioRendPF.hpp"
#include "model/IRepositorioRendPFDependente.hpp"
#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class CadastroRendimentosPFExterior {
public:
    CadastroRendimentosPFExterior(IRepositorioRendPF& titular, IRepositorioRendPFDependente& dependentes)
        : titular_(titular), dependentes_(dependentes) {}

    std::shared_ptr<ColecaoRendimentosPF> meses(const IdDeclaracao& id, Beneficiario lista) const;
    // The record of month m (1 to 12), or nothing.
    RendimentoPFExterior* mes(const IdDeclaracao& id, Beneficiario lista, int m) const;

    // Sum of one column over months 1 to 12.
    double total(const IdDeclaracao& id, Beneficiario lista, ColunaPF coluna) const;
    double totalRendPF(const IdDeclaracao& id, Beneficiario lista) const;
    double totalRendExterior(const IdDeclaracao& id, Beneficiario lista) const;
    double totalPrevidenciaOficial(const IdDeclaracao& id, Beneficiario lista) const;
    double totalDeducaoDependentes(const IdDeclaracao& id, Beneficiario lista) const;
    double totalPensaoAlimenticia(const IdDeclaracao& id, Beneficiario lista) const;
    double totalLivroCaixa(const IdDeclaracao& id, Beneficiario lista) const;
    double totalCarneLeao(const IdDeclaracao& id, Beneficiario lista) const;

    // True when any column of any month of the list is not zero.
    bool temValores(const IdDeclaracao& id, Beneficiario lista) const;

    void salvar(const IdDeclaracao& id, Beneficiario lista) const;

    // The holder's months only, numbered from 1 in order.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const;

private:
    IRepositorioRendPF& titular_;
    IRepositorioRendPFDependente& dependentes_;
};

}  // namespace orva
