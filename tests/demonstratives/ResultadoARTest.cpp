// The result of the rural activity: the lines of "Apuração do Resultado" in
// Brazil and abroad, what the conversion between the models asks of it, and
// what tells the return that a rural ficha is filled.
#include <gtest/gtest.h>

#include <vector>

#include "AtividadeRuralMemoria.hpp"

namespace orva {
namespace {

using namespace teste_rural;

// One country of the foreign activity: a receipt, an expense and, in dolar, the result in dollars.
// In the cases below only dolar drives resultadoI abroad, while receita feeds receitaBruta
// unconverted.
struct Pais {
    double receita;
    double despesa;
    double dolar;
};

// One row of the parameterized result test, holding the entries typed into a return and the figure
// each line of the result must show. The expected result after compensation is not stored; the
// test derives it as resultadoI minus prejuizoAnterior.
struct CasoResultado {
    const char* caso;
    LocalAtividadeRural local;
    // Chooses the model of the return: with false a loss is not carried to prejuizoACompensar,
    // which is 0.00 in the simplified row where the complete one expects 5000.00.
    bool completa;
    // Brazil: receipts and expenses of the year, typed half in March, half in November.
    double receitas;
    double despesas;
    std::vector<Pais> paises;  // abroad
    double prejuizoAnterior;
    double vendaEntregaFutura;
    double adiantamento;
    double opcaoArbitramento;  // typed abroad only
    // Expected lines.
    double receitaBruta;
    double resultadoI;
    double arbitramento;
    // The arbitration when it is smaller than the result after compensation, otherwise that
    // result. For example, 40000.00 - 30000.00 = 10000.00 against an arbitration of 20000.00 gives
    // 10000.00.
    double tributavel;
    double prejuizoACompensar;
    // Never negative. Every row fits resultadoI less the positive part of tributavel, plus the
    // future-delivery sale, less the advance: 40000.00 - 20000.00 + 5000.00 - 2000.00 = 23000.00,
    // and 50000.00 - 40000.00 - 10000.00 - 50000.00 goes to 0.
    double naoTributavel;
};

// Lets gtest name a failing row by its caso text instead of printing the struct's bytes.
void PrintTo(const CasoResultado& c, std::ostream* os) { *os << c.caso; }

class ResultadoARTest : public ::testing::TestWithParam<CasoResultado> {};

// A fresh environment per row, so no entry carries over from another case.
TEST_P(ResultadoARTest, ComputesEveryLineOfTheResult) {
    const CasoResultado& c = GetParam();
    AmbienteRural amb;
    const IdDeclaracao id = declaracao(c.completa);
    // The year's totals are split over two months, so every figure checked is a sum over months;
    // 100000.08 goes in as 50000.04 twice.
    amb.mes(id, 3, c.receitas / 2, c.despesas / 2);
    amb.mes(id, 11, c.receitas / 2, c.despesas / 2);
    // Every country goes in under the same code. Several countries add their dollars before
    // conversion: 600.00 + 400.01 = 1000.01 dollars give 2888.42.
    for (const Pais& p : c.paises) amb.pais(id, 105, p.receita, p.despesa, p.dolar);
    // A mutable reference to the result of this return and place; the setters below change the
    // very record the later queries read.
    ResultadoAR& r = amb.resultado.recuperar(id, c.local);
    r.setPrejuizoExercicioAnterior(c.prejuizoAnterior);
    r.setReceitaVendaEntregaFutura(c.vendaEntregaFutura);
    r.setValorAdiantamento(c.adiantamento);
    // Given for Brazil rows too, but always as 0; there the arbitration follows the receipts, not
    // this field.
    r.setOpcaoArbitramento(c.opcaoArbitramento);

    // Every figure below is read through a const reference, so the queries compute without any
    // call that changes the record.
    const CadastroResultadoAR& res = amb.resultado;
    EXPECT_DOUBLE_EQ(res.receitaBruta(id, c.local), c.receitaBruta);
    EXPECT_DOUBLE_EQ(res.resultadoI(id, c.local), c.resultadoI);
    // Checked on every row, e.g. 10000.00 - 25000.00 = -15000.00.
    EXPECT_DOUBLE_EQ(res.resultadoAposCompensacao(id, c.local), c.resultadoI - c.prejuizoAnterior);
    // In Brazil this is 20% of the gross receipts cut to the cent (100000.08 × 0.2 = 20000.016
    // gives 20000.01; no receipts give 0). Abroad it is the typed option.
    EXPECT_DOUBLE_EQ(res.arbitramento(id, c.local), c.arbitramento);
    EXPECT_DOUBLE_EQ(res.resultadoTributavel(id, c.local), c.tributavel);
    // The negative taxable result turned positive in the complete model (-15000.00 gives
    // 15000.00), and zero when the result is positive or the return is simplified.
    EXPECT_DOUBLE_EQ(res.prejuizoACompensar(id, c.local), c.prejuizoACompensar);
    EXPECT_DOUBLE_EQ(res.resultadoNaoTributavel(id, c.local), c.naoTributavel);
    // The demonstrative answers the return with the same figures.
    EXPECT_DOUBLE_EQ(amb.demonstrativo.resultadoTributavel(id, c.local), c.tributavel);
    EXPECT_DOUBLE_EQ(amb.demonstrativo.resultadoNaoTributavel(id, c.local), c.naoTributavel);
}

// Abroad, the gross receipts add the typed receipts as they are (100.00 + 200.00 = 300.00), while
// resultadoI converts the summed dollars. Brazil's receipts never enter the foreign result.
INSTANTIATE_TEST_SUITE_P(
    Casos, ResultadoARTest,
    ::testing::Values(
        // caso, local, completa, receitas, despesas, países, prejuízo, venda futura, adiantamento, opção,
        // receita bruta, resultado I, arbitramento, tributável, prejuízo a compensar, não tributável
        CasoResultado{"arbitramento maior que o resultado não é usado", kBrasil, true, 100000.00, 90000.00, {}, 0,
                      0, 0, 0, 100000.00, 10000.00, 20000.00, 10000.00, 0, 0},
        CasoResultado{"arbitramento menor que o resultado é o tributável", kBrasil, true, 100000.00, 60000.00, {},
                      0, 0, 0, 0, 100000.00, 40000.00, 20000.00, 20000.00, 0, 20000.00},
        CasoResultado{"prejuízo anterior traz o resultado abaixo do arbitramento", kBrasil, true, 100000.00,
                      60000.00, {}, 30000.00, 0, 0, 0, 100000.00, 40000.00, 20000.00, 10000.00, 0, 30000.00},
        CasoResultado{"venda para entrega futura e adiantamento no não tributável", kBrasil, true, 100000.00,
                      60000.00, {}, 0, 5000.00, 2000.00, 0, 100000.00, 40000.00, 20000.00, 20000.00, 0,
                      23000.00},
        CasoResultado{"não tributável negativo vale zero", kBrasil, true, 50000.00, 40000.00, {}, 0, 0, 50000.00,
                      0, 50000.00, 10000.00, 10000.00, 10000.00, 0, 0},
        CasoResultado{"sem receitas não há arbitramento: o prejuízo é o tributável", kBrasil, true, 0, 5000.00,
                      {}, 0, 0, 0, 0, 0, -5000.00, 0, -5000.00, 5000.00, 0},
        CasoResultado{"prejuízo no modelo simplificado não é compensado", kBrasil, false, 0, 5000.00, {}, 0, 0,
                      0, 0, 0, -5000.00, 0, -5000.00, 0, 0},
        CasoResultado{"prejuízo anterior maior que o resultado", kBrasil, true, 10000.00, 0, {}, 25000.00, 0, 0,
                      0, 10000.00, 10000.00, 2000.00, -15000.00, 15000.00, 10000.00},
        CasoResultado{"arbitramento cortado: 20% de 100000,08 é 20000,01", kBrasil, true, 100000.08, 0, {}, 0,
                      0, 0, 0, 100000.08, 100000.08, 20000.01, 20000.01, 0, 80000.07},
        CasoResultado{"exterior: US$ 1000,00 dão R$ 2888,40", kExterior, true, 0, 0, {{5000.00, 4000.00, 1000.00}},
                      0, 0, 0, 0, 5000.00, 2888.40, 0, 2888.40, 0, 0},
        CasoResultado{"exterior: dois países somam em dólares antes de converter", kExterior, true, 0, 0,
                      {{100.00, 0, 600.00}, {200.00, 0, 400.01}}, 0, 0, 0, 0, 300.00, 2888.42, 0, 2888.42, 0, 0},
        CasoResultado{"exterior: a opção pelo arbitramento digitada", kExterior, true, 0, 0, {{0, 0, 1000.00}}, 0,
                      0, 0, 1000.00, 0, 2888.40, 1000.00, 1000.00, 0, 1888.40},
        CasoResultado{"exterior: prejuízo em dólares", kExterior, true, 0, 0, {{1000.00, 1500.00, -500.00}}, 0,
                      0, 0, 0, 1000.00, -1444.20, 0, -1444.20, 1444.20, 0},
        CasoResultado{"exterior não soma as receitas do Brasil", kExterior, true, 80000.00, 10000.00, {}, 0, 0,
                      0, 0, 0, 0, 0, 0, 0, 0}));

// Successive edits on one environment, each followed by a query without any recompute call.
// Receipts of 1000.00 alone leave the arbitration 200.00 below the result, so 200.00 is taxed.
// December expenses of 900.00 drop the result to 100.00, which is then taxed whole. A previous
// loss of 300.00 gives -200.00 and a loss to compensate of 200.00.
TEST(ResultadoARTest, RecomputesAfterEveryChange) {
    AmbienteRural amb;
    const IdDeclaracao id = declaracao();
    amb.mes(id, 1, 1000.00, 0);
    EXPECT_DOUBLE_EQ(amb.resultado.resultadoTributavel(id, kBrasil), 200.00);
    amb.mes(id, 12, 0, 900.00);
    EXPECT_DOUBLE_EQ(amb.resultado.resultadoTributavel(id, kBrasil), 100.00);
    amb.resultado.recuperar(id, kBrasil).setPrejuizoExercicioAnterior(300.00);
    EXPECT_DOUBLE_EQ(amb.resultado.resultadoTributavel(id, kBrasil), -200.00);
    EXPECT_DOUBLE_EQ(amb.resultado.prejuizoACompensar(id, kBrasil), 200.00);
}

// Two returns in one environment: entries for one leave the other's taxable result at zero.
TEST(ResultadoARTest, EachReturnHasItsOwnResult) {
    AmbienteRural amb;
    const IdDeclaracao maria = declaracao(true, "11144477735");
    const IdDeclaracao jose = declaracao(true, "52998224725");
    amb.mes(maria, 1, 1000.00, 0);
    EXPECT_DOUBLE_EQ(amb.resultado.resultadoTributavel(maria, kBrasil), 200.00);
    EXPECT_DOUBLE_EQ(amb.resultado.resultadoTributavel(jose, kBrasil), 0.0);
}

// What the conversion between the models asks of the rural result.
struct CasoConversao {
    const char* caso;
    double receitasBrasil;
    double despesasBrasil;
    double prejuizoBrasil;
    double dolarExterior;
    double opcaoExterior;
    double prejuizoExterior;
    // True here when either place has a loss of the year (Brazil's 1000 - 3000, or -10 dollars
    // abroad) or a previous loss.
    bool temPrejuizo;
    // The previous losses of both places given back by the simulated simplified model, or 0 when
    // the arbitration is smaller than the results after compensation.
    double ajuste;
};

void PrintTo(const CasoConversao& c, std::ostream* os) { *os << c.caso; }

class ConversaoARTest : public ::testing::TestWithParam<CasoConversao> {};

TEST_P(ConversaoARTest, LossToCompensateAndTheSimulationAdjustment) {
    const CasoConversao& c = GetParam();
    AmbienteRural amb;
    const IdDeclaracao id = declaracao(true);
    amb.mes(id, 6, c.receitasBrasil, c.despesasBrasil);
    // A country is registered only when there are dollars, so the other rows have no foreign entry
    // at all. The country has no receipt or expense; only its dollar result counts.
    if (c.dolarExterior != 0.0) amb.pais(id, 23, 0, 0, c.dolarExterior);
    amb.resultado.recuperar(id, kBrasil).setPrejuizoExercicioAnterior(c.prejuizoBrasil);
    // Both previous losses and the foreign option are set on every row, as zero where the row does
    // not use them.
    amb.resultado.recuperar(id, kExterior).setPrejuizoExercicioAnterior(c.prejuizoExterior);
    amb.resultado.recuperar(id, kExterior).setOpcaoArbitramento(c.opcaoExterior);

    EXPECT_EQ(amb.resultado.temPrejuizoACompensar(id), c.temPrejuizo);
    // Last row: an arbitration of 20000 + 1000 = 21000 against (40000 - 30000) + (2888.40 - 500) =
    // 12388.40 gives back 30000 + 500 = 30500.
    EXPECT_DOUBLE_EQ(amb.resultado.ajusteSimulacaoSimplificada(id), c.ajuste);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConversaoARTest,
    ::testing::Values(
        // caso, receitas, despesas, prejuízo BR, US$, opção EX, prejuízo EX, tem prejuízo, ajuste
        CasoConversao{"sem atividade", 0, 0, 0, 0, 0, 0, false, 0},
        CasoConversao{"lucro no Brasil acima do arbitramento", 100000, 60000, 0, 0, 0, 0, false, 0},
        CasoConversao{"prejuízo do ano no Brasil", 1000, 3000, 0, 0, 0, 0, true, 0},
        CasoConversao{"prejuízo do ano no exterior", 0, 0, 0, -10, 0, 0, true, 0},
        // arbitration 20000 >= 40000 - 30000: the loss of previous years returns to the income
        CasoConversao{"prejuízo anterior no Brasil, arbitramento maior", 100000, 60000, 30000, 0, 0, 0, true,
                      30000},
        // arbitration 20000 < 40000 - 5000
        CasoConversao{"prejuízo anterior no Brasil, arbitramento menor", 100000, 60000, 5000, 0, 0, 0, true, 0},
        // 20000 + 1000 >= (40000 - 30000) + (2888.40 - 500): both previous losses
        CasoConversao{"prejuízos anteriores dos dois lugares", 100000, 60000, 30000, 1000, 1000, 500, true,
                      30500}));

// Both places' previous losses are zeroed, while the foreign future-delivery sale stays at 50.00.
// The result of each place is saved exactly once. With nothing else entered, no loss is left to
// compensate.
TEST(ConversaoARTest, TheSimplifiedModelDropsThePreviousLossesOfBothPlaces) {
    AmbienteRural amb;
    const IdDeclaracao id = declaracao(true);
    amb.resultado.recuperar(id, kBrasil).setPrejuizoExercicioAnterior(1000.00);
    amb.resultado.recuperar(id, kExterior).setPrejuizoExercicioAnterior(200.00);
    amb.resultado.recuperar(id, kExterior).setReceitaVendaEntregaFutura(50.00);

    amb.resultado.zerarPrejuizoExercicioAnterior(id);

    EXPECT_DOUBLE_EQ(amb.resultado.recuperar(id, kBrasil).prejuizoExercicioAnterior(), 0.0);
    EXPECT_DOUBLE_EQ(amb.resultado.recuperar(id, kExterior).prejuizoExercicioAnterior(), 0.0);
    EXPECT_DOUBLE_EQ(amb.resultado.recuperar(id, kExterior).receitaVendaEntregaFutura(), 50.00);
    EXPECT_EQ(amb.repResultadoBrasil.salvamentos, 1);
    EXPECT_EQ(amb.repResultadoExterior.salvamentos, 1);
    EXPECT_FALSE(amb.resultado.temPrejuizoACompensar(id));
}

// What each rural ficha contributes to "another rural ficha is filled" (the
// first check of the run) and to "the return has rural activity".
struct CasoPreenchimento {
    const char* caso;
    // The captureless lambdas in the rows convert to this plain function pointer.
    void (*preencher)(AmbienteRural&, const IdDeclaracao&);
    bool outraFichaBrasil;
    bool outraFichaExterior;
    bool atividadePreenchida;
};

void PrintTo(const CasoPreenchimento& c, std::ostream* os) { *os << c.caso; }

class PreenchimentoARTest : public ::testing::TestWithParam<CasoPreenchimento> {};

TEST_P(PreenchimentoARTest, TellsWhichPlaceHasFilledFichas) {
    const CasoPreenchimento& c = GetParam();
    AmbienteRural amb;
    const IdDeclaracao id = declaracao();
    c.preencher(amb, id);
    EXPECT_EQ(amb.demonstrativo.temOutraFichaPreenchida(id, kBrasil), c.outraFichaBrasil);
    EXPECT_EQ(amb.demonstrativo.temOutraFichaPreenchida(id, kExterior), c.outraFichaExterior);
    // In the rows, only month entries and a foreign country make the activity filled. An advance,
    // an option, herd sales, a property or a debt mark only their own place's other ficha, and the
    // imóvel alone marks nothing.
    EXPECT_EQ(amb.demonstrativo.preenchida(id), c.atividadePreenchida);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PreenchimentoARTest,
    ::testing::Values(
        CasoPreenchimento{"nada", [](AmbienteRural&, const IdDeclaracao&) {}, false, false, false},
        CasoPreenchimento{"só o imóvel", [](AmbienteRural& a, const IdDeclaracao& id) { a.imovel(id, kBrasil); },
                          false, false, false},
        CasoPreenchimento{"despesa em dezembro",
                          [](AmbienteRural& a, const IdDeclaracao& id) { a.mes(id, 12, 0, 10.00); }, true, false,
                          true},
        CasoPreenchimento{"adiantamento no resultado do Brasil",
                          [](AmbienteRural& a, const IdDeclaracao& id) {
                              a.resultado.recuperar(id, kBrasil).setValorAdiantamento(1.00);
                          },
                          true, false, false},
        CasoPreenchimento{"opção pelo arbitramento no exterior",
                          [](AmbienteRural& a, const IdDeclaracao& id) {
                              a.resultado.recuperar(id, kExterior).setOpcaoArbitramento(1.00);
                          },
                          false, true, false},
        CasoPreenchimento{"vendas do último rebanho do Brasil",
                          [](AmbienteRural& a, const IdDeclaracao& id) {
                              // especie returns a pointer that is dereferenced at once; herd 5 of
                              // Brazil gets sales of 3.
                              a.rebanho.especie(id, kBrasil, 5)->setValor(CampoRebanho::Vendas, 3);
                          },
                          true, false, false},
        CasoPreenchimento{"bem rural no exterior",
                          [](AmbienteRural& a, const IdDeclaracao& id) { a.bem(id, kExterior, "11", 23, "X", 1); },
                          false, true, false},
        CasoPreenchimento{"dívida rural no Brasil",
                          [](AmbienteRural& a, const IdDeclaracao& id) { a.divida(id, kBrasil, "BANCO", 1, 0, 0); },
                          true, false, false},
        CasoPreenchimento{"um país no exterior",
                          [](AmbienteRural& a, const IdDeclaracao& id) { a.pais(id, 23, 100.00, 0, 0); }, false,
                          true, true}));

}  // namespace
}  // namespace orva
