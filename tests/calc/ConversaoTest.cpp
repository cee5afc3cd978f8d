// The simulation of the simplified model of a complete return, which the
// offer made before writing compares with the return as it is. The questions
// of the conversion and its carrying over are the use case's
// (tests/usecases/ConversaoModeloTest.cpp).
#include <gtest/gtest.h>

#include <string>

#include "AmbienteCalculo.hpp"
#include "calc/Conversao.hpp"

namespace orva {
namespace {

using teste_calculo::Cenario;
using teste_calculo::kTitular;

template <class F>
void esperarErro(F&& f, const std::string& mensagem) {
    try {
        f();
        ADD_FAILURE() << "nenhum erro; esperado: " << mensagem;
    } catch (const Eorva& e) {
        EXPECT_EQ(e.mensagem(), mensagem);
    }
}

TEST(ConversaoTest, SemIdentidadeParametroInvalido) {
    Cenario c(true);
    const std::string invalido = "Parametro Invalido";
    esperarErro([&] { Conversao::saldoSimulado(c.fachada, nullptr); }, invalido);
    esperarErro([&] { Conversao::saldoAtual(c.fachada, nullptr); }, invalido);
    EXPECT_TRUE(c.mensagens.textos().empty());
}

TEST(ConversaoTest, SaldoSimuladoESaldoAtual) {
    const struct {
        const char* caso;
        double rendimento, retido;
        int dependentes;
        double medicas, ajusteRural;
        double atual, simulado;
    } casos[] = {
        // base 22456.00 (deductions 7544.00): tax 1464.00; simplified base 24000.00: tax 1695.60
        {"completa mais favorável", 30000.00, 3000.00, 2, 5000.00, 0.00, 1536.00, 1304.40},
        // the rural losses of previous years go back into the simulated income: base 24800.00
        {"com ajuste rural", 30000.00, 3000.00, 2, 5000.00, 1000.00, 1536.00, 1184.40},
        // 20% of 60000.00 is above 9400.00: base 50600.00, tax 8838.10
        {"desconto limitado", 60000.00, 9000.00, 0, 0.00, 0.00, -2423.10, 161.90},
        // 20% of 47000.00 is exactly 9400.00: base 37600.00, tax 5263.10
        {"no limite do desconto", 47000.00, 5000.00, 0, 0.00, 0.00, -2848.10, -263.10},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Cenario c(true);
        c.amb.rendimentoPJ(c.id, kTitular, caso.rendimento, caso.retido);
        for (int i = 0; i < caso.dependentes; ++i) c.amb.dependente(c.id);
        if (caso.medicas > 0.0) c.amb.pagamento(c.id, "04", caso.medicas);
        c.fachada.ajusteRural = caso.ajusteRural;
        EXPECT_NEAR(Conversao::saldoAtual(c.fachada, &c.id), caso.atual, 0.001);
        EXPECT_NEAR(Conversao::saldoSimulado(c.fachada, &c.id), caso.simulado, 0.001);
    }
}

TEST(ConversaoTest, SimulacaoSoDaCompleta) {
    Cenario c(false);
    const std::string erro = "Não é uma declaração no modelo completo: 111.444.777-35";
    esperarErro([&] { Conversao::saldoSimulado(c.fachada, &c.id); }, erro);
    esperarErro([&] { Conversao::saldoAtual(c.fachada, &c.id); }, erro);
}


}  // namespace
}  // namespace orva
