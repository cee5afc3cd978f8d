#pragma once
// The worksheet of one computation of a complete return. It reads each ficha at
// most once (one walk over the income from legal entities, the monthly income,
// the payments) and works out each figure at most once, in the order and with
// the rounding of the year's rules. Each operation of the return uses a fresh
// one; a caller that needs many figures of the same moment (a summary page, the
// delivery file) asks the return for one worksheet and reads them all from it,
// then drops it. It borrows the return and must not outlive it, nor be kept
// across changes of the fichas.
#include <array>
#include <optional>
#include <vector>

#include "model/Beneficiario.hpp"
#include "model/MemoriaCalculo.hpp"
#include "model/RendimentoPFExterior.hpp"

namespace orva {

class DeclaracaoCompleta;

class ApuracaoCompleta {
  public:
    // Records how each figure was made in the return's memory, when it has one.
    explicit ApuracaoCompleta(const DeclaracaoCompleta& declaracao);

    // Income and its tax paid, each yearly sum rounded.
    double rendimentosPJ(Beneficiario quem);
    double impostoRetidoPJ(Beneficiario quem);
    double rendimentosPF(Beneficiario quem);
    double rendimentosExterior(Beneficiario quem);
    double carneLeao(Beneficiario quem);
    // The holder's plus the dependents', not rounded (the summary's lines).
    double carneLeaoTotal();
    double livroCaixaTotal();
    double rendimentosExteriorTotal();
    double totalRendimentos();

    // Deductions.
    double previdenciaOficial();
    double dependentes();
    double instrucao();
    double despesasMedicas();
    double pensaoAlimenticia();
    double livroCaixa(Beneficiario quem);
    double fapi();
    double previdenciaPrivadaInformada();
    double previdenciaPrivada();
    // The cap of private pension and FAPI together: 12% of the taxable income.
    double limitePrevidenciaPrivada();
    double totalDeducoes();

    // Tax.
    double base();
    double imposto();
    double totalIncentivos();
    // The net total of one incentive code (9, 10 or 11), floored and rounded.
    double incentivoInformado(int codigo);
    // The cap of the incentives: 6% of the tax of the table.
    double limiteIncentivo();
    double incentivo();
    double impostoDevido();

    // Tax paid abroad within its limit.
    double impostoComRendimentosExterior();
    double impostoSemRendimentosExterior();
    double limiteImpostoExterior();
    double impostoPagoExterior();

    // "01. Imposto Complementar", as typed.
    double impostoComplementar();
    double totalImpostoPago();
    double saldo();

    // A claim counts above its cap only beyond a tenth of a cent.
    static bool acimaDoLimite(double pedido, double teto);

    // Cash book against the income it was spent to earn, both unrounded.
    double livroCaixaInformado();
    double rendimentosDoLivroCaixa();

  private:
    // The items of the income from legal entities, summed per list in one walk
    // (with a memory, each item kept as an operand too).
    struct TotaisPJ {
        std::array<double, 2> rendimento{};
        std::array<double, 2> retido{};
        std::array<double, 2> previdencia{};
        std::array<std::vector<Operando>, 2> itensRendimento;
        std::array<std::vector<Operando>, 2> itensRetido;
    };
    // The yearly sum of each monthly column, per list (with a memory, each
    // month kept as an operand too).
    struct TotaisPF {
        std::array<std::array<double, RendimentoPFExterior::kColunas.size()>, 2> soma{};
        std::array<std::array<std::vector<Operando>, RendimentoPFExterior::kColunas.size()>, 2> meses;
    };
    // The payments, summed in one walk (with a memory, each payment kept as an
    // operand of its code too).
    struct TotaisPagamentos {
        std::array<double, 12> liquido{};    // net total of each code "01" to "11"
        double medicas = 0.0;                // codes "04" and "05" in the order met
        double instrucaoDependentes = 0.0;   // each dependent's net total within its limit
        double instrucaoAlimentandos = 0.0;  // each recipient's net total within its limit
        std::array<std::vector<Operando>, 12> itens;
        std::vector<Operando> itensMedicas;
        double positivo(int codigo) const;
    };

    const TotaisPJ& pj();
    const TotaisPF& pf();
    const TotaisPagamentos& pagamentos();
    double somaPF(Beneficiario quem, ColunaPF coluna);
    // A yearly sum of a monthly column, rounded, as the figure given.
    double somaMeses(Beneficiario quem, ColunaPF coluna, FiguraCalculo figura);
    // The net payments of a code, floored at zero and rounded, as the figure given.
    double pagamentosDoCodigo(int codigo, FiguraCalculo figura);
    // The incentives within 6% of a tax: the tax of the return, or the one
    // worked out without the income from abroad.
    double incentivoDentroDoLimite(double imposto, bool semExterior);
    // A tax of the table less its incentive deduction, rounded.
    double impostoAposIncentivo(double imposto, bool semExterior);

    const DeclaracaoCompleta& declaracao_;
    MemoriaCalculo* memoria_;

    std::optional<TotaisPJ> pj_;
    std::optional<TotaisPF> pf_;
    std::optional<TotaisPagamentos> pagamentos_;
    std::optional<double> totalRendimentos_;
    std::optional<double> previdenciaPrivada_;
    std::optional<double> totalDeducoes_;
    std::optional<double> base_;
    std::optional<double> totalIncentivos_;
    std::optional<double> impostoDevido_;
    std::optional<double> limiteImpostoExterior_;
};

}  // namespace orva
