// The rural-activity and variable-income registries plugged into a return of
// each model: the rural result reaching the taxable income, its non-taxable
// part the exempt income, the variable-income gains the exclusive income, and
// their issues at their places in the verification run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "PendenciasTexto.hpp"
#include "AtividadeRuralMemoria.hpp"
#include "DeclaracaoMemoria.hpp"
#include "model/DeclaracaoSimplificada.hpp"

namespace orva {
namespace {

using namespace teste_rural;

// A return whose demonstratives are the real registries over in-memory stores.
struct DeclaracaoComDemonstrativos {
    explicit DeclaracaoComDemonstrativos(bool completa) : id(declaracao(completa)) {
        const CadastrosDeclaracao c = amb.cadastros();
        const CadastrosDeclaracao cadastros{.contribuintes = c.contribuintes,
                                            .conjuges = c.conjuges,
                                            .inventariantes = c.inventariantes,
                                            .dependentes = c.dependentes,
                                            .bens = c.bens,
                                            .dividas = c.dividas,
                                            .rendPJ = c.rendPJ,
                                            .alimentandos = c.alimentandos,
                                            .pagamentos = c.pagamentos,
                                            .rendimentosPF = c.rendimentosPF,
                                            .isentos = c.isentos,
                                            .exclusivos = c.exclusivos,
                                            .rendImpostoPago = c.rendImpostoPago,
                                            .atividadeRural = rural.demonstrativo,
                                            .ganhosCapital = c.ganhosCapital,
                                            .moedaEstrangeira = c.moedaEstrangeira,
                                            .rendaVariavel = rendaVariavel};
        if (completa)
            dec = std::make_unique<DeclaracaoCompleta>(id, cadastros);
        else
            dec = std::make_unique<DeclaracaoSimplificada>(id, cadastros);
        // The store gives the exempt and exclusive income of a complete return
        // the demonstratives whose amounts they carry over.
        amb.isentos.recuperar(id).setDemonstrativoAtividadeRural(id, rural.demonstrativo);
        amb.exclusivos.recuperar(id).setDemonstrativoRendaVariavel(id, rendaVariavel);
    }

    // Bases 10000.00, tax paid 1500.00, day-trade withholding 100.00: net gains 8400.00.
    void rendaVariavelDoAno() {
        rendaVariavel.mes(id, 2)->comuns().setValor(MercadoRV::VistaAcoes, 6000.00);
        rendaVariavel.mes(id, 7)->dayTrade().setValor(MercadoRV::FuturoIndices, 4000.00);
        rendaVariavel.mes(id, 7)->setImpostoPago(1500.00);
        rendaVariavel.mes(id, 9)->setIrFonteDayTradeMes(100.00);
    }

