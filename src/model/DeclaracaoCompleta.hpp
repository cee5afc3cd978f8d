#pragma once
// A return of the complete model: the taxable income less the legal deductions
// (official and private pension, dependents, education, medical expenses,
// alimony, cash book), the incentive deduction from the tax, and the credit of
// the tax paid abroad within its legal limit. It also keeps the two amounts of
// the ficha "Imposto Pago".
#include "model/ApuracaoCompleta.hpp"
#include "model/Declaracao.hpp"

namespace orva {

class DeclaracaoCompleta : public Declaracao {
  public:
    using Declaracao::Declaracao;

    void verificarPendencias(ListaPendencias& lista) const override;
    void salvarTudo() const override;
    void carregarTudo() const override;

    double totalRendimentosTributaveis() const override;
    double totalDeducoes() const override;
    double totalIsentos() const override;
    double totalTributacaoExclusiva() const override;
    double impostoDevido() const override;
    double totalImpostoPago() const override;
    double baseCalculo() const override;
    double saldoImposto() const override;

    // Yearly sums of the monthly income from individuals and from abroad
    // (VR_RENDFISIC, VR_RECEX for the holder).
    double rendimentosPF(Beneficiario quem) const;
    double rendimentosExterior(Beneficiario quem) const;

    // The legal deductions, each rounded.
    double deducaoPrevidenciaOficial() const;           // VR_PREVOF
    double deducaoDependentes() const;                  // VR_DEPEN
    double deducaoInstrucao() const;                    // VR_DESPINST
    double deducaoDespesasMedicas() const;              // VR_DESPMEDIC
    double deducaoPensaoAlimenticia() const;            // VR_PENSAO
    double deducaoLivroCaixa(Beneficiario quem) const;  // VR_LIVCAIX for the holder
    double totalFAPI() const;                           // VR_FAPI, code "08"
    double totalPrevidenciaPrivada() const;             // VR_PREVPRIV, code "07"
    // Private pension and FAPI within 12% of the taxable income (VR_TOTPRIVADA).
    double deducaoPrevidenciaPrivada() const;
    // Contributions to the incentive funds, codes "09" to "11".
    double totalIncentivos() const;
    // The incentives within 6% of the tax (VR_DEDIMPOSTO).
    double deducaoIncentivo() const;

    // Yearly sum of the monthly tax paid (VR_CARNELEAO for the holder).
    double carneLeao(Beneficiario quem) const;
    // The holder's plus the dependents', as the summary shows them.
    double carneLeaoTotal() const;
    double livroCaixaTotal() const;

    // "01. Imposto Complementar", as typed (VR_IMPCOMPL).
    double impostoComplementar() const { return impostoComplementar_; }
    void setImpostoComplementar(double valor) { impostoComplementar_ = valor; }
    // "02. Imposto Pago no Exterior", as typed: the ficha keeps it even above the limit.
    double impostoPagoExteriorInformado() const { return impostoPagoExterior_; }
    void setImpostoPagoExterior(double valor) { impostoPagoExterior_ = valor; }
    // The tax paid abroad the computation considers: the typed value within the
    // legal limit (VR_IMPEXT).
    double impostoPagoExterior() const;

    // The legal limit of the tax paid abroad: the tax due with the income from
    // abroad, the tax due without it, and their difference (never negative).
    double impostoComRendimentosExterior() const;
    double impostoSemRendimentosExterior() const;
    double limiteImpostoExterior() const;

    // A worksheet of every figure above at this moment, for a caller that needs
    // many of them at once (the summaries, the delivery file): each ficha is
    // read once for all of them.
    ApuracaoCompleta apuracao() const { return ApuracaoCompleta(*this); }

  private:
    void ligarTransportes() const;
    void verificarImpostoPago(ListaPendencias& lista) const;
    void verificarLivroCaixa(ListaPendencias& lista) const;

    double impostoPagoExterior_ = 0.0;
    double impostoComplementar_ = 0.0;
};

}  // namespace orva
