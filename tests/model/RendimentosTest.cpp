// Taxable income: the totals a return's computation reads from its registries
// (complete and simplified), the main payer, and the issues of the income from
// legal entities, from individuals and abroad, and of other income and tax paid.
#include <functional>

#include <gtest/gtest.h>

#include "PendenciasTexto.hpp"
#include "CadastrosTeste.hpp"
#include "RepositoriosMemoria.hpp"
#include "model/CadastroRendImpostoPago.hpp"
#include "model/CadastroRendPJ.hpp"
#include "model/CadastroRendimentosPFExterior.hpp"

namespace orva {
namespace {

using teste_cadastros::kCnpjValido;
using teste_cadastros::kCpfValido;

// Ficha and field names as the issues of legal-entity income report them. kFaltamValores is a
// warning raised on the income field.
const char* const kPJTitular = "Rendimentos Tributáveis Recebidos de PJ pelo Titular";
const char* const kPJDependentes = "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes";
const char* const kFaltamValores = "Faltam valores na ficha Rend. Tributáveis recebidos de PJ";
const char* const kCampoRendimento = "Rendimento Tributável recebido";
const char* const kCampoFonte = "CNPJ/CPF da Principal Fonte Pagadora";

// The four amounts of one legal-entity income, all zero by default, so {1000.0} sets only the
// income.
struct ValoresPJ {
    double rendimento = 0, imposto = 0, decimo = 0, previdencia = 0;
};

// Builds a RendPJ. The dependent's CPF defaults to kCpfValido, so items in the dependents' list
// pass the CPF check unless a case gives another one; holder items carry it too and the cases
// expect nothing from it there.
std::unique_ptr<RendPJ> rendPJ(const std::string& fonte, const std::string& nome, ValoresPJ v,
                               const std::string& cpfDependente = kCpfValido) {
    auto r = std::make_unique<RendPJ>();
    r->setCgcCpf(fonte);
    r->setNomeFontePagadora(nome);
    r->setRendimento(v.rendimento);
    r->setImpostoRetidoFonte(v.imposto);
    r->setDecimoTerceiro(v.decimo);
    r->setPrevidenciaOficial(v.previdencia);
    r->setCpfBeneficiario(cpfDependente);
    return r;
}

class RendPJTest : public ::testing::Test {
protected:
    void incluir(Beneficiario b, std::unique_ptr<RendPJ> r) { cadastro.incluir(id, b, std::move(r)); }

