// The year's tax of a return in both models, worked out as a tax expert would
// on paper: each row gives the fichas and the figure expected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoMemoria.hpp"
#include "core/TClasseStr.hpp"

namespace orva {
namespace {

using teste_declaracao::DeclaracaoMemoria;

// Short names for the two Beneficiario values. Income, withheld tax, carnê-leão and livro caixa
// are split between the holder and the dependents, and the getters below that take one of them
// return that side only.
constexpr Beneficiario kTitular = Beneficiario::Titular;
constexpr Beneficiario kDependentes = Beneficiario::Dependentes;

// A payment of the ficha "Pagamentos e Doações Efetuados".
struct PagamentoDado {
    // Payment code of the ficha. Going by the case names below, "01" is the holder's own
    // education, "02" a dependent's education, "03" an alimony recipient's education, "04"/"05"
    // medical, "06" judicial alimony, "07" private pension, "08" FAPI and "09" to "11" incentives.
    std::string codigo;
    double pago;
    // Reimbursed part, taken off pago before any limit: {"02", 2500.00, 1000.00, 1} counts
    // 1500.00, and it may exceed pago, giving a negative net.
    double reembolsado = 0.0;
    // Groups education payments by person: payments with the same code and chave share one limit.
    // The holder's own "01" payments leave it at 0 and still share a single limit.
    int chave = 0;
};

// Adds the rows to the same return in list order, so each case can state its payments as a brace
// list.
void incluirPagamentos(DeclaracaoMemoria& d, const std::vector<PagamentoDado>& pagamentos) {
    for (const auto& p : pagamentos) d.amb.pagamento(d.id, p.codigo, p.pago, p.reembolsado, p.chave);
}

// A complete return whose tax before any credit is 3173.10 (income of 30000.00,
// no deduction) and whose withheld tax leaves the balance asked for.
void saldoDe(DeclaracaoMemoria& d, double saldo) {
    // The withheld tax is whatever brings the balance to the figure asked for. A balance of 80.00
    // gives 3173.10 - 80.00 = 3093.10 withheld, and -826.90 gives 4000.00, more than the tax, so
    // the return shows a refund.
    d.amb.rendimentoPJ(d.id, kTitular, 30000.00, TClasseStr::arredondar(3173.10 - saldo));
}

TEST(CalculoTest, TabelaProgressivaNosDoisModelos) {
    // The rows follow 15% on the part above 12696.00 up to 25380.00, then 27.5%. 20000.00 gives
    // (20000.00 - 12696.00) × 0.15 = 1095.60, and 30000.00 gives 1902.60 + 4620.00 × 0.275 =
    // 3173.10.
    const struct {
        double base;
        double imposto;
    } casos[] = {
        {0.00, 0.00},        {12696.00, 0.00},    {12696.01, 0.00},     // 0.0015 is cut to 0.00
        {20000.00, 1095.60}, {25380.00, 1902.60}, {25380.01, 1902.60},  // taxed at 27.5% from here
        {30000.00, 3173.10},
    };
    // true builds the complete model and false the simplified one, as the calls to completa() and
    // simplificada() elsewhere show; the table must give the same tax in both.
    DeclaracaoMemoria completa(true);
    DeclaracaoMemoria simplificada(false);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.base);
        EXPECT_DOUBLE_EQ(completa.declaracao->impostoPelaTabela(c.base), c.imposto);
        EXPECT_DOUBLE_EQ(simplificada.declaracao->impostoPelaTabela(c.base), c.imposto);
    }
}

TEST(CalculoTest, DescontoSimplificadoDeVintePorCentoAteONoveMilEQuatrocentos) {
    // The discount is 20% of the taxable income, capped at 9400.00. For 47000.05, 20% is 9400.01,
    // so the cap applies, the base is 37600.05, and the tax 1902.60 + 12220.05 × 0.275 =
    // 5263.11375 is kept as 5263.11.
    const struct {
        double rendimento;
        double desconto;
        double base;
        double imposto;
    } casos[] = {
        {10000.00, 2000.00, 8000.00, 0.00},     {40000.00, 8000.00, 32000.00, 3723.10},
        {47000.00, 9400.00, 37600.00, 5263.10}, {47000.05, 9400.00, 37600.05, 5263.11},
        {50000.00, 9400.00, 40600.00, 6088.10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rendimento);
        // A fresh return per row, so the incomes of earlier rows do not add up.
        DeclaracaoMemoria d(false);
        d.amb.rendimentoPJ(d.id, kTitular, c.rendimento);
        EXPECT_DOUBLE_EQ(d.declaracao->totalRendimentosTributaveis(), c.rendimento);
        EXPECT_DOUBLE_EQ(d.declaracao->totalDeducoes(), c.desconto);
        EXPECT_DOUBLE_EQ(d.declaracao->baseCalculo(), c.base);
        EXPECT_DOUBLE_EQ(d.declaracao->impostoDevido(), c.imposto);
    }
}

