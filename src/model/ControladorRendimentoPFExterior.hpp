#pragma once
// Forwards the monthly income from individuals and abroad of a return, the
// holder's or the dependents' twelve months: the months, saving them, the
// yearly total of each column in the ficha's order, and whether any is filled.
#include <memory>

#include "model/Beneficiario.hpp"
#include "model/CadastroRendimentosPFExterior.hpp"

namespace orva {

class ControladorRendimentoPFExterior {
public:
    explicit ControladorRendimentoPFExterior(std::unique_ptr<CadastroRendimentosPFExterior> cadastro);

    std::shared_ptr<ColecaoRendimentosPF> meses(const IdDeclaracao& id, Beneficiario lista) const;
    void salvar(const IdDeclaracao& id, Beneficiario lista) const;

    // Plain sums over the twelve months.
    double totalRendPF(const IdDeclaracao& id, Beneficiario lista) const;
    double totalRendExterior(const IdDeclaracao& id, Beneficiario lista) const;
    double totalPrevidenciaOficial(const IdDeclaracao& id, Beneficiario lista) const;
    double totalDeducaoDependentes(const IdDeclaracao& id, Beneficiario lista) const;
    double totalPensaoAlimenticia(const IdDeclaracao& id, Beneficiario lista) const;
    double totalLivroCaixa(const IdDeclaracao& id, Beneficiario lista) const;
    double totalCarneLeao(const IdDeclaracao& id, Beneficiario lista) const;

    bool temValores(const IdDeclaracao& id, Beneficiario lista) const;

    CadastroRendimentosPFExterior& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroRendimentosPFExterior> cadastro_;
};

}  // namespace orva
