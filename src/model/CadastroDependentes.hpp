#pragma once
// The dependents of the returns: the list of a return, the deduction for
// dependents and the verification of the ficha "Dependentes".
#include "model/CadastroNumerado.hpp"
#include "model/IRepositorioDependente.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class CadastroDependentes : private CadastroNumerado<IRepositorioDependente> {
public:
    // The yearly deduction for each dependent, in reais.
    static constexpr double kDeducaoPorDependente = 1272.0;

    CadastroDependentes(IRepositorioDependente& repositorio, const CadastroPagamentos& pagamentos);

    using CadastroNumerado::alterarOrdem;
    using CadastroNumerado::atualizar;
    using CadastroNumerado::incluir;
    using CadastroNumerado::listar;
    using CadastroNumerado::porChave;
    using CadastroNumerado::quantidade;
    using CadastroNumerado::salvar;
    // Releases the payments of code "02" that name the dependent, then removes it.
    using CadastroNumerado::excluir;

    // A new dependent whose key is the list's next order number.
    std::unique_ptr<Dependente> novoDependente(const IdDeclaracao& id) const { return novo(id); }

    // Number of dependents × 1272 reais. Not rounded: the return rounds it.
    double deducaoDependentes(const IdDeclaracao& id) const;

    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const;
};

}  // namespace orva