    teste_declaracao::AmbienteDeclaracao amb;
    AmbienteRural rural;
    LinhasMemoria<IRepositorioRendaVariavel, 12> repRendaVariavel;
    CadastroRendaVariavel rendaVariavel{repRendaVariavel};
    IdDeclaracao id;
    std::unique_ptr<Declaracao> dec;
};

struct CasoRural {
    const char* caso;
    double receitasBrasil;
    double despesasBrasil;
    double prejuizoAnteriorExterior;
    double dolarExterior;
    double resultado;        // Brazil and abroad combined
    double tributavel;       // in the taxable income
    double naoTributavel;    // exempt part, Brazil plus abroad
};

void PrintTo(const CasoRural& c, std::ostream* os) { *os << c.caso; }

class RuralNaDeclaracaoTest : public ::testing::TestWithParam<std::tuple<bool, CasoRural>> {};

TEST_P(RuralNaDeclaracaoTest, TheRuralResultReachesTheTaxableIncome) {
    const auto& [completa, c] = GetParam();
    DeclaracaoComDemonstrativos d(completa);
    d.rural.mes(d.id, 4, c.receitasBrasil, c.despesasBrasil);
    d.rural.resultado.recuperar(d.id, kExterior).setPrejuizoExercicioAnterior(c.prejuizoAnteriorExterior);
    if (c.dolarExterior != 0.0) d.rural.pais(d.id, 23, 0, 0, c.dolarExterior);
    d.amb.rendimentoPJ(d.id, Beneficiario::Titular, 30000.00);

    EXPECT_DOUBLE_EQ(d.dec->resultadoAtividadeRural(), c.resultado);
    EXPECT_DOUBLE_EQ(d.dec->resultadoTributavelAtividadeRural(), c.tributavel);
    EXPECT_DOUBLE_EQ(d.dec->totalRendimentosTributaveis(), 30000.00 + c.tributavel);
    // The non-taxable part is exempt income: transported in the simplified
    // model, carried into the exempt-income ficha in the complete one.
    EXPECT_DOUBLE_EQ(d.dec->totalIsentos(), c.naoTributavel);
    if (!completa) {
        EXPECT_DOUBLE_EQ(dynamic_cast<const DeclaracaoSimplificada&>(*d.dec).parcelaIsentaAtividadeRural(),
                         c.naoTributavel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RuralNaDeclaracaoTest,
    ::testing::Combine(
        ::testing::Bool(),
        ::testing::Values(
            // caso, receitas, despesas, prejuízo anterior no exterior, US$, resultado, tributável, não tributável
            CasoRural{"sem atividade rural", 0, 0, 0, 0, 0, 0, 0},
            CasoRural{"lucro no Brasil acima do arbitramento", 100000.00, 60000.00, 0, 0, 20000.00, 20000.00,
                      20000.00},
            CasoRural{"prejuízo no exterior não reduz o lucro do Brasil", 100000.00, 90000.00, 3000.00, 0,
                      10000.00, 10000.00, 0},
            CasoRural{"dois prejuízos se somam", 0, 3000.00, 1000.00, 0, -4000.00, 0, 0},
            CasoRural{"só no exterior, em dólares", 0, 0, 0, 1000.00, 2888.40, 2888.40, 0})));

TEST(RendaVariavelNaDeclaracaoTest, TheNetGainsAreExclusiveIncomeOfTheSimplifiedReturn) {
    DeclaracaoComDemonstrativos d(false);
    d.rendaVariavelDoAno();
    const auto& simplificada = dynamic_cast<const DeclaracaoSimplificada&>(*d.dec);
    EXPECT_DOUBLE_EQ(simplificada.ganhosLiquidosRendaVariavel(), 8400.00);
    EXPECT_DOUBLE_EQ(d.dec->totalTributacaoExclusiva(), 8400.00);
    EXPECT_DOUBLE_EQ(d.dec->impostoPagoRendaVariavel(), 1500.00);
}

TEST(RendaVariavelNaDeclaracaoTest, TheNetGainsReachTheExclusiveIncomeFichaOfTheCompleteReturn) {
    DeclaracaoComDemonstrativos d(true);
    d.rendaVariavelDoAno();
    d.amb.exclusivos.recuperar(d.id).setRendAplicacoesFinanceiras(100.00);
    EXPECT_DOUBLE_EQ(d.dec->totalTributacaoExclusiva(), 8500.00);
    EXPECT_DOUBLE_EQ(d.dec->impostoPagoRendaVariavel(), 1500.00);
}

// The run lists the rural issues first (the blank identification of Brazil,
// then the rural fichas), and the variable income after every ficha of both
// models that comes before it.
TEST(VerificacaoNaDeclaracaoTest, RuralFirstAndVariableIncomeAtItsStep) {
    for (const bool completa : {true, false}) {
        TabelasRurais tabelas;
        DeclaracaoComDemonstrativos d(completa);
        d.rural.mes(d.id, 1, 100.00, 0);
        d.rural.bem(d.id, kBrasil, "77", 0, "SILO", 10.00);
        d.rendaVariavel.mes(d.id, 4)->setImpostoPago(0.001);

        ListaPendencias lista;
        d.dec->verificarPendencias(lista);

        ASSERT_GE(lista.size(), 3u);
        const TextosPendencias lidas = textos(lista);
        EXPECT_EQ(lidas[0],
                  (PendenciaTexto{
                      true, 0, "Ficha Identificação em branco e outra ficha da Atividade Rural preenchida.",
                      "Código da Atividade", "Dados e Identificação do Imóvel Explorado - Brasil"}));
        EXPECT_EQ(lidas[1], (PendenciaTexto{true, 1, "Código de bem inválido", "Tipo do Bem",
                                            "Bens da Atividade Rural - Brasil"}));
        EXPECT_NE(lista[2].ficha().find("Identificação do Contribuinte"), std::string::npos) << lista[2].ficha();

        const auto rv = std::find_if(lista.begin(), lista.end(), [](const Pendencia& p) {
            return p.ficha() == "Demonstrativo de Renda Variável";
        });
        ASSERT_NE(rv, lista.end());
        EXPECT_EQ(textos({*rv}), (TextosPendencias{{true, 4, "Parte fracionária com mais de dois dígitos",
                                                    "Imposto Pago", "Demonstrativo de Renda Variável"}}));
        const auto perguntas = std::find_if(lista.begin(), lista.end(), [](const Pendencia& p) {
            return p.ficha() == "Outras Informações Obrigatórias";
        });
        EXPECT_LT(perguntas, rv) << (completa ? "completa" : "simplificada");
    }
}

TEST(DemonstrativosNaDeclaracaoTest, SavingTheReturnSavesEveryRuralFichaAndTheMonths) {
    DeclaracaoComDemonstrativos d(true);
    d.dec->salvarTudo();
    EXPECT_EQ(d.rural.repIdBrasil.salvamentos, 1);
    EXPECT_EQ(d.rural.repDividasExterior.salvamentos, 1);
    EXPECT_EQ(d.repRendaVariavel.salvamentos, 1);
}

}  // namespace
}  // namespace orva