TEST(CalculoTest, RendimentosTributaveisDoModeloSimplificado) {
    DeclaracaoMemoria d(false);
    d.amb.rendimentoPJ(d.id, kTitular, 20000.00, 1000.00);
    d.amb.rendimentoPJ(d.id, kTitular, 5000.10, 100.00);
    d.amb.rendimentoPJ(d.id, kDependentes, 3000.00, 200.00);
    auto& demais = d.amb.rendImpostoPago.recuperar(d.id);
    demais.setRendTribPF(1000.00);
    demais.setRendTribPFDependentes(500.00);
    // The pair is {Brazil, abroad}. Here the loss abroad is dropped against the profit in Brazil,
    // so 2000.00 enters the total.
    d.amb.rural.tributavel = {2000.00, -500.00};
    // Kept as a reference so the same object is asked again after a new item is added further
    // down.
    auto& s = d.simplificada();

    EXPECT_DOUBLE_EQ(s.rendimentosPJ(kTitular), 25000.10);
    EXPECT_DOUBLE_EQ(s.rendimentosPJ(kDependentes), 3000.00);
    // Income from individuals of the holder and of the dependents, 1000.00 + 500.00, shown as one
    // figure in this model.
    EXPECT_DOUBLE_EQ(s.rendimentosPFExterior(), 1500.00);
    // 25000.10 + 3000.00 + 1500.00 + 2000.00 of taxable rural result.
    EXPECT_DOUBLE_EQ(s.totalRendimentosTributaveis(), 31500.10);
    // Withheld tax of all three items: 1000.00 + 100.00 + 200.00.
    EXPECT_DOUBLE_EQ(s.totalImpostoRetido(), 1300.00);

    // Nothing is kept between calls: a new item shows at once.
    d.amb.rendimentoPJ(d.id, kDependentes, 1000.00);
    EXPECT_DOUBLE_EQ(s.totalRendimentosTributaveis(), 32500.10);
}

TEST(CalculoTest, RendimentosTributaveisDoModeloCompleto) {
    DeclaracaoMemoria d(true);
    d.amb.rendimentoPJ(d.id, kTitular, 20000.00);
    d.amb.rendimentoPJ(d.id, kDependentes, 3000.00);
    // Monthly items of different months add into the year's figure: months 1 and 12 give 1000.00 +
    // 500.00 for the holder.
    d.amb.mes(d.id, kTitular, 1).setRendPF(1000.00);
    d.amb.mes(d.id, kTitular, 12).setRendPF(500.00);
    d.amb.mes(d.id, kDependentes, 3).setRendPF(200.00);
    d.amb.mes(d.id, kTitular, 2).setRendExterior(700.00);
    d.amb.mes(d.id, kDependentes, 2).setRendExterior(300.00);
    // With a loss in Brazil and a profit abroad the loss is dropped, so 400.00 is the taxable
    // rural result.
    d.amb.rural.tributavel = {-100.00, 400.00};
    auto& c = d.completa();

    EXPECT_DOUBLE_EQ(c.rendimentosPF(kTitular), 1500.00);
    EXPECT_DOUBLE_EQ(c.rendimentosPF(kDependentes), 200.00);
    EXPECT_DOUBLE_EQ(c.rendimentosExterior(kTitular), 700.00);
    EXPECT_DOUBLE_EQ(c.rendimentosExterior(kDependentes), 300.00);
    // 20000.00 + 3000.00 + 1500.00 + 200.00 + 700.00 + 300.00 = 25700.00, plus 400.00 of rural
    // result.
    EXPECT_DOUBLE_EQ(c.totalRendimentosTributaveis(), 26100.00);
}

