// The seventeen texts of the bar-code slip of quota n, filled from returns
// worked out on paper, and the number of quotas that have a slip.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "AmbienteDarf.hpp"
#include "core/Excecoes.hpp"
#include "print/DarfAdaptor.hpp"
#include "print/ImpressaoDarf.hpp"

namespace orva::teste_print {
namespace {

// Complete model, no deductions: an income of 40.000,00 gives a base of
// 40.000,00 and a tax of 40.000,00 x 27,5% - 5.076,90 = 5.923,10.
struct CasoDarf {
    const char* caso;
    double retido;
    int quotasEscolhidas;
    int quota;
    const char* vencimento;
    const char* valor;
};

const CasoDarf kCasosDarf[] = {
    {"quota única", 0.0, 1, 1, "30/04/2004", "5.923,10"},
    // 5.923,10 / 3 = 1.974,3666..., written with four decimals and cut to two.
    {"primeira de três quotas", 0.0, 3, 1, "30/04/2004", "1.974,36"},
    {"terceira de três quotas", 0.0, 3, 3, "30/06/2004", "1.974,36"},
    // 5.923,10 - 4.000,00 withheld = 1.923,10 in two quotas.
    {"segunda de duas quotas, com imposto retido", 4000.0, 2, 2, "31/05/2004", "961,55"},
    {"sexta de seis quotas", 0.0, 6, 6, "30/09/2004", "987,18"},
};

void PrintTo(const CasoDarf& c, std::ostream* os) {
    *os << c.caso;
}

class TextosDarf : public ::testing::TestWithParam<CasoDarf> {};

TEST_P(TextosDarf, DezesseteTextosNaOrdemDaBiblioteca) {
    const CasoDarf& c = GetParam();
    AmbienteDarf ambiente;
    const auto id =
        ambiente.novaDeclaracao({"11144477735", "MARIA DA SILVA", 40000.0, c.retido, c.quotasEscolhidas});

    const DarfAdaptor darf = ImpressaoDarf::preencher(ambiente.fachada(), *id, c.quota);

    const std::array<std::string, DarfAdaptor::kTextos> esperados = {
        "MARIA DA SILVA",
        "61  33334444",
        "31/12/2003",
        "111.444.777-35",
        "0211",
        "",
        c.vencimento,
        c.valor,
        "0,00",
        "0,00",
        c.valor,
        "ORVA 2004",
        "Quota " + std::to_string(c.quota),
        c.vencimento,
        " ",
        " ",
        "1",
    };
    const auto textos = darf.textos();
    for (std::size_t i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(textos[i], esperados[i]) << c.caso << ", texto " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Quotas, TextosDarf, ::testing::ValuesIn(kCasosDarf));

TEST(TextosDarf, QuotaForaDoCalendarioRecusada) {
    AmbienteDarf ambiente;
    const auto id = ambiente.novaDeclaracao({"11144477735", "MARIA DA SILVA", 40000.0, 0.0, 1});
    for (const int quota : {0, 7, -1})
        EXPECT_THROW(ImpressaoDarf::preencher(ambiente.fachada(), *id, quota), EErroOrva)
            << "quota " << quota;
}

// How many quotas have a slip: the number chosen, within the most the balance allows.
struct CasoQuotas {
    const char* caso;
    double rendimento;
    double retido;
    int quotasEscolhidas;
    int esperado;
};

const CasoQuotas kCasosQuotas[] = {
    {"quota única", 40000.0, 0.0, 1, 1},
    {"três quotas escolhidas", 40000.0, 0.0, 3, 3},
    // 5.923,10 - 5.800,00 = 123,10: two quotas of at least 50,00 at most.
    {"escolha acima do máximo", 40000.0, 5800.0, 6, 2},
    {"sem rendimentos, nada a pagar", 0.0, 0.0, 1, 0},
    // 20.000,00 x 15% - 1.904,40 = 1.095,60 of tax, 2.000,00 withheld: a refund.
    {"imposto a restituir", 20000.0, 2000.0, 1, 0},
};

void PrintTo(const CasoQuotas& c, std::ostream* os) {
    *os << c.caso;
}

class QuotasComDarf : public ::testing::TestWithParam<CasoQuotas> {};

TEST_P(QuotasComDarf, EscolhaDentroDoMaximo) {
    const CasoQuotas& c = GetParam();
    AmbienteDarf ambiente;
    const auto id = ambiente.novaDeclaracao(
        {"11144477735", "MARIA DA SILVA", c.rendimento, c.retido, c.quotasEscolhidas});
    EXPECT_EQ(ImpressaoDarf::quotasAImprimir(ambiente.fachada(), *id), c.esperado) << c.caso;
}

INSTANTIATE_TEST_SUITE_P(Saldos, QuotasComDarf, ::testing::ValuesIn(kCasosQuotas));

}  // namespace
}  // namespace orva::teste_print
