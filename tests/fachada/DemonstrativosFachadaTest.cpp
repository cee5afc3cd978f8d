// Returns of both models whose supplementary demonstratives come from an
// exchange file: the rural results, the variable income and the totals carried
// by the capital-gains and foreign-currency demonstratives reach the return's
// figures through the model the program builds, and the demonstratives cross
// the exchange file again unchanged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "AmbienteFachada.hpp"
#include "ExecucaoOrvacli.hpp"
#include "IntercambioDemonstrativos.hpp"
#include "calc/Conversao.hpp"
#include "calc/FachadaConversao.hpp"
#include "demonstratives/BemImovelGanhoCapital.hpp"
#include "demonstratives/ColecaoPorNumeroItem.hpp"
#include "demonstratives/ColecaoRendaVariavel.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "demonstratives/TransportesGanhoCapital.hpp"
#include "demonstratives/TransportesVariacaoCambial.hpp"
#include "demonstratives/VariacaoCambialMista.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendTribExclusiva.hpp"
#include "usecases/ConversaoModelo.hpp"
#include "usecases/PerguntasConversaoMensagens.hpp"

namespace orva::teste {
namespace {

constexpr const char* kOutroCpf = "11144477735";

struct Caso {
    const char* nome;
    const char* cpf;
    bool completa;
    double tributaveis;
    double isentos;
    double exclusivos;
};

class DemonstrativosFachadaTest : public ::testing::TestWithParam<Caso> {
protected:
    std::unique_ptr<IdDeclaracao> importar(const Caso& c) {
        const std::string arquivo = ambiente.raiz() + "/intercambio.xml";
        std::ofstream(arquivo, std::ios::binary) << arquivoIntercambio(c.cpf, c.completa);
        return ambiente.fachada().declaracoes().importarDeclaracaoXML(arquivo);
    }