TEST(CalculoTest, ResultadoDaAtividadeRural) {
    // The rows fit these rules: when one part is positive a negative other part is dropped; two
    // losses add up; and the taxable figure is the result with a negative replaced by 0.
    const struct {
        double brasil;
        double exterior;
        double resultado;
        double tributavel;
    } casos[] = {
        {10000.00, -3000.00, 10000.00, 10000.00},  // a loss abroad never reduces a profit in Brazil
        {-3000.00, 10000.00, 10000.00, 10000.00}, {-3000.00, -1000.00, -4000.00, 0.00},  // two losses add up
        {2000.00, 3000.00, 5000.00, 5000.00},     {0.00, 0.00, 0.00, 0.00},
    };
    // The same rows must hold in both models.
    for (const bool completa : {true, false}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message()
                         << (completa ? "completa " : "simplificada ") << c.brasil << " " << c.exterior);
            DeclaracaoMemoria d(completa);
            d.amb.rural.tributavel = {c.brasil, c.exterior};
            d.amb.rendimentoPJ(d.id, kTitular, 20000.00);
            EXPECT_DOUBLE_EQ(d.declaracao->resultadoAtividadeRural(), c.resultado);
            EXPECT_DOUBLE_EQ(d.declaracao->resultadoTributavelAtividadeRural(), c.tributavel);
            // Only the taxable figure enters the total, so two losses leave the 20000.00 income
            // untouched.
            EXPECT_DOUBLE_EQ(d.declaracao->totalRendimentosTributaveis(), 20000.00 + c.tributavel);
        }
    }
}

TEST(CalculoTest, DeducaoPorDependente) {
    // 1272.00 per dependent: 2 give 2544.00 and 4 give 5088.00.
    for (const auto& [quantos, deducao] : {std::pair{0, 0.00}, {2, 2544.00}, {4, 5088.00}}) {
        SCOPED_TRACE(quantos);
        DeclaracaoMemoria d(true);
        // Each call adds one dependent to the return.
        for (int i = 0; i < quantos; ++i) d.amb.dependente(d.id);
        // The monthly column of dependents takes no part in the year's deduction.
        d.amb.mes(d.id, kTitular, 1).setDeducaoDependentes(106.00);
        EXPECT_DOUBLE_EQ(d.completa().deducaoDependentes(), deducao);
    }
}

TEST(CalculoTest, DespesasComInstrucaoLimitadasPorPessoa) {
    // Education is capped at 1998.00 per person. Two payments of 1500.00 + 1000.00 under key 1
    // give 1998.00, while the same payments under keys 1 and 2 give 2500.00. A holder's negative
    // net is read as 0, but a dependent's is added as it is: -200.00 + 1000.00 = 800.00.
    const struct {
        const char* caso;
        std::vector<PagamentoDado> pagamentos;
        double deducao;
    } casos[] = {
        {"same dependent, two payments, one limit", {{"02", 1500.00, 0, 1}, {"02", 1000.00, 0, 1}}, 1998.00},
        {"two dependents, a limit each", {{"02", 1500.00, 0, 1}, {"02", 1000.00, 0, 2}}, 2500.00},
        {"the holder's own education adds at most its limit",
         {{"02", 1500.00, 0, 1}, {"02", 1000.00, 0, 2}, {"01", 2500.00}},
         4498.00},
        {"the holder's payments share one limit", {{"01", 1500.00}, {"01", 1000.00}}, 1998.00},
        {"alimony recipients grouped apart",
         {{"03", 1500.00, 0, 1}, {"03", 1000.00, 0, 1}, {"03", 500.00, 0, 2}},
         2498.00},
        {"a dependent and a recipient with the same key keep their own limits",
         {{"02", 1500.00, 0, 1}, {"03", 1500.00, 0, 1}},
         3000.00},
        {"net of the reimbursed part", {{"02", 2500.00, 1000.00, 1}}, 1500.00},
        {"the holder's net below zero counts as zero",
         {{"01", 100.00, 300.00}, {"02", 500.00, 0, 1}},
         500.00},
        {"a dependent's net below zero lowers the total",
         {{"02", 100.00, 300.00, 1}, {"02", 1000.00, 0, 2}},
         800.00},
        {"other codes do not count", {{"04", 1000.00}, {"06", 1000.00}}, 0.00},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DeclaracaoMemoria d(true);
        incluirPagamentos(d, c.pagamentos);
        EXPECT_DOUBLE_EQ(d.completa().deducaoInstrucao(), c.deducao);
    }
}

