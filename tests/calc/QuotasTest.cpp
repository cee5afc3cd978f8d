// The number of quotas the user types, kept between 1 and the maximum that
// the balance allows, and the notice about the interest on the later quotas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmbienteCalculo.hpp"
#include "calc/AvisoJurosQuotas.hpp"
#include "calc/RegrasQuotas.hpp"

namespace orva {
namespace {

using teste_calculo::MensagensRoteirizadas;
using teste_calculo::saldoDe;
using teste_declaracao::DeclaracaoMemoria;

const std::string kLimite =
    "O imposto de valor igual ou superior a R$ 100,00 poderá ser pago em até 6 (seis) quotas, desde que "
    "cada uma não seja inferior a R$ 50,00.";
const std::string kJuros =
    "O pagamento da primeira quota ou quota única até a data de vencimento não sofre qualquer acréscimo. "
    "Nas demais quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de "
    "01/05/2004 até o mês anterior ao do pagamento e 1% no mês do pagamento.";

TEST(QuotasTest, AjusteDoNumeroDigitado) {
    const struct {
        int digitado, maximo;
        int numero;
        bool acima;
    } casos[] = {
        {2, 1, 1, true},  {7, 6, 6, true},  {6, 6, 6, false},  {3, 6, 3, false},
        {1, 6, 1, false}, {0, 6, 1, false}, {-2, 6, 1, false},
    };
    for (const auto& c : casos) {
        const auto a = RegrasQuotas::ajustar(c.digitado, c.maximo);
        EXPECT_EQ(a.numeroQuotas, c.numero) << c.digitado << " de no máximo " << c.maximo;
        EXPECT_EQ(a.acimaDoMaximo, c.acima) << c.digitado << " de no máximo " << c.maximo;
    }
}

TEST(QuotasTest, NumeroInformadoFicaEntreUmEOMaximoDoSaldo) {
    const struct {
        double saldo;
        int digitado;
        int guardado;
        double valorQuota;
        bool mensagemLimite;
    } casos[] = {
        {80.00, 2, 1, 80.00, true},   // below R$ 100,00 only one quota
        {100.00, 3, 2, 50.00, true},  // two quotas of 50.00 at most
        {300.00, 6, 6, 50.00, false},   {300.00, 7, 6, 50.00, true},
        {299.99, 4, 4, 74.99, false},   // 74.9975: four decimals, then cut to two
        {500.00, 0, 1, 500.00, false},  // 0 becomes one quota
        {500.00, -3, 1, 500.00, false}, {-50.00, 3, 0, 0.00, false},  // a refund: the field is disabled
        {0.00, 2, 0, 0.00, false},                                    // nothing to pay
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "saldo " << c.saldo << ", digitado " << c.digitado);
        MensagensRoteirizadas mensagens;
        DeclaracaoMemoria d(true);
        saldoDe(d.amb, d.id, c.saldo);
        const auto r = RegrasQuotas::informarNumeroQuotas(*d.declaracao, c.digitado);
        EXPECT_EQ(r.numeroQuotas, c.guardado);
        EXPECT_EQ(d.declaracao->numeroQuotas(), c.guardado);
        EXPECT_NEAR(r.valorQuota, c.valorQuota, 0.001);
        EXPECT_EQ(mensagens.textos(),
                  c.mensagemLimite ? std::vector<std::string>{kLimite} : std::vector<std::string>{});
    }
}

TEST(QuotasTest, CampoMostraOGuardadoDentroDoMaximo) {
    const struct {
        double saldo;
        int guardado;
        int mostrado;
        int guardadoDepois;
    } casos[] = {
        {120.00, 5, 2, 5},  // the stored choice is not changed, only shown within the maximum
        {120.00, 1, 1, 1},
        {120.00, 0, 1, 1},  // with tax to pay, 0 becomes 1
        {-10.00, 3, 0, 0},  // with a refund, the choice becomes 0
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "saldo " << c.saldo << ", guardado " << c.guardado);
        DeclaracaoMemoria d(true);
        saldoDe(d.amb, d.id, c.saldo);
        d.declaracao->setNumeroQuotas(c.guardado);
        EXPECT_EQ(d.declaracao->quotas().numero, c.mostrado);
        EXPECT_EQ(d.declaracao->numeroQuotas(), c.guardadoDepois);
    }
}

TEST(QuotasTest, QuadroDoParcelamentoAoSerAtivado) {
    const struct {
        double saldo;
        int guardado;
        RegrasQuotas::Parcelamento esperado;
    } casos[] = {
        {120.00, 5, {120.00, 2, 2, 60.00}},  // the balance went down: the choice comes within the maximum
        {120.00, 0, {120.00, 2, 1, 120.00}},
        {1000.00, 3, {1000.00, 6, 3, 333.33}},
        {-10.00, 3, {0.00, 0, 0, 0.00}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "saldo " << c.saldo << ", guardado " << c.guardado);
        MensagensRoteirizadas mensagens;
        DeclaracaoMemoria d(true);
        saldoDe(d.amb, d.id, c.saldo);
        d.declaracao->setNumeroQuotas(c.guardado);
        const auto p = RegrasQuotas::parcelamento(*d.declaracao);
        EXPECT_NEAR(p.saldoAPagar, c.esperado.saldoAPagar, 0.001);
        EXPECT_EQ(p.maximoQuotas, c.esperado.maximoQuotas);
        EXPECT_EQ(p.numeroQuotas, c.esperado.numeroQuotas);
        EXPECT_EQ(d.declaracao->numeroQuotas(), c.esperado.numeroQuotas);
        EXPECT_NEAR(p.valorQuota, c.esperado.valorQuota, 0.001);
        EXPECT_TRUE(mensagens.textos().empty());
    }
}

TEST(QuotasTest, AvisoDeJurosSoNaPrimeiraAlteracaoDoUsuario) {
    MensagensRoteirizadas mensagens;
    AvisoJurosQuotas aviso;
    aviso.aoAlterar(true);  // the page filling the field
    EXPECT_TRUE(mensagens.textos().empty());
    EXPECT_EQ(aviso.estado(), AvisoJurosQuotas::Estado::Programatico);

    aviso.aoAlterar(true);  // the user's first change
    aviso.aoAlterar(true);
    EXPECT_EQ(mensagens.textos(), std::vector<std::string>{kJuros});
    EXPECT_EQ(mensagens.servico->registro().front().titulo, "Informação");
    EXPECT_EQ(aviso.estado(), AvisoJurosQuotas::Estado::Informado);
}

TEST(QuotasTest, AvisoDeJurosEsperaPeloImpostoAPagarEPeloCampoHabilitado) {
    MensagensRoteirizadas mensagens;
    AvisoJurosQuotas aviso;
    aviso.aoAlterar(false);  // a disabled field arms nothing
    EXPECT_EQ(aviso.estado(), AvisoJurosQuotas::Estado::Intocado);
    aviso.aoAlterar(true, false);
    aviso.aoAlterar(true, false);  // the simplified page with nothing to pay
    EXPECT_TRUE(mensagens.textos().empty());
    EXPECT_EQ(aviso.estado(), AvisoJurosQuotas::Estado::Programatico);
    aviso.aoAlterar(true, true);
    EXPECT_EQ(mensagens.textos(), std::vector<std::string>{kJuros});
}

}  // namespace
}  // namespace orva