    AmbienteFachada ambiente;
};

// Taxable: 30000.00 from the company and 20000.00 + 2888.40 of rural results.
// Exempt: the rural 20000.00, the sole property 5000.00, small values 400.00,
// the reduction 600.00 and the foreign-currency 700.00. Exclusive: the
// capital gains 3000.00, the foreign-currency 800.00 and 900.00, the variable
// income 8400.00, and in the complete model the 13th salary of 2500.00.
const Caso kCasos[] = {
    {"Completa", kCpf, true, 52888.40, 26700.00, 15600.00},
    {"Simplificada", kOutroCpf, false, 52888.40, 26700.00, 13100.00},
};

TEST_P(DemonstrativosFachadaTest, ImportedDemonstrativesReachTheReturnsFigures) {
    const Caso& c = GetParam();
    IFachadaORVA& f = ambiente.fachada();
    const auto id = importar(c);
    const Declaracao& d = f.declaracoes().recuperarDeclaracao(*id);
    EXPECT_DOUBLE_EQ(d.resultadoTributavelAtividadeRural(), 22888.40);
    EXPECT_DOUBLE_EQ(d.totalRendimentosTributaveis(), c.tributaveis);
    EXPECT_DOUBLE_EQ(d.totalIsentos(), c.isentos);
    EXPECT_DOUBLE_EQ(d.totalTributacaoExclusiva(), c.exclusivos);
    EXPECT_DOUBLE_EQ(d.totalImpostoPago(), 1000.00);
    EXPECT_DOUBLE_EQ(d.impostoPagoGanhosCapital(), 450.00);
    EXPECT_DOUBLE_EQ(d.impostoPagoRendaVariavel(), 1500.00);
    EXPECT_DOUBLE_EQ(d.impostoPagoMoedaEstrangeiraBens(), 120.00);
    EXPECT_DOUBLE_EQ(d.impostoPagoMoedaEstrangeiraEspecie(), 135.00);

    // The facade shows the demonstratives themselves.
    EXPECT_TRUE(f.atividadeRural().atividadeRuralPreenchida(*id));
    EXPECT_DOUBLE_EQ(f.atividadeRural().resultadoNaoTributavelAR(*id, LocalAtividadeRural::Brasil), 20000.00);
    EXPECT_DOUBLE_EQ(f.rendaVariavel().ganhosLiquidosRendaVariavel(*id), 8400.00);
    ASSERT_EQ(f.rendaVariavel().mesesRendaVariavel(*id)->contar(), 12);
    EXPECT_TRUE(f.ganhosCapital().ganhosCapitalPreenchido(*id));
    EXPECT_EQ(f.ganhosCapital().bensImoveisGanhoCapital(*id)->porNumeroItem(1)->descricaoBem(), "Casa");
    const VariacaoCambialMista* mista = f.variacaoCambial().variacaoCambialMistas(*id)->primeiro();
    ASSERT_NE(mista, nullptr);
    EXPECT_DOUBLE_EQ(mista->parteReais().aquisicao(), 1000.00);
    EXPECT_DOUBLE_EQ(mista->parteEstrangeira().aquisicao(), 500.00);
}

TEST_P(DemonstrativosFachadaTest, TheRecordsHandedOutCarryTheDemonstrativesAmounts) {
    const Caso& c = GetParam();
    if (!c.completa) GTEST_SKIP() << "a simplified return has no exempt or exclusive ficha of its own";
    IFachadaORVA& f = ambiente.fachada();
    const auto id = importar(c);
    const RendIsentosNaoTributaveis& isentos = f.rendimentos().rendIsentos(*id);
    EXPECT_DOUBLE_EQ(isentos.parcelaIsentaAtividadeRural(), 20000.00);
    EXPECT_DOUBLE_EQ(isentos.totalUnicoImovel(), 5000.00);
    EXPECT_DOUBLE_EQ(isentos.isentoBens(), 700.00);
    const RendTribExclusiva& exclusivos = f.rendimentos().rendTribExclusiva(*id);
    EXPECT_DOUBLE_EQ(exclusivos.totalExclusivoRendaVariavel(), 8400.00);
    EXPECT_DOUBLE_EQ(exclusivos.exclusivoEspecie(), 900.00);
}

TEST_P(DemonstrativosFachadaTest, TheDemonstrativesCrossTheExchangeFileAgainUnchanged) {
    const Caso& c = GetParam();
    IFachadaORVA& f = ambiente.fachada();
    const auto id = importar(c);
    // Reading a ficha may give the document a container it lacked: the same
    // figures are read before each export.
    EXPECT_DOUBLE_EQ(f.declaracoes().recuperarDeclaracao(*id).totalTributacaoExclusiva(), c.exclusivos);
    const std::string primeira = ambiente.raiz() + "/primeira.xml";
    const std::string segunda = ambiente.raiz() + "/segunda.xml";
    f.declaracoes().exportarDeclaracaoXML(*id, primeira);
    f.declaracoes().excluirDeclaracao(*id);
    FabricaORVA::liberar();  // a new run, over a data folder with no return

    IFachadaORVA& nova = ambiente.fachada();
    const auto importada = nova.declaracoes().importarDeclaracaoXML(primeira);
    EXPECT_DOUBLE_EQ(nova.declaracoes().recuperarDeclaracao(*importada).totalTributacaoExclusiva(),
                     c.exclusivos);
    nova.declaracoes().exportarDeclaracaoXML(*importada, segunda);
    EXPECT_EQ(lerArquivo(segunda), lerArquivo(primeira));
}

INSTANTIATE_TEST_SUITE_P(Modelos, DemonstrativosFachadaTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// --- The rural rules of the conversion between the models, on the stored return ---

constexpr auto kBrasil = LocalAtividadeRural::Brasil;
constexpr auto kExterior = LocalAtividadeRural::Exterior;

// A complete return with 30000.00 from a company (1000.00 withheld) and, in
// Brazil, receipts of 100000.00, the expenses given and the losses of previous
// years given for each place.
std::unique_ptr<IdDeclaracao> completaComAtividadeRural(const AmbienteFachada& ambiente, double despesas,
                                                        double prejuizoBrasil, double prejuizoExterior) {
    auto id = ambiente.novaDeclaracao(kCpf, true);
    ambiente.incluirRendPJ(*id, 30000.00, 1000.00);
    IFachadaORVA& f = ambiente.fachada();
    ReceitasDespesasAR* janeiro = f.atividadeRural().mesReceitasDespesasAR(*id, 1);
    janeiro->setReceitaBrutaMensal(100000.00);
    janeiro->setDespesasCusteioInvestimento(despesas);
    f.atividadeRural().salvarReceitasDespesasAR(*id);
    f.atividadeRural().resultadoAR(*id, kBrasil).setPrejuizoExercicioAnterior(prejuizoBrasil);
    f.atividadeRural().salvarResultadoAR(*id, kBrasil);
    f.atividadeRural().resultadoAR(*id, kExterior).setPrejuizoExercicioAnterior(prejuizoExterior);
    f.atividadeRural().salvarResultadoAR(*id, kExterior);
    return id;
}

// The simulated simplified model gives back the losses of previous years when
// the arbitration (20% of the receipts) is at least the result after them: the
// loss then bought nothing in the complete model.
TEST(ConversaoRuralTest, SimulationAddsThePreviousLossesBackWhenTheArbitrationIsNotSmaller) {
    const struct {
        const char* caso;
        double despesas;
        double prejuizoBrasil;
        double saldoSimulado;
        double saldoAtual;
    } casos[] = {
        // result 10000.00 - 5000.00 below the arbitration: 35000.00 + 5000.00 simulated, base 32000.00
        {"arbitramento maior que o resultado compensado", 90000.00, 5000.00, -2723.10, -3548.10},
        // result 40000.00 - 5000.00 taxed by the arbitration of 20000.00: nothing given back, base 40600.00
        {"arbitramento menor que o resultado compensado", 60000.00, 5000.00, -5088.10, -7673.10},
        // no loss to give back: 40000.00 simulated, base 32000.00
        {"sem prejuízo anterior", 90000.00, 0.00, -2723.10, -4923.10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const AmbienteFachada ambiente;
        const auto id = completaComAtividadeRural(ambiente, c.despesas, c.prejuizoBrasil, 0.00);
        FachadaConversao conversao(ambiente.fachada());
        EXPECT_DOUBLE_EQ(Conversao::saldoSimulado(conversao, id.get()), c.saldoSimulado);
        EXPECT_DOUBLE_EQ(Conversao::saldoAtual(conversao, id.get()), c.saldoAtual);
    }
}

// A complete return with a rural loss to compensate asks before it becomes
// simplified; converted, it keeps no loss of previous years in either place.
TEST(ConversaoRuralTest, ALossToCompensateIsAskedAboutAndDroppedWhenConverted) {
    const std::string pergunta =
        "Não poderá optar pela Declaração Simplificada o contribuinte que obteve prejuízo em anos anteriores ou "
        "no próprio ano-calendário de 2003 e deseja compensá-lo nesta declaração ou em anos posteriores.";
    const struct {
        const char* caso;
        std::vector<BotaoMsg> respostas;
        bool convertida;
        const char* ultimaMensagem;
    } casos[] = {
        {"quer compensar o prejuízo", {BotaoMsg::Sim}, false,
         "Não foi feita a conversão para a Simplificada porque se deseja compensar o prejuízo da atividade rural "
         "com o resultado positivo do ano-calendário de 2003 ou em anos posteriores."},
        {"abre mão do prejuízo", {BotaoMsg::Nao, BotaoMsg::Ok}, true,
         "Os dados da Declaração Completa foram transferidos para a Declaração Simplificada."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const AmbienteFachada ambiente;
        auto id = completaComAtividadeRural(ambiente, 90000.00, 5000.00, 700.00);
        ambiente.mensagens().limpar();
        for (const BotaoMsg r : c.respostas) ambiente.mensagens().enfileirar(r);
        {
            PerguntasConversaoMensagens perguntas;
            ConversaoModelo conversao(ambiente.fachada(), perguntas);
            if (conversao.podeConverter(*id)) conversao.converter(*id);
        }
        const auto textos = ambiente.mensagens().textos();
        ASSERT_GE(textos.size(), 2u);
        EXPECT_THAT(textos.front(), ::testing::StartsWith(pergunta));
        EXPECT_EQ(textos.back(), c.ultimaMensagem);

        FabricaORVA::liberar();  // the stored return, read afresh
        IFachadaORVA& f = ambiente.fachada();
        const auto guardada = f.declaracoes().localizarIdDeclaracao(kCpf);
        ASSERT_NE(guardada, nullptr);
        EXPECT_EQ(guardada->completa(), !c.convertida);
        EXPECT_DOUBLE_EQ(f.atividadeRural().resultadoAR(*guardada, kBrasil).prejuizoExercicioAnterior(),
                         c.convertida ? 0.00 : 5000.00);
        EXPECT_DOUBLE_EQ(f.atividadeRural().resultadoAR(*guardada, kExterior).prejuizoExercicioAnterior(),
                         c.convertida ? 0.00 : 700.00);
        // Without the loss of previous years Brazil's 10000.00 is taxed whole.
        EXPECT_DOUBLE_EQ(f.declaracoes().recuperarDeclaracao(*guardada).resultadoTributavelAtividadeRural(),
                         c.convertida ? 10000.00 : 5000.00);
    }
}

}  // namespace
}  // namespace orva::teste