TEST(CalculoTest, DeducoesPorCodigoDePagamento) {
    using Operacao = double (DeclaracaoCompleta::*)() const;
    // The caps worked out: 12% of 30000.00 is 3600.00 for private pension plus FAPI. An income of
    // 25734.19 is taxed 1902.60 + 354.19 × 0.275 = 2000.00225, kept as 2000.00, and 6% of that is
    // 120.00. At 10000.00 the tax is 0, so no incentive counts.
    const struct {
        const char* caso;
        double rendimento;
        std::vector<PagamentoDado> pagamentos;
        Operacao operacao;
        double esperado;
    } casos[] = {
        {"medical: codes 04 and 05 net of reimbursement",
         30000.00,
         {{"04", 1000.00}, {"05", 500.00, 200.00}},
         &DeclaracaoCompleta::deducaoDespesasMedicas,
         1300.00},
        {"medical below zero counts as zero",
         30000.00,
         {{"04", 100.00, 300.00}},
         &DeclaracaoCompleta::deducaoDespesasMedicas,
         0.00},
        {"judicial alimony",
         30000.00,
         {{"06", 3000.00}, {"06", 250.50}},
         &DeclaracaoCompleta::deducaoPensaoAlimenticia,
         3250.50},
        {"alimony below zero counts as zero",
         30000.00,
         {{"06", 0.00, 10.00}},
         &DeclaracaoCompleta::deducaoPensaoAlimenticia,
         0.00},
        {"private pension, code 07",
         30000.00,
         {{"07", 1000.00}, {"08", 500.00}},
         &DeclaracaoCompleta::totalPrevidenciaPrivada,
         1000.00},
        {"FAPI, code 08",
         30000.00,
         {{"07", 1000.00}, {"08", 500.00}},
         &DeclaracaoCompleta::totalFAPI,
         500.00},
        {"private pension and FAPI below 12%",
         30000.00,
         {{"07", 1000.00}, {"08", 500.00}},
         &DeclaracaoCompleta::deducaoPrevidenciaPrivada,
         1500.00},
        {"private pension capped at 12% of the taxable income",
         30000.00,
         {{"07", 5000.00}},
         &DeclaracaoCompleta::deducaoPrevidenciaPrivada,
         3600.00},
        {"claims exactly at the cap are taken as claimed",
         30000.00,
         {{"07", 3000.00}, {"08", 600.00}},
         &DeclaracaoCompleta::deducaoPrevidenciaPrivada,
         3600.00},
        // 25734.19 is taxed 2000.00 by the table.
        {"incentives capped at 6% of the tax",
         25734.19,
         {{"09", 500.00}},
         &DeclaracaoCompleta::deducaoIncentivo,
         120.00},
        {"incentives below 6% of the tax",
         25734.19,
         {{"09", 50.00}, {"10", 30.00}, {"11", 20.00}},
         &DeclaracaoCompleta::deducaoIncentivo,
         100.00},
        {"incentive total of codes 09 to 11",
         25734.19,
         {{"09", 50.00}, {"10", 30.00}, {"11", 20.00}, {"07", 5.00}},
         &DeclaracaoCompleta::totalIncentivos,
         100.00},
        {"no tax, no incentive deduction",
         10000.00,
         {{"09", 500.00}},
         &DeclaracaoCompleta::deducaoIncentivo,
         0.00},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DeclaracaoMemoria d(true);
        // The income goes in first, because the pension cap rests on the taxable income and the
        // incentive cap on the tax.
        d.amb.rendimentoPJ(d.id, kTitular, c.rendimento);
        incluirPagamentos(d, c.pagamentos);
        // Calls the getter the row names on the complete model of this return.
        EXPECT_DOUBLE_EQ((d.completa().*c.operacao)(), c.esperado);
    }
}

TEST(CalculoTest, DeducaoDeIncentivoSaiDoImpostoDevido) {
    DeclaracaoMemoria d(true);
    d.amb.rendimentoPJ(d.id, kTitular, 25734.19);
    incluirPagamentos(d, {{"09", 500.00}});
    EXPECT_DOUBLE_EQ(d.declaracao->impostoPelaTabela(d.declaracao->baseCalculo()), 2000.00);
    // The incentive deduction comes off the tax: 2000.00 - 120.00.
    EXPECT_DOUBLE_EQ(d.declaracao->impostoDevido(), 1880.00);
}

