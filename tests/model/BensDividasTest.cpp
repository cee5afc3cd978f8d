// Assets and debts: the verification of each item, the yearly totals and
// finding an item by kind.
#include <gtest/gtest.h>

#include <optional>

#include "FichasTeste.hpp"
#include "RepositoriosMemoria.hpp"
#include "model/CadastroBens.hpp"
#include "model/CadastroDividas.hpp"
#include "model/IRepositorioBem.hpp"
#include "model/IRepositorioDivida.hpp"

namespace orva {
namespace {

using teste_fichas::PendenciaEsperada;
using teste_fichas::semFicha;

// Each helper builds an item, hands it to its cadastro and returns a reference to the object the
// cadastro now holds.
class BensDividasTest : public ::testing::Test {
protected:
    Bem& incluirBem(const std::string& codigo, int localizacao, int pais, double anterior, double atual,
                    const std::string& descricao = "APARTAMENTO NA RUA A") {
        auto b = std::make_unique<Bem>();
        b->setCodigo(codigo);
        b->setLocalizacao(localizacao);
        b->setCodigoPais(pais);
        b->setValorAnoAnterior(anterior);
        b->setValorAnoAtual(atual);
        b->setDiscriminacao(descricao);
        // The reference is taken before the move, because b is empty afterwards while the object
        // itself stays where it is.
        Bem& ref = *b;
        bens.incluir(id, std::move(b));
        return ref;
    }
    Divida& incluirDivida(const std::string& codigo, double anterior, double atual,
                          const std::string& descricao = "BANCO X, FINANCIAMENTO") {
        auto d = std::make_unique<Divida>();
        d->setCodigo(codigo);
        d->setValorAnoAnterior(anterior);
        d->setValorAnoAtual(atual);
        d->setDiscriminacao(descricao);
        Divida& ref = *d;
        dividas.incluir(id, std::move(d));
        return ref;
    }

