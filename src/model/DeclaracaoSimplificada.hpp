#pragma once
// A return of the simplified model: a standard discount of 20% of the taxable
// income, at most 9400 reais, in place of the legal deductions; no incentive
// deduction and no credit of tax paid abroad. Its other income and tax paid are
// typed as totals in "Demais Rendimentos e Imposto Pago", and the totals of the
// demonstratives are carried into its exempt and exclusive income.
#include "model/Declaracao.hpp"

namespace orva {

class RendImpostoPago;

class DeclaracaoSimplificada : public Declaracao {
  public:
    using Declaracao::Declaracao;

    void verificarPendencias(ListaPendencias& lista) const override;
    void salvarTudo() const override;
    void carregarTudo() const override;

    double totalRendimentosTributaveis() const override;
    // Tax withheld from the holder's and the dependents' income from legal
    // entities. Only the simplified model has it.
    double totalImpostoRetido() const;
    double totalDeducoes() const override;
    double totalIsentos() const override;
    double totalTributacaoExclusiva() const override;
    double impostoDevido() const override;
    double totalImpostoPago() const override;
    // A simplified return keeps its monthly tax apart from the tax withheld.
    Conjuge resumoParaConjuge() const override;

    // Taxable income from individuals and abroad, the holder's plus the dependents'.
    double rendimentosPFExterior() const;
    // Carnê-leão and complementary tax, the holder's plus the dependents'.
    double carneLeaoEComplementar() const;

    // The totals the demonstratives carry into the return (page "Transportes").
    double parcelaIsentaAtividadeRural() const;      // 02, Brazil plus abroad
    double parcelaIsentaGanhosCapital() const;       // 03, small value, sole property, reduction
    double parcelaIsentaMoedaEstrangeira() const;    // 04
    double subtotalIsentosTransportados() const;     // 02 to 04
    double ganhosCapitalExclusivos() const;          // 05
    double ganhosMoedaEstrangeiraBens() const;       // 06
    double ganhosMoedaEstrangeiraEspecie() const;    // 07
    double ganhosLiquidosRendaVariavel() const;      // 08
    double subtotalExclusivosTransportados() const;  // 05 to 08

  private:
    // The ficha "Demais Rendimentos e Imposto Pago", or nothing when the return
    // does not have it yet (a return converted from the complete model).
    const RendImpostoPago* demaisRendimentos() const;
};

}  // namespace orva