TEST(CalculoTest, TodasAsDeducoesDoModeloCompleto) {
    DeclaracaoMemoria d(true);
    auto& pj = d.amb.rendimentoPJ(d.id, kTitular, 40000.00);
    pj.setPrevidenciaOficial(1000.00);
    d.amb.rendimentoPJ(d.id, kDependentes, 5000.00).setPrevidenciaOficial(500.00);
    d.amb.mes(d.id, kTitular, 1).setPrevidenciaOficial(100.00);
    d.amb.mes(d.id, kDependentes, 1).setPrevidenciaOficial(50.00);
    // Twelve months of 100.00 give the holder's 1200.00 of livro caixa.
    for (int m = 1; m <= 12; ++m) d.amb.mes(d.id, kTitular, m).setLivroCaixa(100.00);
    d.amb.mes(d.id, kDependentes, 2).setLivroCaixa(50.00);
    // The monthly alimony column takes no part: only the payments of code 06 do.
    d.amb.mes(d.id, kTitular, 3).setPensaoAlimenticia(999.00);
    d.amb.dependente(d.id);
    incluirPagamentos(d, {{"01", 2500.00}, {"04", 700.00}, {"06", 1200.00}, {"07", 6000.00}});
    auto& c = d.completa();

    // Both income items and both monthly columns add up: 1000.00 + 500.00 + 100.00 + 50.00.
    EXPECT_DOUBLE_EQ(c.deducaoPrevidenciaOficial(), 1650.00);
    EXPECT_DOUBLE_EQ(c.deducaoLivroCaixa(kTitular), 1200.00);
    EXPECT_DOUBLE_EQ(c.deducaoLivroCaixa(kDependentes), 50.00);
    EXPECT_DOUBLE_EQ(c.deducaoPensaoAlimenticia(), 1200.00);
    EXPECT_DOUBLE_EQ(c.deducaoPrevidenciaPrivada(), 5400.00);  // 12% of 45000.00
    // 1650 + 1272 + 1998 + 700 + 1200 + 1200 + 50 + 5400
    EXPECT_DOUBLE_EQ(c.totalDeducoes(), 13470.00);
    // 45000.00 of taxable income less 13470.00 of deductions.
    EXPECT_DOUBLE_EQ(c.baseCalculo(), 31530.00);
    // 1902.60 + (31530.00 - 25380.00) × 0.275 = 3593.85.
    EXPECT_DOUBLE_EQ(c.impostoDevido(), 3593.85);
}

TEST(CalculoTest, DeducoesMaioresQueOsRendimentosDaoBaseZero) {
    DeclaracaoMemoria d(true);
    d.amb.rendimentoPJ(d.id, kTitular, 1000.00);
    d.amb.dependente(d.id);
    d.amb.dependente(d.id);
    // Two dependents at 1272.00 each, more than the 1000.00 of income; the base is not allowed
    // below 0.
    EXPECT_DOUBLE_EQ(d.declaracao->totalDeducoes(), 2544.00);
    EXPECT_DOUBLE_EQ(d.declaracao->baseCalculo(), 0.00);
    EXPECT_DOUBLE_EQ(d.declaracao->impostoDevido(), 0.00);
}

TEST(CalculoTest, LimiteDoImpostoPagoNoExterior) {
    // The limit is the tax with the income from abroad less the tax without it: 40000.00 is taxed
    // 5923.10 and 30000.00 is taxed 3173.10, so the limit is 2750.00. The figure counted is the
    // lower of the limit and the typed amount.
    const struct {
        const char* caso;
        double exterior;
        double previdenciaPrivada;
        double digitado;
        double com;
        double sem;
        double limite;
        double considerado;
    } casos[] = {
        {"typed above the limit: the limit counts", 10000.00, 0.00, 3000.00, 5923.10, 3173.10, 2750.00,
         2750.00},
        {"typed within the limit", 10000.00, 0.00, 1000.00, 5923.10, 3173.10, 2750.00, 1000.00},
        {"private pension limited again without the income from abroad", 10000.00, 4800.00, 5000.00, 4603.10,
         2183.10, 2420.00, 2420.00},
        {"no income from abroad, nothing to credit", 0.00, 0.00, 500.00, 3173.10, 3173.10, 0.00, 0.00},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DeclaracaoMemoria d(true);
        d.amb.rendimentoPJ(d.id, kTitular, 30000.00);
        d.amb.mes(d.id, kTitular, 6).setRendExterior(c.exterior);
        if (c.previdenciaPrivada > 0.0) incluirPagamentos(d, {{"07", c.previdenciaPrivada}});
        auto& dc = d.completa();
        // Set on the model after d.completa(); the limit is applied when the figure is read, not
        // when it is stored.
        dc.setImpostoPagoExterior(c.digitado);

        EXPECT_DOUBLE_EQ(dc.impostoComRendimentosExterior(), c.com);
        EXPECT_DOUBLE_EQ(dc.impostoSemRendimentosExterior(), c.sem);
        EXPECT_DOUBLE_EQ(dc.limiteImpostoExterior(), c.limite);
        EXPECT_DOUBLE_EQ(dc.impostoPagoExterior(), c.considerado);
        EXPECT_DOUBLE_EQ(dc.totalImpostoPago(), c.considerado);
        // The ficha keeps what was typed.
        EXPECT_DOUBLE_EQ(dc.impostoPagoExteriorInformado(), c.digitado);
    }
}

