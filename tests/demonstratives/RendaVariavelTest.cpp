// Variable income: the monthly chain of bases, taxes, losses carried and
// day-trade withholding, the year's totals, whether the demonstrative is
// filled, and the verification of its months.
#include <gtest/gtest.h>

#include <vector>

#include "AtividadeRuralMemoria.hpp"
#include "pending/CatalogoCampos.hpp"

namespace orva {
namespace {

using teste_rural::Esperada;
using teste_rural::comoEsperadas;
using teste_rural::declaracao;

// What the user types in a month.
enum class Campo { Comum, DayTrade, IRFonte, IRFonteAnteriores, ImpostoPago, NegativoComum, NegativoDayTrade };

// One value typed in a month. The market matters only for Comum and DayTrade entries; the other
// fields ignore it.
struct Lancamento {
    int mes;
    Campo campo;
    double valor;
    MercadoRV mercado = MercadoRV::VistaAcoes;
};

using Linha = double (CadastroRendaVariavel::*)(const IdDeclaracao&, int) const;

// Expected value of one computed line, read through a CadastroRendaVariavel member pointer, for
// one month.
struct LinhaEsperada {
    int mes;
    Linha linha;
    double valor;
};

class RendaVariavelTest : public ::testing::Test {
protected:
    // Writes each entry into the month record returned by rv.mes. Values are set, not added, so a
    // later entry for the same month, field and market replaces the earlier one.
    // NothingIsKeptBetweenRequests relies on this to zero January.
    void lancar(const std::vector<Lancamento>& lancamentos) {
        for (const Lancamento& l : lancamentos) {
            // Every entry in these cases uses a month from 1 to 12. The record is dereferenced
            // directly, and nothing is computed at entry time.
            RendaVariavel& m = *rv.mes(id, l.mes);
            switch (l.campo) {
                case Campo::Comum: m.comuns().setValor(l.mercado, l.valor); break;
                case Campo::DayTrade: m.dayTrade().setValor(l.mercado, l.valor); break;
                case Campo::IRFonte: m.setIrFonteDayTradeMes(l.valor); break;
                case Campo::IRFonteAnteriores: m.setIrFonteDayTradeMesesAnteriores(l.valor); break;
                case Campo::ImpostoPago: m.setImpostoPago(l.valor); break;
                case Campo::NegativoComum: m.setResultadoNegativoAnteriorComum(l.valor); break;
                case Campo::NegativoDayTrade: m.setResultadoNegativoAnteriorDayTrade(l.valor); break;
            }
        }
    }