    teste_cadastros::RepositorioRendPJMemoria repositorio;
    CadastroRendPJ cadastro{repositorio};
    // The tests start in the complete model; the totals test switches it with setCompleta.
    IdDeclaracao id = teste_cadastros::declaracao(true);
};

TEST_F(RendPJTest, PayerAndDependentCpfLoseTheirMasks) {
    const auto r = rendPJ("11.222.333/0001-81", "ACME", {}, "111.444.777-35");
    EXPECT_EQ(r->cgcCpf(), "11222333000181");
    // Fourteen digits are shown with the CNPJ mask, eleven with the CPF mask.
    EXPECT_EQ(r->cgcCpfFormatado(), "11.222.333/0001-81");
    EXPECT_EQ(r->cpfBeneficiario(), "11144477735");
    // Eighteen digits are cut to the first fourteen.
    r->setCgcCpf("123456789012345678");
    EXPECT_EQ(r->cgcCpf(), "12345678901234");
    r->setCgcCpf("111.444.777-35");
    EXPECT_EQ(r->cgcCpfFormatado(), "111.444.777-35");
}

TEST_F(RendPJTest, TotalsPerListAnd13thAndSocialSecurityOnlyInTheCompleteModel) {
    // Holder totals: 1000.10 + 2000.20 = 3000.30 income, 100.01 + 200.02 = 300.03 tax, 80 + 160 =
    // 240 13th, 110 + 220 = 330 social security.
    incluir(Beneficiario::Titular, rendPJ(kCnpjValido, "A", {1000.10, 100.01, 80.0, 110.0}));
    incluir(Beneficiario::Titular, rendPJ(kCnpjValido, "B", {2000.20, 200.02, 160.0, 220.0}));
    incluir(Beneficiario::Dependentes, rendPJ(kCnpjValido, "C", {500.0, 50.0, 40.0, 55.0}));

    struct Caso {
        bool completa;
        Beneficiario lista;
        double rendimentos, imposto, decimo, previdencia;
    };
    const Caso casos[] = {
        {true, Beneficiario::Titular, 3000.30, 300.03, 240.0, 330.0},
        {true, Beneficiario::Dependentes, 500.0, 50.0, 40.0, 55.0},
        {false, Beneficiario::Titular, 3000.30, 300.03, 0.0, 0.0},
        {false, Beneficiario::Dependentes, 500.0, 50.0, 0.0, 0.0},
    };
    for (const auto& c : casos) {
        // The same id is switched between models. In the simplified one the 13th-salary and
        // social-security totals read 0, while income and tax stay.
        id.setCompleta(c.completa);
        // Labels every failure with the case's model and list.
        const auto rotulo = testing::Message() << "completa=" << c.completa << " lista=" << static_cast<int>(c.lista);
        EXPECT_NEAR(cadastro.totalRendimentos(id, c.lista), c.rendimentos, 1e-9) << rotulo;
        EXPECT_NEAR(cadastro.totalImpostoRetido(id, c.lista), c.imposto, 1e-9) << rotulo;
        EXPECT_NEAR(cadastro.totalDecimoTerceiro(id, c.lista), c.decimo, 1e-9) << rotulo;
        EXPECT_NEAR(cadastro.totalPrevidenciaOficial(id, c.lista), c.previdencia, 1e-9) << rotulo;
    }
    id.setCompleta(true);
    // The per-list 13th-salary helpers match the complete-model rows: 240 and 40.
    EXPECT_DOUBLE_EQ(cadastro.totalDecimoTerceiroTitular(id), 240.0);
    EXPECT_DOUBLE_EQ(cadastro.totalDecimoTerceiroDependentes(id), 40.0);
    // Totals are recomputed: a changed item shows at once.
    cadastro.itens(id, Beneficiario::Dependentes)->primeiro()->setRendimento(700.0);
    EXPECT_DOUBLE_EQ(cadastro.totalRendimentos(id, Beneficiario::Dependentes), 700.0);
}

TEST_F(RendPJTest, MainPayerHasTheLargestIncomeAndTheFirstWinsATie) {
    // An empty list gives a single space, not an empty string.
    EXPECT_EQ(cadastro.fontePagadoraPrincipal(id, Beneficiario::Titular), " ");
    incluir(Beneficiario::Titular, rendPJ("11111111111111", "A", {100.0}));
    incluir(Beneficiario::Titular, rendPJ("22222222222222", "B", {300.0}));
    incluir(Beneficiario::Titular, rendPJ("33333333333333", "C", {300.0}));
    incluir(Beneficiario::Dependentes, rendPJ("44444444444444", "D", {10.0}));
    // B and C tie at 300; B, included first, wins.
    EXPECT_EQ(cadastro.fontePagadoraPrincipal(id, Beneficiario::Titular), "22222222222222");
    EXPECT_EQ(cadastro.fontePagadoraPrincipal(id, Beneficiario::Dependentes), "44444444444444");
    // Both items carry the same CPF, so being a dependent comes from the list the item was
    // included in.
    EXPECT_TRUE(cadastro.itens(id, Beneficiario::Dependentes)->primeiro()->ehDependente());
    EXPECT_FALSE(cadastro.itens(id, Beneficiario::Titular)->primeiro()->ehDependente());
}

TEST_F(RendPJTest, FaultyItemsGiveTheirIssuesNumberedWithinTheirList) {
    struct Caso {
        const char* nome;
        bool completa;
        Beneficiario lista;
        std::function<std::unique_ptr<RendPJ>()> item;
        std::vector<std::tuple<bool, const char*, const char*>> esperadas;  // erro, mensagem, campo
    };
    // Worth noting: thirteen digits with a name are a warning, but without a name they merge into
    // one error on the payer field. A 13th salary alone passes only in the complete model.
    // 12.3400001 on social security raises nothing, so the check tolerates a tiny floating-point
    // excess beyond two decimals. Issues follow the field order: income, tax, 13th.
    const Caso casos[] = {
        {"all right", true, Beneficiario::Titular, [] { return rendPJ(kCnpjValido, "ACME", {1000.0}); }, {}},
        {"13 digits with a name", true, Beneficiario::Titular,
         [] { return rendPJ("1122233300018", "ACME", {1000.0}); },
         {{false, "CNPJ/CPF da fonte pagadora em branco ou inválido.", kCampoFonte}}},
        {"13 digits without a name", true, Beneficiario::Titular, [] { return rendPJ("1122233300018", " ", {1000.0}); },
         {{true, "Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido", kCampoFonte}}},
        {"valid payer without a name", true, Beneficiario::Titular, [] { return rendPJ(kCpfValido, "", {1000.0}); },
         {{false, "Nome da Fonte Pagadora ausente", "Nome da Fonte Pagadora"}}},
        {"simplified: 13th salary alone", false, Beneficiario::Titular,
         [] { return rendPJ(kCnpjValido, "ACME", {0, 0, 900.0, 0}); },
         {{false, kFaltamValores, kCampoRendimento}}},
        {"complete: 13th salary alone", true, Beneficiario::Titular,
         [] { return rendPJ(kCnpjValido, "ACME", {0, 0, 900.0, 0}); }, {}},
        {"complete: nothing", true, Beneficiario::Titular, [] { return rendPJ(kCnpjValido, "ACME", {}); },
         {{false, kFaltamValores, kCampoRendimento}}},
        {"amounts", true, Beneficiario::Titular,
         [] { return rendPJ(kCnpjValido, "ACME", {-1.0, 12.344, 123456789012.0, 12.3400001}); },
         {{true, "Valor negativo", kCampoRendimento},
          {true, "Parte fracionária com mais de dois dígitos", "Imposto Retido na Fonte"},
          {true, "Valor informado excede o tamanho do campo", "Décimo Terceiro"}}},
        {"dependent without CPF", true, Beneficiario::Dependentes,
         [] { return rendPJ(kCnpjValido, "ACME", {1000.0}, ""); },
         {{false, "Número de inscrição no CPF em branco", "CPF do dependente"}}},
        {"dependent with a wrong CPF and payer", true, Beneficiario::Dependentes,
         [] { return rendPJ("123", "", {1000.0}, "11144477736"); },
         {{true, "Número de inscrição no CPF inválido", "CPF do dependente"},
          {true, "Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido", kCampoFonte}}},
    };
    // Each case gets its own store, registry and return, so items of one case never reach the
    // next.
    for (const auto& c : casos) {
        teste_cadastros::RepositorioRendPJMemoria repo;
        CadastroRendPJ rendimentos(repo);
        IdDeclaracao declaracao = teste_cadastros::declaracao(c.completa);
        // The faulty item is the second of its list, after a right one.
        rendimentos.incluir(declaracao, c.lista, rendPJ(kCnpjValido, "BOA", {10.0}));
        rendimentos.incluir(declaracao, c.lista, c.item());
        TextosPendencias esperadas;
        // The ficha name depends on the list the item was included in.
        const char* ficha = c.lista == Beneficiario::Titular ? kPJTitular : kPJDependentes;
        for (const auto& [erro, mensagem, campo] : c.esperadas)
            esperadas.push_back({erro, 2, mensagem, campo, ficha});
        ListaPendencias lista;
        rendimentos.verificarPendencias(declaracao, lista);
        EXPECT_EQ(textos(lista), esperadas) << c.nome;
    }
}

TEST_F(RendPJTest, HolderItemsComeBeforeDependentsItems) {
    // This dependents' item comes first in its list and so gets number 1, even though it is
    // included before the holder items.
    incluir(Beneficiario::Dependentes, rendPJ(kCnpjValido, "", {1.0}));
    incluir(Beneficiario::Titular, rendPJ(kCnpjValido, "A", {1.0}));
    incluir(Beneficiario::Titular, rendPJ(kCnpjValido, "", {1.0}));
    ListaPendencias lista;
    cadastro.verificarPendencias(id, lista);
    // Holder issues come before dependents' issues whatever the inclusion order, and each is
    // numbered within its own list.
    const TextosPendencias esperadas = {
        PendenciaTexto{false, 2, "Nome da Fonte Pagadora ausente", "Nome da Fonte Pagadora", kPJTitular},
        PendenciaTexto{false, 1, "Nome da Fonte Pagadora ausente", "Nome da Fonte Pagadora", kPJDependentes},
    };
    EXPECT_EQ(textos(lista), esperadas);
}

class RendimentosPFTest : public ::testing::Test {
protected:
    teste_cadastros::RepositorioMesesMemoria<IRepositorioRendPF> titular;
    teste_cadastros::RepositorioMesesMemoria<IRepositorioRendPFDependente> dependentes;
    // The registry reads the holder's and the dependents' months from two separate stores.
    CadastroRendimentosPFExterior cadastro{titular, dependentes};
    IdDeclaracao id = teste_cadastros::declaracao(true);
};

TEST(RendimentoPFExteriorTest, DependentsDeductionIsAWholeMultipleOf106) {
    // Zero and whole multiples of 106 are accepted. 200, 106.5 and 106.01 must throw EErroOrva; if
    // one of them does not throw, EXPECT_TRUE(aceito) fails.
    const std::pair<double, bool> casos[] = {
        {0.0, true}, {106.0, true}, {212.0, true}, {1272.0, true}, {200.0, false}, {106.5, false}, {106.01, false},
    };
    for (const auto& [valor, aceito] : casos) {
        try {
            // Rejection is a thrown exception, not a return value.
            RendimentoPFExterior::verificarDeducaoDependentes(valor);
            EXPECT_TRUE(aceito) << valor;
        } catch (const EErroOrva& e) {
            EXPECT_FALSE(aceito) << valor;
            EXPECT_STREQ(e.what(), "O valor mensal para cada dependente é R$106,00. Corrija o valor informado.");
        }
    }
}

TEST_F(RendimentosPFTest, YearlyTotalsAreColumnSumsPerList) {
    const auto meses = cadastro.meses(id, Beneficiario::Titular);
    // Each list has twelve months from the start, even with nothing typed, which is why temValores
    // is still false.
    ASSERT_EQ(meses->contar(), 12);
    EXPECT_FALSE(cadastro.temValores(id, Beneficiario::Titular));
    for (int m = 1; m <= 12; ++m) {
        // mes looks a month up by number 1 to 12; 13 gives nullptr.
        RendimentoPFExterior* r = cadastro.mes(id, Beneficiario::Titular, m);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->mes(), m);
        r->setRendPF(1000.10);
        r->setCarneLeao(m == 12 ? 50.05 : 0.0);
    }
    cadastro.mes(id, Beneficiario::Dependentes, 3)->setLivroCaixa(300.0);