TEST(CalculoTest, ImpostoPagoNoModeloCompleto) {
    DeclaracaoMemoria d(true);
    d.amb.rendimentoPJ(d.id, kTitular, 30000.00, 1000.00);
    d.amb.rendimentoPJ(d.id, kDependentes, 5000.00, 200.00);
    d.amb.mes(d.id, kTitular, 6).setRendExterior(10000.00);
    d.amb.mes(d.id, kTitular, 1).setCarneLeao(300.00);
    d.amb.mes(d.id, kDependentes, 2).setCarneLeao(20.00);
    auto& c = d.completa();
    c.setImpostoPagoExterior(100.00);
    c.setImpostoComplementar(50.00);

    EXPECT_DOUBLE_EQ(c.impostoRetidoPJ(kTitular), 1000.00);
    EXPECT_DOUBLE_EQ(c.impostoRetidoPJ(kDependentes), 200.00);
    EXPECT_DOUBLE_EQ(c.carneLeao(kTitular), 300.00);
    EXPECT_DOUBLE_EQ(c.carneLeao(kDependentes), 20.00);
    // 1000.00 + 200.00 withheld, 300.00 + 20.00 of carnê-leão, 100.00 paid abroad (within its
    // limit) and 50.00 of complementary tax.
    EXPECT_DOUBLE_EQ(c.totalImpostoPago(), 1670.00);
    // Income of 45000.00 taxed 7298.10; paid 1670.00.
    EXPECT_DOUBLE_EQ(c.impostoDevido(), 7298.10);
    // 7298.10 - 1670.00; a positive balance is tax still to pay.
    EXPECT_DOUBLE_EQ(c.saldoImposto(), 5628.10);
    EXPECT_TRUE(c.temImpostoAPagar());
}

TEST(CalculoTest, ImpostoPagoNoModeloSimplificado) {
    DeclaracaoMemoria d(false);
    d.amb.rendimentoPJ(d.id, kTitular, 30000.00, 1000.00);
    d.amb.rendimentoPJ(d.id, kDependentes, 5000.00, 200.00);
    auto& s = d.simplificada();
    // Without the ficha "Demais Rendimentos e Imposto Pago" there is no carnê-leão.
    EXPECT_DOUBLE_EQ(s.carneLeaoEComplementar(), 0.00);
    EXPECT_DOUBLE_EQ(s.totalImpostoPago(), 1200.00);

    auto& demais = d.amb.rendImpostoPago.recuperar(d.id);
    demais.setImpComplementar(300.00);
    demais.setImpComplementarDependentes(20.00);
    // The complementary tax of the holder and of the dependents: 300.00 + 20.00.
    EXPECT_DOUBLE_EQ(s.carneLeaoEComplementar(), 320.00);
    EXPECT_DOUBLE_EQ(s.totalImpostoPago(), 1520.00);
    // 35000.00 less 7000.00 of discount: 28000.00, taxed 2623.10.
    EXPECT_DOUBLE_EQ(s.impostoDevido(), 2623.10);
    // 2623.10 - 1520.00.
    EXPECT_DOUBLE_EQ(s.saldoImposto(), 1103.10);
}

TEST(CalculoTest, SaldoARestituir) {
    DeclaracaoMemoria d(true);
    d.amb.rendimentoPJ(d.id, kTitular, 30000.00, 4000.00);
    // 3173.10 less 4000.00 withheld; a negative balance is a refund, so there is no tax to pay.
    EXPECT_DOUBLE_EQ(d.declaracao->saldoImposto(), -826.90);
    EXPECT_FALSE(d.declaracao->temImpostoAPagar());
}

TEST(CalculoTest, QuotasDoSaldoAPagar) {
    // The number shown is the stored choice within the maximum; the value is
    // the balance divided by that number, never by a choice the balance no
    // longer allows.
    const struct {
        // The rows fit a maximum equal to the balance over 50.00 cut to a whole number, kept
        // between 1 and 6: 299.99 gives 5, 300.00 gives 6 and 9.99 gives 1. The value is cut to
        // cents: 299.99 / 5 = 59.998 shows 59.99.
        double saldo;
        int escolha;
        int maximo;
        int mostrado;
        int escolhaDepois;
        double valor;
    } casos[] = {
        {80.00, 1, 1, 1, 1, 80.00},
        {99.99, 1, 1, 1, 1, 99.99},
        {100.00, 2, 2, 2, 2, 50.00},
        {100.00, 3, 2, 2, 3, 50.00},  // the choice stays stored; what is shown comes within the maximum
        {100.00, 6, 2, 2, 6, 50.00},
        {9.99, 6, 1, 1, 6, 9.99},
        {299.99, 5, 5, 5, 5, 59.99},
        {299.99, 6, 5, 5, 6, 59.99},
        {300.00, 6, 6, 6, 6, 50.00},
        {300.00, 0, 6, 1, 1, 300.00},  // with tax to pay a stored 0 becomes 1
        {40.00, 1, 1, 1, 1, 40.00},
        {3173.10, 4, 6, 4, 4, 793.27},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.saldo << " in " << c.escolha);
        DeclaracaoMemoria d(true);
        saldoDe(d, c.saldo);
        Declaracao& dec = *d.declaracao;
        // ASSERT ends the row at once, since every figure after it rests on this balance.
        ASSERT_DOUBLE_EQ(dec.saldoImposto(), c.saldo);
        dec.setNumeroQuotas(c.escolha);
        const Declaracao::Quotas quotas = dec.quotas();
        EXPECT_EQ(quotas.numero, c.mostrado);
        EXPECT_DOUBLE_EQ(quotas.valor, c.valor);
        EXPECT_DOUBLE_EQ(dec.valorQuota(), c.valor);
        EXPECT_EQ(dec.maximoQuotas(), c.maximo);
        EXPECT_EQ(dec.numeroQuotas(), c.escolhaDepois);
    }
}