    IdDeclaracao id = declaracao();
    // In-memory repository with twelve monthly lines, which rv reads and writes.
    teste_rural::LinhasMemoria<IRepositorioRendaVariavel, 12> repositorio;
    CadastroRendaVariavel rv{repositorio};
};

struct CasoCadeia {
    const char* caso;
    std::vector<Lancamento> lancamentos;
    std::vector<LinhaEsperada> esperadas;
};

// gtest prints a parameter with PrintTo in failure messages. Printing only the case name keeps
// failures readable.
void PrintTo(const CasoCadeia& c, std::ostream* os) { *os << c.caso; }

class CadeiaRendaVariavelTest : public RendaVariavelTest, public ::testing::WithParamInterface<CasoCadeia> {};

// Every line is computed from January up to the requested month. A loss becomes the next month's
// perdaAnterior, and withholding left over passes forward the same way. For example, with -5000 in
// January and 8000 in February, February's base is 8000 - 5000 = 3000 and its tax is 600 at the
// 20% these cases expect.
TEST_P(CadeiaRendaVariavelTest, WalksTheMonthsFromJanuary) {
    const CasoCadeia& c = GetParam();
    lancar(c.lancamentos);
    for (const LinhaEsperada& e : c.esperadas)
        EXPECT_DOUBLE_EQ((rv.*e.linha)(id, e.mes), e.valor) << c.caso << ", mês " << e.mes;
}

using C = CadastroRendaVariavel;
// Short names for the two most used fields, to keep the tables readable.
constexpr auto kComum = Campo::Comum;
constexpr auto kDayTrade = Campo::DayTrade;

// Losses cross months without operations: -5000 in January, 2000 in June leaves 3000, and
// September's 4000 gives a base of 1000. Withholding of 300 against a 200 day-trade tax pays 0 and
// carries 100, which March's 50 tax reduces to 50. Withholding from earlier months and previous
// negative results count only in January. A signed -3000 counts as a loss of 3000. Common and
// day-trade results never offset. The base truncates 100.557 to 100.55, so the tax is 20.11.
INSTANTIATE_TEST_SUITE_P(
    Casos, CadeiaRendaVariavelTest,
    ::testing::Values(
        CasoCadeia{"ganho comum em janeiro",
                   {{1, kComum, 10000.00}},
                   {{1, &C::resultadoComum, 10000.00},
                    {1, &C::baseComum, 10000.00},
                    {1, &C::impostoComum, 2000.00},
                    {1, &C::impostoDevidoMes, 2000.00},
                    {1, &C::impostoAPagarMes, 2000.00},
                    {1, &C::prejuizoComum, 0}}},
        CasoCadeia{"perda de janeiro compensada em fevereiro",
                   {{1, kComum, -5000.00}, {2, kComum, 8000.00}},
                   {{1, &C::baseComum, 0},
                    {1, &C::prejuizoComum, 5000.00},
                    {2, &C::perdaAnteriorComum, 5000.00},
                    {2, &C::baseComum, 3000.00},
                    {2, &C::impostoComum, 600.00},
                    {2, &C::prejuizoComum, 0},
                    {3, &C::perdaAnteriorComum, 0}}},
        CasoCadeia{"perda que atravessa meses sem operações",
                   {{1, kComum, -5000.00}, {6, kComum, 2000.00}, {9, kComum, 4000.00}},
                   {{5, &C::perdaAnteriorComum, 5000.00},
                    {6, &C::baseComum, 0},
                    {6, &C::prejuizoComum, 3000.00},
                    {9, &C::baseComum, 1000.00},
                    {9, &C::impostoComum, 200.00}}},
        CasoCadeia{"IR fonte menor que o imposto de day-trade",
                   {{1, kDayTrade, 1000.00}, {1, Campo::IRFonte, 50.00}},
                   {{1, &C::impostoDayTrade, 200.00},
                    {1, &C::impostoAPagarMes, 150.00},
                    {1, &C::irFonteACompensar, 0}}},
        CasoCadeia{"IR fonte maior que o imposto passa aos meses seguintes",
                   {{1, kDayTrade, 1000.00}, {1, Campo::IRFonte, 300.00}, {3, kDayTrade, 250.00}},
                   {{1, &C::impostoAPagarMes, 0},
                    {1, &C::irFonteACompensar, 100.00},
                    {2, &C::irFonteACompensar, 100.00},
                    {3, &C::impostoDayTrade, 50.00},
                    {3, &C::impostoAPagarMes, 0},
                    {3, &C::irFonteACompensar, 50.00}}},
        CasoCadeia{"IR fonte de meses anteriores só conta em janeiro",
                   {{1, Campo::IRFonteAnteriores, 80.00},
                    {1, kDayTrade, 500.00},
                    {2, Campo::IRFonteAnteriores, 1000.00},
                    {2, kDayTrade, 500.00}},
                   {{1, &C::impostoAPagarMes, 20.00},
                    {1, &C::irFonteACompensar, 0},
                    {2, &C::impostoAPagarMes, 100.00}}},
        CasoCadeia{"resultado negativo até o mês anterior só é digitado em janeiro",
                   {{1, Campo::NegativoComum, 3000.00},
                    {1, kComum, 2000.00},
                    {2, kComum, 1500.00},
                    {3, Campo::NegativoComum, 99999.00},
                    {3, kComum, 100.00}},
                   {{1, &C::perdaAnteriorComum, 3000.00},
                    {1, &C::baseComum, 0},
                    {1, &C::prejuizoComum, 1000.00},
                    {2, &C::baseComum, 500.00},
                    {3, &C::perdaAnteriorComum, 0},
                    {3, &C::baseComum, 100.00}}},
        CasoCadeia{"perda anterior gravada com sinal conta como perda",
                   {{1, Campo::NegativoDayTrade, -3000.00}, {1, kDayTrade, 2000.00}},
                   {{1, &C::baseDayTrade, 0}, {1, &C::prejuizoDayTrade, 1000.00}, {2, &C::perdaAnteriorDayTrade, 1000.00}}},
        CasoCadeia{"comum e day-trade não se compensam",
                   {{1, kComum, -100.00}, {1, kDayTrade, 300.00}},
                   {{1, &C::baseComum, 0},
                    {1, &C::prejuizoComum, 100.00},
                    {1, &C::baseDayTrade, 300.00},
                    {1, &C::impostoDevidoMes, 60.00}}},
        CasoCadeia{"o resultado soma os mercados sem arredondar; a base é cortada a centavos",
                   {{4, kComum, 100.554, MercadoRV::VistaAcoes}, {4, kComum, 0.003, MercadoRV::TermoOutros}},
                   {{4, &C::resultadoComum, 100.557}, {4, &C::baseComum, 100.55}, {4, &C::impostoComum, 20.11}}},
        CasoCadeia{"meses fora do ano valem zero",
                   {{1, kComum, 10000.00}},
                   {{0, &C::baseComum, 0}, {13, &C::impostoDevidoMes, 0}, {-1, &C::resultadoComum, 0}}}));

// Expected year totals, in the same order as the column comment in the table below.
struct CasoAnual {
    const char* caso;
    std::vector<Lancamento> lancamentos;
    double totalBases;
    double ganhosLiquidos;
    double impostoPago;
    double irFonte;
    double impostoDevido;
    double impostoAPagar;
    double irFonteDezembro;
    double prejuizoAcumulado;
};

void PrintTo(const CasoAnual& c, std::ostream* os) { *os << c.caso; }

class AnualRendaVariavelTest : public RendaVariavelTest, public ::testing::WithParamInterface<CasoAnual> {};

// Each total is derived over all twelve months. In these cases no gain follows the losses, so the
// loss carried into December equals the accumulated loss.
TEST_P(AnualRendaVariavelTest, TotalsOfTheYear) {
    const CasoAnual& c = GetParam();
    lancar(c.lancamentos);
    EXPECT_DOUBLE_EQ(rv.totalBases(id), c.totalBases);
    EXPECT_DOUBLE_EQ(rv.ganhosLiquidosExclusivos(id), c.ganhosLiquidos);
    EXPECT_DOUBLE_EQ(rv.totalImpostoPago(id), c.impostoPago);
    EXPECT_DOUBLE_EQ(rv.totalIRFonte(id), c.irFonte);
    EXPECT_DOUBLE_EQ(rv.totalImpostoDevido(id), c.impostoDevido);
    EXPECT_DOUBLE_EQ(rv.totalImpostoAPagar(id), c.impostoAPagar);
    EXPECT_DOUBLE_EQ(rv.irFonteACompensarDezembro(id), c.irFonteDezembro);
    EXPECT_DOUBLE_EQ(rv.prejuizoAcumulado(id), c.prejuizoAcumulado);
    // With no later gain the losses carried into December are the year's.
    EXPECT_DOUBLE_EQ(rv.perdaAnteriorDezembro(id), c.prejuizoAcumulado);
}

// First case: bases 6000 + 4000 = 10000, net gains 10000 - 1500 - 100 = 8400, tax due 1200 + 800 =
// 2000. August's 100 withheld finds no day-trade tax, so it is still there in December. Net gains
// never go below 0, and a negative tax paid is not added back, although its total still shows
// -100. Losses of 700 and 50 in different markets accumulate to 750.
INSTANTIATE_TEST_SUITE_P(
    Casos, AnualRendaVariavelTest,
    ::testing::Values(
        // bases, ganhos, pago, IR fonte, devido, a pagar, IR fonte em dezembro, prejuízo acumulado
        CasoAnual{"bases menos imposto pago e IR fonte",
                  {{1, kComum, 6000.00}, {5, kDayTrade, 4000.00}, {5, Campo::ImpostoPago, 1500.00},
                   {8, Campo::IRFonte, 100.00}},
                  10000.00, 8400.00, 1500.00, 100.00, 2000.00, 2000.00, 100.00, 0},
        CasoAnual{"imposto pago maior que as bases não dá ganho negativo",
                  {{2, kComum, 1000.00}, {2, Campo::ImpostoPago, 2000.00}},
                  1000.00, 0, 2000.00, 0, 200.00, 200.00, 0, 0},
        CasoAnual{"imposto pago negativo não aumenta o ganho",
                  {{2, kComum, 1000.00}, {3, Campo::ImpostoPago, -100.00}},
                  1000.00, 1000.00, -100.00, 0, 200.00, 200.00, 0, 0},
        CasoAnual{"perdas do ano ficam acumuladas em dezembro",
                  {{3, kComum, -700.00}, {11, kDayTrade, -50.00}},
                  0, 0, 0, 0, 0, 0, 0, 750.00}));

// Nothing is cached between requests. Zeroing January's loss afterwards raises December's base
// from 0 to 1000. apuracao returns December's figures for the month as a value.
TEST_F(RendaVariavelTest, NothingIsKeptBetweenRequests) {
    lancar({{1, kComum, -1000.00}, {12, kComum, 1000.00}});
    EXPECT_DOUBLE_EQ(rv.baseComum(id, 12), 0.0);
    lancar({{1, kComum, 0.0}});
    EXPECT_DOUBLE_EQ(rv.baseComum(id, 12), 1000.00);
    EXPECT_DOUBLE_EQ(rv.ganhosLiquidosExclusivos(id), 1000.00);
    const ApuracaoRendaVariavel dezembro = rv.apuracao(id, 12);
    EXPECT_EQ(dezembro.mes, 12);
    EXPECT_DOUBLE_EQ(dezembro.comum.imposto, 200.00);
}

// One case: what is typed and whether the demonstrative should then count as filled.
struct CasoPreenchido {
    const char* caso;
    std::vector<Lancamento> lancamentos;
    bool preenchido;
};

void PrintTo(const CasoPreenchido& c, std::ostream* os) { *os << c.caso; }

class PreenchidoRendaVariavelTest : public RendaVariavelTest,
                                    public ::testing::WithParamInterface<CasoPreenchido> {};

// Any value typed in any month fills the demonstrative, even a negative one in the last day-trade
// market in December. A previous negative result typed outside January does not count, matching
// how the monthly chain ignores it.
TEST_P(PreenchidoRendaVariavelTest, AnyMonthFilledFillsTheDemonstrative) {
    const CasoPreenchido& c = GetParam();
    lancar(c.lancamentos);
    EXPECT_EQ(rv.preenchido(id), c.preenchido);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PreenchidoRendaVariavelTest,
    ::testing::Values(CasoPreenchido{"nada digitado", {}, false},
                      CasoPreenchido{"resultado negativo anterior fora de janeiro", {{2, Campo::NegativoComum, 10}},
                                     false},
                      CasoPreenchido{"resultado negativo anterior em janeiro", {{1, Campo::NegativoDayTrade, 10}},
                                     true},
                      CasoPreenchido{"imposto pago em março", {{3, Campo::ImpostoPago, 1}}, true},
                      CasoPreenchido{"IR fonte em junho", {{6, Campo::IRFonte, 1}}, true},
                      CasoPreenchido{"último mercado de day-trade em dezembro",
                                     {{12, kDayTrade, -1, MercadoRV::TermoOutros}}, true}));

// Issues come out month by month and, within a month, in a fixed field order, not in typing order:
// Futuro Índices, typed after the day-trade term market, is listed before it. -500 has two
// decimals and fits, so it raises no issue. March 7's previous negative value is still checked for
// decimals even though the calculation ignores it outside January.
TEST_F(RendaVariavelTest, ChecksEachValueOfEachMonthInOrder) {
    lancar({{3, kComum, -500.00},  // losses are amounts too
            {3, Campo::IRFonte, 1e11},
            {3, Campo::ImpostoPago, 0.001},
            {3, Campo::NegativoDayTrade, -2.005},
            {3, kComum, 1.005, MercadoRV::VistaOuroForaBolsa},
            {3, kDayTrade, 1e12, MercadoRV::TermoOutros},
            {3, kComum, 2.001, MercadoRV::FuturoIndices},
            {7, Campo::NegativoComum, 1.111}});

    ListaPendencias lista;
    rv.verificarPendencias(id, lista);

    const std::string ficha = "Demonstrativo de Renda Variável";
    const std::string excede = "Valor informado excede o tamanho do campo";
    const std::string fracao = "Parte fracionária com mais de dois dígitos";
    const std::vector<Esperada> esperadas = {
        {true, 3, excede, "IR Fonte de Day-Trade no Mês", ficha},
        {true, 3, fracao, "Imposto Pago", ficha},
        {true, 3, fracao, "Operações Day-Trade - Resultado Negativo até Mês Anterior", ficha},
        {true, 3, fracao, "Operações Comuns - Mercado à vista - Ouro At. Fin. Fora Bolsa", ficha},
        {true, 3, fracao, "Operações Comuns - Mercado Futuro - Índices", ficha},
        {true, 3, excede, "Operações Day-Trade - Mercado a Termo - Outros", ficha},
        {true, 7, fracao, "Operações Comuns - Resultado Negativo até Mês Anterior", ficha},
    };
    EXPECT_EQ(comoEsperadas(lista), esperadas);
}

// Captions name only the market. Issue labels add "Operações Comuns" or "Operações Day-Trade"
// depending on the first argument of campo. For the gold market the label writes "à vista" in
// lower case, unlike the caption.
TEST(GanhosLiquidosPerdasTest, CaptionsOfTheMarkets) {
    EXPECT_EQ(GanhosLiquidosPerdas::legenda(MercadoRV::VistaAcoes), "Mercado à Vista - Ações");
    EXPECT_EQ(GanhosLiquidosPerdas::legenda(MercadoRV::VistaOuroForaBolsa),
              "Mercado à Vista - Ouro At. Fin. Fora Bolsa");
    // The issues write one market differently from its caption.
    EXPECT_EQ(CatalogoCampos::rotulo(GanhosLiquidosPerdas::campo(false, MercadoRV::VistaOuroForaBolsa)),
              "Operações Comuns - Mercado à vista - Ouro At. Fin. Fora Bolsa");
    EXPECT_EQ(CatalogoCampos::rotulo(GanhosLiquidosPerdas::campo(true, MercadoRV::TermoOutros)),
              "Operações Day-Trade - Mercado a Termo - Outros");
    EXPECT_EQ(GanhosLiquidosPerdas::legenda(MercadoRV::TermoOutros), "Mercado a Termo - Outros");
}

}  // namespace
}  // namespace orva