    // 12 × 1000.10 = 12001.20; carnê-leão is only December's 50.05.
    EXPECT_NEAR(cadastro.totalRendPF(id, Beneficiario::Titular), 12001.20, 1e-9);
    EXPECT_NEAR(cadastro.totalCarneLeao(id, Beneficiario::Titular), 50.05, 1e-9);
    EXPECT_DOUBLE_EQ(cadastro.totalLivroCaixa(id, Beneficiario::Titular), 0.0);
    EXPECT_DOUBLE_EQ(cadastro.totalLivroCaixa(id, Beneficiario::Dependentes), 300.0);
    EXPECT_DOUBLE_EQ(cadastro.totalRendPF(id, Beneficiario::Dependentes), 0.0);
    EXPECT_TRUE(cadastro.temValores(id, Beneficiario::Titular));
    // One amount in one month, the dependents' livro caixa of March, is enough for temValores.
    EXPECT_TRUE(cadastro.temValores(id, Beneficiario::Dependentes));
    EXPECT_EQ(cadastro.mes(id, Beneficiario::Titular, 13), nullptr);

    // salvar saves only the given list's store.
    cadastro.salvar(id, Beneficiario::Dependentes);
    EXPECT_EQ(dependentes.salvamentos, 1);
    EXPECT_EQ(titular.salvamentos, 0);
}

TEST_F(RendimentosPFTest, OnlyTheHoldersMonthsAreVerifiedWithTheirRowNumbers) {
    // 200 is not a multiple of 106, so month 3 gets the per-dependent message with row number 3;
    // the row number equals the month.
    cadastro.mes(id, Beneficiario::Titular, 3)->setDeducaoDependentes(200.0);
    RendimentoPFExterior* maio = cadastro.mes(id, Beneficiario::Titular, 5);
    maio->setRendPF(-10.0);
    // 1.005 keeps its third decimal and is reported. Within month 5, RendPF's issue comes before
    // CarneLeao's.
    maio->setCarneLeao(1.005);
    // −106 is a multiple of 106, so only the negative value is reported.
    cadastro.mes(id, Beneficiario::Titular, 7)->setDeducaoDependentes(-106.0);
    cadastro.mes(id, Beneficiario::Dependentes, 1)->setDeducaoDependentes(1.0);  // not verified

    ListaPendencias lista;
    cadastro.verificarPendencias(id, lista);
    const char* const ficha = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
    const TextosPendencias esperadas = {
        PendenciaTexto{true, 3, "O valor mensal para cada dependente é R$106,00. Corrija o valor informado.",
                       "Dependentes", ficha},
        PendenciaTexto{true, 5, "Valor negativo", "RendPF", ficha},
        PendenciaTexto{true, 5, "Parte fracionária com mais de dois dígitos", "CarneLeao", ficha},
        PendenciaTexto{true, 7, "Valor negativo", "Dependentes", ficha},
    };
    EXPECT_EQ(textos(lista), esperadas);
}

TEST_F(RendimentosPFTest, DependentsCpfListBelongsToTheStore) {
    // cpfs() returns the list held with the stored months, so the push_back shows in the next
    // call.
    cadastro.meses(id, Beneficiario::Dependentes)->cpfs().push_back(kCpfValido);
    EXPECT_EQ(cadastro.meses(id, Beneficiario::Dependentes)->cpfs(), ListaCpfs{kCpfValido});
}

class RepositorioRendImpostoPagoMemoria : public teste::RepositorioUnicoMemoria<IRepositorioRendImpostoPago> {
public:
    // existe always answers true for any return.
    bool existe(const IdDeclaracao&) override { return true; }
};

TEST(RendImpostoPagoTest, RoundedAmountsMustPassTheAmountCheckInTheFichasOrder) {
    RepositorioRendImpostoPagoMemoria repositorio;
    CadastroRendImpostoPago cadastro(repositorio);
    const IdDeclaracao id = teste_cadastros::declaracao(false);
    RendImpostoPago& r = cadastro.recuperar(id);
    // The five issues below are not in setter order: the PF total's two entries come first, then
    // the exclusive amount, the dependents' 13th under the dependents' ficha, and the holder's
    // 13th last.
    r.setDecimoTerceiroTitular(-4.0);
    r.setDecimoTerceiroDependentes(-3.0);
    r.setRendTribExclusiva(-2.0);
    r.setRendIsentosNaoTributaveis(12.344);  // rounded to 12.34 before the check: passes
    r.setImpComplementar(-1.0);
    r.setRendTribPF(123456789012.0);
    // The dependents' other amounts take no part.
    r.setRendTribPFDependentes(-9.0);
    r.setImpComplementarDependentes(-9.0);
    r.setRendTribExclusivaDependentes(-9.0);
    r.setRendIsentosNaoTributaveisDependentes(-9.0);

    ListaPendencias lista;
    cadastro.verificarPendencias(id, lista);
    const char* const titular = "Demais Rendimentos e Imposto Pago do Titular";
    const char* const totalPF = "Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior";
    const TextosPendencias esperadas = {
        PendenciaTexto{true, 0, "Valor informado excede o tamanho do campo", totalPF, titular},
        PendenciaTexto{true, 0, "Valor negativo", totalPF, titular},
        PendenciaTexto{true, 0, "Valor negativo", "05. Rendimentos Sujeitos à Tributação Exclusiva/",
                       titular},
        PendenciaTexto{true, 0, "Valor negativo", "13o. salário recebido por dependentes",
                       "Demais Rendimentos e Imposto Pago dos Dependentes"},
        PendenciaTexto{true, 0, "Valor negativo", "04. 13º Salário Recebido pelo Titular(Rendimento",
                       titular},
    };
    EXPECT_EQ(textos(lista), esperadas);
}

TEST(RendImpostoPagoTest, ExclusiveTotalsIncludeThe13thSalary) {
    RendImpostoPago r;
    r.setRendTribExclusiva(100.0);
    r.setDecimoTerceiroTitular(50.0);
    r.setRendTribExclusivaDependentes(30.0);
    r.setDecimoTerceiroDependentes(20.0);
    // 100 + 50 = 150 for the holder.
    EXPECT_DOUBLE_EQ(r.totalTribExclusivaTitular(), 150.0);
    // 30 + 20 = 50 for the dependents.
    EXPECT_DOUBLE_EQ(r.totalTribExclusivaDependentes(), 50.0);
}

}  // namespace
}  // namespace orva