TEST(CalculoTest, SemSaldoAPagarNaoHaQuotas) {
    for (const double saldo : {-826.90, 0.00}) {
        SCOPED_TRACE(saldo);
        DeclaracaoMemoria d(true);
        saldoDe(d, saldo);
        Declaracao& dec = *d.declaracao;
        dec.setNumeroQuotas(3);
        // With a refund or a zero balance the number, the value, the maximum and even the stored
        // choice are all 0, whatever was set before.
        EXPECT_EQ(dec.quotas().numero, 0);
        EXPECT_DOUBLE_EQ(dec.valorQuota(), 0.00);
        EXPECT_EQ(dec.maximoQuotas(), 0);
        EXPECT_EQ(dec.numeroQuotas(), 0);
    }
}

TEST(CalculoTest, IsentosETributacaoExclusivaDoModeloCompleto) {
    DeclaracaoMemoria d(true);
    auto& isentos = d.amb.isentos.recuperar(d.id);
    isentos.setIsentoLucros(1000.00);
    isentos.setRendDependentes(200.55);
    auto& exclusivos = d.amb.exclusivos.recuperar(d.id);
    exclusivos.setRendAplicacoesFinanceiras(500.00);
    // The 13th salaries of the income from legal entities are carried over.
    d.amb.rendimentoPJ(d.id, kTitular, 30000.00).setDecimoTerceiro(3000.00);
    d.amb.rendimentoPJ(d.id, kDependentes, 8000.00).setDecimoTerceiro(1000.00);
    // 1000.00 + 200.55 from the ficha of exempt income.
    EXPECT_DOUBLE_EQ(d.declaracao->totalIsentos(), 1200.55);
    // 500.00 of financial investments plus the 13th salaries, 3000.00 + 1000.00.
    EXPECT_DOUBLE_EQ(d.declaracao->totalTributacaoExclusiva(), 4500.00);

    // So are the totals of the demonstratives.
    d.amb.ganhosCapital.pequenoValor = 10.00;
    d.amb.ganhosCapital.unicoImovel = 20.00;
    d.amb.ganhosCapital.reducao = 30.00;
    d.amb.ganhosCapital.exclusivo = 500.00;
    d.amb.moedaEstrangeira.isento = 40.00;
    d.amb.moedaEstrangeira.exclusivoBensValor = 60.00;
    d.amb.moedaEstrangeira.exclusivoEspecieValor = 70.00;
    d.amb.rural.naoTributavel = {300.00, 200.00};
    d.amb.rendaVariavel.ganhos = 80.00;
    // The exempt parts added: 10.00 + 20.00 + 30.00 + 40.00 + 300.00 + 200.00 = 600.00.
    EXPECT_DOUBLE_EQ(d.declaracao->totalIsentos(), 1800.55);
    // The exclusive parts added: 500.00 + 60.00 + 70.00 + 80.00 = 710.00.
    EXPECT_DOUBLE_EQ(d.declaracao->totalTributacaoExclusiva(), 5210.00);
}

