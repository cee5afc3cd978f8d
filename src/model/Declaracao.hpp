#pragma once
// The return as a whole: its identity, the answers of "Outras Informações
// Obrigatórias", the number of quotas and the bank data, and the registries
// through which it reaches the items of every ficha. It saves and loads all its
// fichas at once, verifies them in a fixed order, and computes the year's tax.
// Nothing is cached: every figure is recomputed from the fichas when asked for,
// so the summaries, the delivery file and the printout show the values of the
// moment. Its two kinds are the complete model (legal deductions) and the
// simplified model (standard discount), chosen by the identity.
#include <string>

#include "core/TresValores.hpp"
#include "model/Beneficiario.hpp"
#include "model/CadastrosDeclaracao.hpp"
#include "model/Conjuge.hpp"
#include "model/IdDeclaracao.hpp"
#include "model/InformacoesBancarias.hpp"
#include "model/MemoriaCalculo.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class Declaracao {
  public:
    // The identity belongs to the store and must outlive the return.
    Declaracao(IdDeclaracao& id, const CadastrosDeclaracao& cadastros);
    virtual ~Declaracao() = default;
    Declaracao(const Declaracao&) = delete;
    Declaracao& operator=(const Declaracao&) = delete;

    // Appends the issues of every ficha, in the fixed order of the run. Rule
    // failures never stop it; any other exception reaches the caller.
    virtual void verificarPendencias(ListaPendencias& lista) const;
    // Every registry saves the items of this return; the first failure ends the
    // operation (what was saved before it stays saved).
    virtual void salvarTudo() const;
    // Every registry brings the items of this return into memory, before a bulk
    // operation (delivery file, printout).
    virtual void carregarTudo() const;

    // Total taxable income (VR_TOTTRIB).
    virtual double totalRendimentosTributaveis() const = 0;
    // Complete: the legal deductions (VR_DEDUC); simplified: the standard discount.
    virtual double totalDeducoes() const = 0;
    // Exempt and non-taxable income (VR_TOTISENTOS).
    virtual double totalIsentos() const = 0;
    // Income taxed exclusively at source (VR_TOTEXCLUS).
    virtual double totalTributacaoExclusiva() const = 0;
    // The progressive table of the year on a base, the same in both models.
    virtual double impostoPelaTabela(double base) const;
    // The same, recorded as the figure given, made from the base figure given.
    double impostoPelaTabela(double base, FiguraCalculo figura, FiguraCalculo daBase) const;
    // Tax due (VR_IMPDEV).
    virtual double impostoDevido() const = 0;
    // Tax already paid (VR_TOTIMPPAGO).
    virtual double totalImpostoPago() const = 0;

    // Taxable income less the deductions, never negative (VR_BASECALC).
    // Virtual only so that a model may compute it from one reading of its fichas.
    virtual double baseCalculo() const;
    // Tax due less tax paid: positive to pay, negative to refund. Virtual as above.
    virtual double saldoImposto() const;
    // The figures a spouse's return takes from this one when it imports it: the
    // tax base, exempt and exclusively taxed income, and the tax paid. A complete
    // return's tax paid goes whole into the tax withheld.
    virtual Conjuge resumoParaConjuge() const;
    bool temImpostoAPagar() const;
    // The balance split: the tax to pay (positive balance) and the refund (negative).
    double impostoAPagar() const;
    double impostoARestituir() const;
    // The largest number of quotas the balance allows (1 to 6; 0 with nothing to
    // pay). It normalises the stored choice: 0 with nothing to pay, at least 1
    // with tax to pay.
    int maximoQuotas();
    int numeroQuotas() const { return numeroQuotas_; }
    void setNumeroQuotas(int numero) { numeroQuotas_ = numero; }
    // The quotas wherever they are shown, printed, written to a file or handed
    // to the slip (NR_QUOTAS, VR_QUOTA): the stored choice brought within 1 to
    // the maximum (0 with nothing to pay), and the balance divided by that same
    // number. A balance that fell after the choice was made lowers both alike;
    // the stored choice itself is only normalised, as the maximum does.
    struct Quotas {
        int numero;
        double valor;
    };
    Quotas quotas();
    // Value of one quota (VR_QUOTA), that of quotas(); a refund sets the stored choice to 0.
    double valorQuota() { return quotas().valor; }

    // Rural result of Brazil and abroad combined; may be negative.
    double resultadoAtividadeRural() const;
    // The same, floored at zero (VR_RESAR).
    double resultadoTributavelAtividadeRural() const;
    // Income from legal entities and its tax withheld, of the holder or of the
    // dependents (VR_RENDJUR, VR_RENDJURDEPENDENTE, VR_IMPFONTE, VR_IMPFONTEDEPENDENTE).
    double rendimentosPJ(Beneficiario quem) const;
    double impostoRetidoPJ(Beneficiario quem) const;
    // Tax paid on capital gains, on variable income and on foreign-currency gains
    // (information lines: VR_IMPGC, VR_IMPRV, VR_IMPPAGOVCBENS, VR_IMPPAGOVCESPECIE).
    double impostoPagoGanhosCapital() const;
    double impostoPagoRendaVariavel() const;
    double impostoPagoMoedaEstrangeiraBens() const;
    double impostoPagoMoedaEstrangeiraEspecie() const;

    // Information lines of the summaries: assets and debts at the end of the
    // previous and of the current year, and the spouse's figure.
    double totalBensAnoAnterior() const;
    double totalBensAnoAtual() const;
    double totalDividasAnoAnterior() const;
    double totalDividasAnoAtual() const;
    double informacoesConjuge() const;

    // While set, every figure computed records in the memory how it was made
    // (null: nothing is recorded). Memorizando sets it for its lifetime.
    MemoriaCalculo* memoria() const { return memoria_; }
    class Memorizando {
      public:
        Memorizando(const Declaracao& declaracao, MemoriaCalculo& memoria)
            : declaracao_(declaracao), anterior_(declaracao.memoria_) {
            declaracao.memoria_ = &memoria;
        }
        ~Memorizando() { declaracao_.memoria_ = anterior_; }
        Memorizando(const Memorizando&) = delete;
        Memorizando& operator=(const Memorizando&) = delete;

      private:
        const Declaracao& declaracao_;
        MemoriaCalculo* anterior_;
    };

    IdDeclaracao& id() { return id_; }
    const IdDeclaracao& id() const { return id_; }
    const CadastrosDeclaracao& cadastros() const { return cadastros_; }

    // Answers of "Outras Informações Obrigatórias" (the rectifying one is the identity's).
    TresValores declaracaoConjunta() const { return declaracaoConjunta_; }
    void setDeclaracaoConjunta(TresValores v) { declaracaoConjunta_ = v; }
    TresValores mudancaEndereco() const { return mudancaEndereco_; }
    void setMudancaEndereco(TresValores v) { mudancaEndereco_ = v; }
    const std::string& numeroReciboDeclaracaoAnterior() const { return numeroReciboDeclaracaoAnterior_; }
    void setNumeroReciboDeclaracaoAnterior(std::string v) { numeroReciboDeclaracaoAnterior_ = std::move(v); }

    InformacoesBancarias& informacoesBancarias() { return informacoesBancarias_; }
    const InformacoesBancarias& informacoesBancarias() const { return informacoesBancarias_; }

  private:
    IdDeclaracao& id_;
    CadastrosDeclaracao cadastros_;
    TresValores declaracaoConjunta_ = kNaoRespondido;
    TresValores mudancaEndereco_ = kNaoRespondido;
    int numeroQuotas_ = 1;
    std::string numeroReciboDeclaracaoAnterior_;
    InformacoesBancarias informacoesBancarias_;
    mutable MemoriaCalculo* memoria_ = nullptr;
};

}  // namespace orva