    // Members are built in declaration order, so each in-memory repository exists before the
    // cadastro that takes it by reference.
    teste_fichas::TabelasFichas tabelas;
    IdDeclaracao id = teste_fichas::declaracao();
    teste::RepositorioListaMemoria<IRepositorioBem> repoBens;
    teste::RepositorioListaMemoria<IRepositorioDivida> repoDividas;
    CadastroBens bens{repoBens};
    CadastroDividas dividas{repoDividas};
};

// Assets: 100000 + 30000.25 = 130000.25 for the year before and 120000.5 + 0 for this year. Debts:
// 5000 + 0 before, and 2500 + 700.1 = 3200.1 now.
TEST_F(BensDividasTest, YearlyTotalsFollowTheItems) {
    incluirBem("11", Bem::kNoBrasil, 0, 100000.0, 120000.5);
    Bem& carro = incluirBem("12", Bem::kNoBrasil, 0, 30000.25, 0.0);
    incluirDivida("11", 5000.0, 2500.0);
    incluirDivida("12", 0.0, 700.1);

    EXPECT_DOUBLE_EQ(bens.totalAnoAnterior(id), 130000.25);
    EXPECT_DOUBLE_EQ(bens.totalAnoAtual(id), 120000.5);
    EXPECT_DOUBLE_EQ(dividas.totalAnoAnterior(id), 5000.0);
    EXPECT_DOUBLE_EQ(dividas.totalAnoAtual(id), 3200.1);

    // Removing the car through the reference incluirBem returned leaves only the 100000 of the
    // house for the year before.
    bens.excluir(id, &carro);
    EXPECT_DOUBLE_EQ(bens.totalAnoAnterior(id), 100000.0);
}

// With no debts, porCodigo gives nullptr. Once one debt exists, asking for a code that is absent
// throws Eorva with the code in the message.
TEST_F(BensDividasTest, FindingByKind) {
    EXPECT_EQ(dividas.listar(id)->porCodigo("11"), nullptr);
    Divida& emprestimo = incluirDivida("12", 1.0, 1.0);
    EXPECT_EQ(dividas.listar(id)->porCodigo("12"), &emprestimo);
    try {
        dividas.listar(id)->porCodigo("11");
        FAIL() << "tipo ausente deveria falhar";
    } catch (const Eorva& e) {
        EXPECT_STREQ(e.what(), "Divida com código 11 não encontrada.");
    }
    incluirBem("61", Bem::kNoBrasil, 0, 1.0, 1.0);
    try {
        bens.listar(id)->porCodigo("62");
        FAIL() << "tipo ausente deveria falhar";
    } catch (const Eorva& e) {
        EXPECT_STREQ(e.what(), "Bem com código 62 não encontrado.");
    }
}

// One asset under test with the issues it must produce, compared without their ficha.
struct CasoBem {
    const char* caso;
    std::string codigo;
    int localizacao;
    int pais;
    std::string descricao;
    double anterior;
    double atual;
    std::vector<PendenciaEsperada> esperadas;
};

// Failure output names the case by its label.
void PrintTo(const CasoBem& c, std::ostream* os) { *os << c.caso; }

class VerificacaoBemTest : public BensDividasTest, public ::testing::WithParamInterface<CasoBem> {};

TEST_P(VerificacaoBemTest, ListsTheIssuesOfTheAsset) {
    const CasoBem& c = GetParam();
    // A sound asset goes in first, so the one under test is item 2 in every expected issue.
    incluirBem("11", Bem::kNoBrasil, 0, 10.0, 10.0);  // sound: the issues are numbered 2
    incluirBem(c.codigo, c.localizacao, c.pais, c.anterior, c.atual, c.descricao);

    ListaPendencias lista;
    bens.verificarPendencias(id, lista);

    // The issues are compared without their ficha, and each is checked separately to belong to
    // "Bens e Direitos".
    EXPECT_EQ(semFicha(lista), c.esperadas) << c.caso;
    for (const auto& p : lista) EXPECT_EQ(p.ficha(), "Bens e Direitos");
}

constexpr const char* kTipo = "Tipo do Bem ou Direito";
constexpr const char* kPais = "Código do país onde se localiza o bem";
constexpr const char* kAnterior = "Valor do Bem ou Direito no ano anterior";

// Kind 61 is accepted only in Brazil and 62 only abroad. Country 5 is accepted because the table
// lists it as 005, while country 7 is not listed. A zero value is the only issue flagged false,
// and 1e12 does not fit the field.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacaoBemTest,
    ::testing::Values(
        CasoBem{"61 no Brasil", "61", Bem::kNoBrasil, 0, "CASA", 1.0, 2.0, {}},
        CasoBem{"61 no exterior", "61", Bem::kNoExterior, 105, "CASA", 1.0, 2.0,
                {{true, 2, "Código do bem incompatível com a localização", kTipo}}},
        CasoBem{"62 no Brasil", "62", Bem::kNoBrasil, 0, "CASA", 1.0, 2.0,
                {{true, 2, "Código do bem incompatível com a localização", kTipo}}},
        CasoBem{"62 no exterior no país 5, que a tabela tem como 005", "62", Bem::kNoExterior, 5, "CASA", 1.0, 2.0,
                {}},
        CasoBem{"exterior sem país", "11", Bem::kNoExterior, 0, "CASA", 1.0, 2.0,
                {{true, 2, "Falta informar o país de localização do bem", kPais}}},
        CasoBem{"exterior em país fora da tabela", "11", Bem::kNoExterior, 7, "CASA", 1.0, 2.0,
                {{true, 2, "Código de pais inválido", kPais}}},
        CasoBem{"tipo inválido, sem descrição, valores zerados", "99", Bem::kNoBrasil, 0, "", 0.0, 0.0,
                {{true, 2, "Código de bem/direito em branco ou inválido", kTipo},
                 {true, 2, "Discriminação do bem não pode ser omitida", "Descricao do bem ou direito"},
                 {false, 2, "Valor do bem  não informado", kAnterior}}},
        CasoBem{"valores negativo e grande demais", "11", Bem::kNoBrasil, 0, "CASA", -1.0, 1e12,
                {{true, 2, "Valor negativo", kAnterior},
                 {true, 2, "Valor informado excede o tamanho do campo", "Valor do Bem ou Direito no ano atual"}}}));

// One debt alone, so its issues are all numbered 1.
struct CasoDivida {
    const char* caso;
    std::string codigo;
    std::string descricao;
    double anterior;
    double atual;
    std::vector<PendenciaEsperada> esperadas;
};

void PrintTo(const CasoDivida& c, std::ostream* os) { *os << c.caso; }

class VerificacaoDividaTest : public BensDividasTest, public ::testing::WithParamInterface<CasoDivida> {};

// The debt is the only item, and every issue must belong to "Dívidas e Ônus Reais".
TEST_P(VerificacaoDividaTest, ListsTheIssuesOfTheDebt) {
    const CasoDivida& c = GetParam();
    incluirDivida(c.codigo, c.anterior, c.atual, c.descricao);

    ListaPendencias lista;
    dividas.verificarPendencias(id, lista);

    EXPECT_EQ(semFicha(lista), c.esperadas) << c.caso;
    for (const auto& p : lista) EXPECT_EQ(p.ficha(), "Dívidas e Ônus Reais");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacaoDividaTest,
    ::testing::Values(
        CasoDivida{"completa", "11", "BANCO X", 1.0, 0.0, {}},
        CasoDivida{"tipo inválido, descrição em branco, valores zerados", "", "   ", 0.0, 0.0,
                   {{true, 1, "Código de dívida/obrigação em branco ou inválido", "Código do Dívida"},
                    {true, 1, "Discriminação da dívida não pode ser omitida", "Descrição da dívida"},
                    {false, 1, "Valor da dívida não informado ", "Valor da Dívida no ano anterior"}}},
        CasoDivida{"valores com três decimais e negativo", "12", "BANCO X", 10.005, -2.0,
                   {{true, 1, "Parte fracionária com mais de dois dígitos", "Valor da Dívida no ano anterior"},
                    {true, 1, "Valor negativo", "Valor da Dívida no ano atual"}}}));

// A description of blanks is refused with a message that asks for the creditor and the nature of
// the debt.
TEST(DividaTest, ABlankDescriptionAsksForTheCreditor) {
    Divida d;
    d.setDiscriminacao("  ");
    EXPECT_THROW(
        {
            try {
                d.validarDiscriminacao();
            } catch (const EErroOrva& e) {
                EXPECT_STREQ(e.what(),
                             "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida");
                // After the message is checked, the rethrow lets EXPECT_THROW see the type.
                throw;
            }
        },
        EErroOrva);
}

// The kinds kept in one place only, which the ficha also moves there as they are chosen.
TEST(BemTest, KindsKeptInOnePlaceOnly) {
    // Only 61 and 62 have a fixed place; any other code, the empty one included, has none.
    const struct {
        const char* codigo;
        std::optional<int> lugar;
    } casos[] = {{"61", Bem::kNoBrasil}, {"62", Bem::kNoExterior}, {"11", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : casos) {
        EXPECT_EQ(Bem::localizacaoDoCodigo(c.codigo), c.lugar) << c.codigo;
        for (const int onde : {Bem::kNoBrasil, Bem::kNoExterior}) {
            Bem b;
            b.setCodigo(c.codigo);
            b.setLocalizacao(onde);
            // Incompatible only when the code has a fixed place and the asset is set elsewhere, so
            // 61 abroad is incompatible while 11 never is.
            EXPECT_EQ(b.localizacaoIncompativel(), c.lugar.has_value() && *c.lugar != onde)
                << c.codigo << " " << onde;
        }
    }
}

}  // namespace
}  // namespace orva