TEST(CalculoTest, IsentosEExclusivosDoModeloSimplificadoComOsTransportes) {
    DeclaracaoMemoria d(false);
    auto& demais = d.amb.rendImpostoPago.recuperar(d.id);
    demais.setRendIsentosNaoTributaveis(100.00);
    demais.setRendIsentosNaoTributaveisDependentes(50.00);
    demais.setRendTribExclusiva(1000.00);
    demais.setDecimoTerceiroTitular(2000.00);
    demais.setRendTribExclusivaDependentes(300.00);
    demais.setDecimoTerceiroDependentes(400.00);
    d.amb.rural.naoTributavel = {300.00, 200.00};
    d.amb.ganhosCapital.pequenoValor = 10.00;
    d.amb.ganhosCapital.unicoImovel = 20.00;
    d.amb.ganhosCapital.reducao = 30.00;
    d.amb.ganhosCapital.exclusivo = 500.00;
    d.amb.ganhosCapital.impostoPago = 75.00;
    d.amb.moedaEstrangeira.isento = 40.00;
    d.amb.moedaEstrangeira.exclusivoBensValor = 60.00;
    d.amb.moedaEstrangeira.exclusivoEspecieValor = 70.00;
    d.amb.moedaEstrangeira.impostoBensValor = 9.00;
    d.amb.moedaEstrangeira.impostoEspecieValor = 10.50;
    d.amb.rendaVariavel.ganhos = 80.00;
    d.amb.rendaVariavel.impostoPago = 16.00;
    auto& s = d.simplificada();

    // The non-taxable rural result of both places: 300.00 + 200.00.
    EXPECT_DOUBLE_EQ(s.parcelaIsentaAtividadeRural(), 500.00);
    // Small value, sole property and reduction: 10.00 + 20.00 + 30.00.
    EXPECT_DOUBLE_EQ(s.parcelaIsentaGanhosCapital(), 60.00);
    EXPECT_DOUBLE_EQ(s.parcelaIsentaMoedaEstrangeira(), 40.00);
    EXPECT_DOUBLE_EQ(s.subtotalIsentosTransportados(), 600.00);
    // 600.00 carried over plus 100.00 + 50.00 from the ficha.
    EXPECT_DOUBLE_EQ(s.totalIsentos(), 750.00);

    EXPECT_DOUBLE_EQ(s.ganhosCapitalExclusivos(), 500.00);
    EXPECT_DOUBLE_EQ(s.ganhosMoedaEstrangeiraBens(), 60.00);
    EXPECT_DOUBLE_EQ(s.ganhosMoedaEstrangeiraEspecie(), 70.00);
    EXPECT_DOUBLE_EQ(s.ganhosLiquidosRendaVariavel(), 80.00);
    EXPECT_DOUBLE_EQ(s.subtotalExclusivosTransportados(), 710.00);
    // 710.00 carried over plus 1000.00 + 2000.00 + 300.00 + 400.00 from the ficha.
    EXPECT_DOUBLE_EQ(s.totalTributacaoExclusiva(), 4410.00);

    // The taxes paid on the gains are information only: they do not enter the tax paid.
    EXPECT_DOUBLE_EQ(s.impostoPagoGanhosCapital(), 75.00);
    EXPECT_DOUBLE_EQ(s.impostoPagoMoedaEstrangeiraBens(), 9.00);
    EXPECT_DOUBLE_EQ(s.impostoPagoMoedaEstrangeiraEspecie(), 10.50);
    EXPECT_DOUBLE_EQ(s.impostoPagoRendaVariavel(), 16.00);
    // This return has no income from legal entities and no complementary tax, so nothing is
    // counted as paid.
    EXPECT_DOUBLE_EQ(s.totalImpostoPago(), 0.00);
}

TEST(CalculoTest, BensDividasEConjugeParaOsResumos) {
    DeclaracaoMemoria d(true);
    for (const double valor : {1000.10, 2000.20}) {
        auto b = std::make_unique<Bem>();
        b->setValorAnoAnterior(valor);
        b->setValorAnoAtual(valor * 2);
        d.amb.bens.incluir(d.id, std::move(b));
    }
    auto divida = std::make_unique<Divida>();
    divida->setValorAnoAnterior(500.00);
    divida->setValorAnoAtual(250.00);
    d.amb.dividas.incluir(d.id, std::move(divida));
    auto& conjuge = d.amb.conjuges.recuperar(d.id);
    conjuge.setBaseCalculo(10000.00);
    conjuge.setImpostoRetidoFonte(500.00);

    // 1000.10 + 2000.20 for the previous year, and each value doubled for the current one.
    EXPECT_DOUBLE_EQ(d.declaracao->totalBensAnoAnterior(), 3000.30);
    EXPECT_DOUBLE_EQ(d.declaracao->totalBensAnoAtual(), 6000.60);
    EXPECT_DOUBLE_EQ(d.declaracao->totalDividasAnoAnterior(), 500.00);
    EXPECT_DOUBLE_EQ(d.declaracao->totalDividasAnoAtual(), 250.00);
    // The spouse's base of 10000.00 less the 500.00 withheld.
    EXPECT_DOUBLE_EQ(d.declaracao->informacoesConjuge(), 9500.00);
}

}  // namespace
}  // namespace orva
