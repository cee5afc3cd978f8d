// The rural fichas one by one: the property number, the herd balance, the
// rules of each ficha with their messages, labels and ficha names, and the
// order in which the verification run lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AtividadeRuralMemoria.hpp"
#include "core/Excecoes.hpp"

namespace orva {
namespace {

using namespace teste_rural;

struct CasoNRX {
    const char* numero;
    bool valido;
};

class NumeroNRXTest : public ::testing::TestWithParam<CasoNRX> {};

TEST_P(NumeroNRXTest, ChecksTheEighthDigit) {
    const CasoNRX& c = GetParam();
    EXPECT_EQ(IdentificacaoAR::numeroNRXValido(c.numero), c.valido) << c.numero;
}

// Besides the check digit, the number must be exactly eight digits after trimming. Seven or nine
// digits, a letter, an inner space and the empty string are all refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroNRXTest,
    ::testing::Values(
        // 8+14+18+20+20+18+14 = 112, 112 mod 11 = 2: the check digit is 9
        CasoNRX{"12345679", true}, CasoNRX{"12345678", false},
        // trimmed before it is checked
        CasoNRX{"  12345679 ", true},
        // 4 x 3 = 12, 12 mod 11 = 1: the check digit is 0
        CasoNRX{"00000400", true}, CasoNRX{"00000401", false},
        // 9 x 2 = 18, 18 mod 11 = 7: the check digit is 4
        CasoNRX{"00000094", true},
        CasoNRX{"1234567", false}, CasoNRX{"123456790", false}, CasoNRX{"1234567A", false},
        CasoNRX{"1234 679", false}, CasoNRX{"", false}));

struct CasoRebanho {
    const char* caso;
    CampoRebanho campo;
    double valor;
    bool aceito;
};

// Lets gtest print the case name instead of the struct's bytes.
void PrintTo(const CasoRebanho& c, std::ostream* os) { *os << c.caso; }

class RebanhoTest : public ::testing::TestWithParam<CasoRebanho> {};

// The single message each refused count must carry.
constexpr const char* kMensagemRebanho =
    "O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais aquisições mais nascimentos";

// A species with a stock of 10, 4 bought, 2 born, 5 consumed and 6 sold: 5 left.
TEST_P(RebanhoTest, ATypedCountIsStoredOnlyWhenTheStockBalances) {
    // setValor stores counts without the balance check, which is how the verification test below
    // reaches unbalanced herds. informar enforces the balance: here 10 + 4 + 2 = 16 against 5 + 6
    // = 11, leaving 5.
    const CasoRebanho& c = GetParam();
    RebanhoAR r(1);
    r.setValor(CampoRebanho::EstoqueInicial, 10);
    r.setValor(CampoRebanho::Aquisicoes, 4);
    r.setValor(CampoRebanho::Nascidos, 2);
    r.setValor(CampoRebanho::ConsumoPerdas, 5);
    r.setValor(CampoRebanho::Vendas, 6);
    // Kept so that a refused count can be shown to leave the stored value as it was.
    const double antes = r.valor(c.campo);

    if (c.aceito) {
        r.informar(c.campo, c.valor);
        EXPECT_DOUBLE_EQ(r.valor(c.campo), c.valor);
    } else {
        try {
            r.informar(c.campo, c.valor);
            FAIL() << "o valor deveria ser recusado";
        } catch (const EErroOrva& e) {
            EXPECT_STREQ(e.what(), kMensagemRebanho);
        }
        EXPECT_DOUBLE_EQ(r.valor(c.campo), antes);
    }
    // Whether the count is accepted or refused, the final stock never ends up negative.
    EXPECT_GE(r.estoqueFinal(), 0.0);
}

// Against the stock of 16: 11 sales use it all up and 12 go one over. Consumption of 10 uses it
// all up and 10.5 goes over. An initial stock of 4 gives 10 < 11 and one of 5 gives exactly 11.
// Acquisitions of −2 give 10 < 11.
INSTANTIATE_TEST_SUITE_P(
    Casos, RebanhoTest,
    ::testing::Values(CasoRebanho{"vendas até zerar o estoque", CampoRebanho::Vendas, 11, true},
                      CasoRebanho{"uma venda a mais", CampoRebanho::Vendas, 12, false},
                      CasoRebanho{"consumo até zerar", CampoRebanho::ConsumoPerdas, 10, true},
                      CasoRebanho{"consumo a mais", CampoRebanho::ConsumoPerdas, 10.5, false},
                      CasoRebanho{"estoque inicial menor", CampoRebanho::EstoqueInicial, 4, false},
                      CasoRebanho{"estoque inicial que ainda fecha", CampoRebanho::EstoqueInicial, 5, true},
                      CasoRebanho{"aquisições negativas", CampoRebanho::Aquisicoes, -2, false},
                      CasoRebanho{"mais nascidos", CampoRebanho::Nascidos, 100, true}));

TEST(RebanhoTest, StockOfTenRefusesSalesOfEleven) {
    RebanhoAR r(2);
    r.informar(CampoRebanho::EstoqueInicial, 10);
    // The sale is refused and leaves sales at zero. Ten sales then close the stock at exactly
    // zero.
    EXPECT_THROW(r.informar(CampoRebanho::Vendas, 11), EErroOrva);
    EXPECT_DOUBLE_EQ(r.vendas(), 0.0);
    r.informar(CampoRebanho::Vendas, 10);
    EXPECT_DOUBLE_EQ(r.estoqueFinal(), 0.0);
    EXPECT_EQ(RebanhoAR::nomeEspecie(2), "Suínos");
    // Species 6 has no name.
    EXPECT_EQ(RebanhoAR::nomeEspecie(6), "");
}

// The rules of one property, given its fields.
struct CasoImovel {
    const char* caso;
    LocalAtividadeRural local;
    std::string codigo;
    std::string nome;
    std::string localizacao;
    double area;
    double participacao;
    std::string condicao;
    std::string nrx;
    // Each Esperada's first field is true for an error and false for a warning (see the cases
    // named erros and avisos), followed by the item, message, label and ficha name.
    std::vector<Esperada> esperadas;
};

void PrintTo(const CasoImovel& c, std::ostream* os) { *os << c.caso; }

class IdentificacaoARTest : public ::testing::TestWithParam<CasoImovel> {
protected:
    // Constructed for each test before the case runs and kept for its whole duration.
    TabelasRurais tabelas;
};

TEST_P(IdentificacaoARTest, ListsTheIssuesOfTheProperty) {
    const CasoImovel& c = GetParam();
    AmbienteRural amb;
    const IdDeclaracao id = declaracao();
    amb.imovel(id, c.local);  // sound: the issues are numbered 2
    IdentificacaoAR& i = amb.imovel(id, c.local);
    i.setCodigo(c.codigo);
    i.setNomeImovel(c.nome);
    i.setLocalizacaoImovel(c.localizacao);
    i.setArea(c.area);
    i.setParticipacao(c.participacao);
    i.setCondicaoExploracao(c.condicao);
    i.setNumeroNRX(c.nrx);

    ListaPendencias lista;
    amb.identificacao.verificarPendencias(id, lista);
    // Compared as a whole list, so order, item numbers and the error or warning kind must all
    // match.
    EXPECT_EQ(comoEsperadas(lista), c.esperadas);
}

const std::string kIdBrasil = "Dados e Identificação do Imóvel Explorado - Brasil";
const std::string kIdExterior = "Dados e Identificação do Imóvel Explorado - Exterior";
constexpr const char* kCodigo = "Código da Atividade";
constexpr const char* kNome = "Nome do Imóvel";
constexpr const char* kLocalizacao = "Localização do Imóvel";
constexpr const char* kArea = "Área do Imóvel";
constexpr const char* kParticipacao = "Percentual de Participação";
constexpr const char* kCondicao = "Condição de Exploração";
constexpr const char* kNRX = "Número do Imóvel na NRX";
constexpr const char* kNomeFalta = "Nome do imóvel não informado.";
constexpr const char* kLocalizacaoFalta = "Localização do imóvel não informada.";
constexpr const char* kAreaFalta = "Área do imóvel não informada.";

// A blank code suppresses every other check of the property. Whether missing name, place and area
// are errors, warnings or ignored depends on the activity code. The NRX number is checked only in
// Brazil, and only as a warning.
INSTANTIATE_TEST_SUITE_P(
    Casos, IdentificacaoARTest,
    ::testing::Values(
        CasoImovel{"imóvel completo", kBrasil, "11", "SITIO", "GO", 1, 100, "1", "12345679", {}},
        CasoImovel{"atividade em branco: só ela é cobrada", kBrasil, " ", "", "", 0, 100, "1", "12345679",
                   {{true, 2, "Informe primeiramente o código da atividade.", kCodigo, kIdBrasil}}},
        CasoImovel{"atividade fora da tabela", kBrasil, "16", "SITIO", "GO", 1, 100, "1", "12345679",
                   {{true, 2, "Código da Atividade Rural inválido.", kCodigo, kIdBrasil}}},
        CasoImovel{"atividade 12 sem nome, lugar e área: erros", kBrasil, "12", "  ", "", 0, 100, "1", "12345679",
                   {{true, 2, kNomeFalta, kNome, kIdBrasil},
                    {true, 2, kLocalizacaoFalta, kLocalizacao, kIdBrasil},
                    {true, 2, kAreaFalta, kArea, kIdBrasil}}},
        CasoImovel{"atividade 99 sem nome, lugar e área: avisos", kExterior, "99", "", "", 0, 100, "1", "",
                   {{false, 2, kNomeFalta, kNome, kIdExterior},
                    {false, 2, kLocalizacaoFalta, kLocalizacao, kIdExterior},
                    {false, 2, kAreaFalta, kArea, kIdExterior}}},
        CasoImovel{"atividade 15 só avisa o nome", kBrasil, "15", "", "", 0, 100, "1", "12345679",
                   {{false, 2, kNomeFalta, kNome, kIdBrasil}}},
        CasoImovel{"participação acima de 100 do proprietário único", kBrasil, "10", "SITIO", "GO", 1, 100.01,
                   "1", "12345679",
                   {{true, 2, "Percentual de participação não pode ser maior que 100,00.", kParticipacao,
                     kIdBrasil},
                    {true, 2, "Para proprietário único ou posseiro, o percentual de participação é sempre 100%.",
                     kCondicao, kIdBrasil}}},
        CasoImovel{"participação negativa de arrendatário", kBrasil, "10", "SITIO", "GO", 1, -1, "4", "12345679",
                   {{true, 2, "Percentual de participação não pode ser maior que 100,00.", kParticipacao,
                     kIdBrasil}}},
        CasoImovel{"condômino com 100%", kBrasil, "10", "SITIO", "GO", 1, 100, "2", "12345679",
                   {{true, 2, "Para condomínio ou parceria, o percentual de participação não pode ser de 100%.",
                     kCondicao, kIdBrasil}}},
        CasoImovel{"parceiro com 50%", kBrasil, "10", "SITIO", "GO", 1, 50, "3", "12345679", {}},
        CasoImovel{"condição fora da tabela", kBrasil, "10", "SITIO", "GO", 1, 100, "7", "12345679",
                   {{true, 2, "Condição da Exploração inválida.", kCondicao, kIdBrasil}}},
        CasoImovel{"número na NRX inválido no Brasil", kBrasil, "10", "SITIO", "GO", 1, 100, "1", "12345678",
                   {{false, 2, "Número do imóvel na NRX inválido.", kNRX, kIdBrasil}}},
        CasoImovel{"no exterior não há número na NRX", kExterior, "10", "SITIO", "GO", 1, 100, "1", "", {}}));

// Every other ficha of both places, with one fault in each: the run lists
// them in the order of the verification, Brazil before abroad.
TEST(VerificacaoARTest, RunsTheRuralFichasInTheirOrder) {
    TabelasRurais tabelas;
    AmbienteRural amb;
    const IdDeclaracao id = declaracao();

    // The first property in each place, so its issues are numbered 1.
    amb.imovel(id, kBrasil).setNumeroNRX("");
    amb.imovel(id, kExterior).setCodigo("");

    amb.mes(id, 2, -10.00, 0);
    // Row 5 is forced to month 13 directly through the repository, bypassing whatever a normal
    // entry checks.
    amb.repReceitas.recuperar(id)->mes(5)->setMes(13);  // a month that the file damaged
    // A third decimal place gives the fraction fault on row 7.
    amb.mes(id, 7, 0, 1.001);

    amb.pais(id, 23, 100.00, 50.00, -300.00);  // a loss in dollars is no fault
    // Country 7 is refused, its negative receipts are refused, and 0.125 has too many decimals.
    amb.pais(id, 7, -1.00, 0, 0.125);

    amb.resultado.recuperar(id, kBrasil).setPrejuizoExercicioAnterior(-1.00);
    // 1e11 is too large for the field.
    amb.resultado.recuperar(id, kExterior).setValorAdiantamento(1e11);

    // setValor skips the balance check, so these herds reach the verification unbalanced. The herd
    // issues carry species 3 in Brazil and species 1 abroad.
    amb.rebanho.especie(id, kBrasil, 3)->setValor(CampoRebanho::Vendas, 1);
    amb.rebanho.especie(id, kExterior, 1)->setValor(CampoRebanho::ConsumoPerdas, 2);

    amb.bem(id, kBrasil, "11", 0, "TRATOR", 1000.00);
    // The second asset in Brazil has an invalid code, no description and a value with three
    // decimals.
    amb.bem(id, kBrasil, "13", 0, "", 10.001);
    amb.bem(id, kExterior, "12", 5, "CERCA", -5.00);

    amb.divida(id, kBrasil, "", 1.00, 0, 0);
    // One debt abroad with three faults, one in each of its amount fields.
    amb.divida(id, kExterior, "BANCO X", -1.00, 0.001, 1e12);

    ListaPendencias lista;
    amb.demonstrativo.verificarPendencias(id, lista);

    const std::string rdBrasil = "Receitas e Despesas - Brasil";
    const std::string rdExterior = "Receitas e Despesas - Exterior";
    const std::string resBrasil = "Apuração do Resultado - Brasil";
    const std::string resExterior = "Apuração do Resultado - Exterior";
    const std::string bensBrasil = "Bens da Atividade Rural - Brasil";
    const std::string bensExterior = "Bens da Atividade Rural - Exterior";
    const std::string divBrasil = "Dívidas Vinculadas à Atividade Rural - Brasil";
    const std::string divExterior = "Dívidas Vinculadas à Atividade Rural - Exterior";
    const std::string excede = "Valor informado excede o tamanho do campo";
    const std::string fracao = "Parte fracionária com mais de dois dígitos";
    // Within each ficha, issues appear by row and then by field.
    const std::vector<Esperada> esperadas = {
        // 2: identification, Brazil then abroad
        {false, 1, "Número do imóvel na NRX inválido.", kNRX, kIdBrasil},
        {true, 1, "Informe primeiramente o código da atividade.", kCodigo, kIdExterior},
        // 3: receipts and expenses in Brazil, by row
        {true, 2, "Valor negativo", "Receitas", rdBrasil},
        {true, 5, "Mês inválido", "Mês", rdBrasil},
        {true, 7, fracao, "Despesas", rdBrasil},
        // 4: abroad, by country
        {true, 2, "Código inválido de país", "Pais", rdExterior},
        {true, 2, "Valor negativo", "Receita bruta anual - moeda estrangeira", rdExterior},
        {true, 2, fracao, "Resultado I - US$", rdExterior},
        // 5: the results, Brazil then abroad
        {true, 0, "Valor negativo", "Prejuízo de Exercício Anterior", resBrasil},
        {true, 0, excede, "Valor do Adiantamento até 2002 Referente a Produtos Entregues em 2003", resExterior},
        // 6: the herd, by species
        {true, 3, kMensagemRebanho, "Estoque Inicial", "Movimentação do Rebanho - Brasil"},
        {true, 1, kMensagemRebanho, "Estoque Inicial", "Movimentação do Rebanho - Exterior"},
        // 7: the assets
        {true, 2, "Código de bem inválido", "Tipo do Bem", bensBrasil},
        {true, 2,
         "Preencha o campo de discriminação com descrição, data e valor de aquisição e de venda, quando for o caso.",
         "Descricao do Bem", bensBrasil},
        {true, 2, fracao, "Valor do Bem", bensBrasil},
        {true, 1, "Código de país inválido", "Pais do Bem", bensExterior},
        {true, 1, "Valor negativo", "Valor do Bem", bensExterior},
        // 8: the debts
        {true, 1, "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.",
         "Descricao da Dívida", divBrasil},
        {true, 1, "Valor negativo", "Contraídas até 2002 R$:", divExterior},
        {true, 1, fracao, "Contraídas em 2003 R$:", divExterior},
        {true, 1, excede, "Efetivamente Pagas em  2003 R$:", divExterior},
    };
    EXPECT_EQ(comoEsperadas(lista), esperadas);
}

TEST(VerificacaoARTest, AnEmptyDemonstrativeHasNoIssue) {
    TabelasRurais tabelas;
    AmbienteRural amb;
    const IdDeclaracao id = declaracao();
    ListaPendencias lista;
    amb.demonstrativo.verificarPendencias(id, lista);
    EXPECT_TRUE(lista.empty());
    // An empty demonstrative has no identified property in either place.
    EXPECT_FALSE(amb.demonstrativo.temImovelIdentificado(id, kBrasil));
    amb.imovel(id, kExterior);
    // Adding an identification abroad marks only that place, even with its fields empty.
    EXPECT_FALSE(amb.demonstrativo.temImovelIdentificado(id, kBrasil));
    EXPECT_TRUE(amb.demonstrativo.temImovelIdentificado(id, kExterior));
}

TEST(CadastrosARTest, ItemsTakeThePlaceOfTheirListAndSaveWithIt) {
    AmbienteRural amb;
    const IdDeclaracao id = declaracao();
    BemAR& trator = amb.bem(id, kExterior, "14", 23, "TRATOR", 50000.00);
    amb.bem(id, kExterior, "15", 23, "ARADO", 2500.50);
    amb.bem(id, kBrasil, "15", 0, "GRADE", 1000.00);
    DividaAR& banco = amb.divida(id, kBrasil, "BANCO", 100.00, 200.00, 50.00);

    EXPECT_EQ(trator.lugar(), kExterior);
    EXPECT_EQ(banco.lugar(), kBrasil);
    // Each place keeps its own list: 50000.00 + 2500.50 abroad, and 1000.00 in Brazil alone.
    EXPECT_DOUBLE_EQ(amb.bens.total(id, kExterior), 52500.50);
    EXPECT_DOUBLE_EQ(amb.bens.total(id, kBrasil), 1000.00);
    EXPECT_DOUBLE_EQ(amb.dividas.totalContraidaAnoAtual(id, kBrasil), 200.00);
    EXPECT_DOUBLE_EQ(amb.dividas.totalPagaAnoAtual(id, kExterior), 0.0);

    // Removing the tractor leaves one asset abroad and does not touch Brazil's list.
    amb.bens.excluir(id, kExterior, &trator);
    EXPECT_EQ(amb.bens.quantidade(id, kExterior), 1);

    amb.demonstrativo.salvar(id);
    // One save of the demonstrative saves each of its twelve repositories exactly once.
    for (const int salvamentos :
         {amb.repIdBrasil.salvamentos, amb.repIdExterior.salvamentos, amb.repReceitas.salvamentos,
          amb.repReceitasExterior.salvamentos, amb.repResultadoBrasil.salvamentos,
          amb.repResultadoExterior.salvamentos, amb.repRebanhoBrasil.salvamentos,
          amb.repRebanhoExterior.salvamentos, amb.repBensBrasil.salvamentos, amb.repBensExterior.salvamentos,
          amb.repDividasBrasil.salvamentos, amb.repDividasExterior.salvamentos})
        EXPECT_EQ(salvamentos, 1);
}

}  // namespace
}  // namespace orva
