// Taxpayer identification: the field checks and their severities, the
// verification of the identification and estate fichas (a table of faulty
// fichas and the issues they must give), the other mandatory answers, and the
// rules of address, spouse and bank data.
#include <functional>

#include <gtest/gtest.h>

#include "CadastrosTeste.hpp"
#include "RepositoriosMemoria.hpp"
#include "model/CadastroContribuintes.hpp"
#include "model/CadastroInventariantes.hpp"
#include "model/Contribuinte.hpp"
#include "model/InformacoesBancarias.hpp"
#include "model/InformacoesObrigatorias.hpp"
#include "model/Inventariante.hpp"
#include "PendenciasTexto.hpp"

namespace orva {
namespace {

using teste_cadastros::kCpfValido;
using teste_cadastros::kTituloValido;

// Ficha names, compared as text: kIdentificacao is the default ficha of erro() and aviso(), and
// kEspolio is used by the administrator checks.
const char* const kIdentificacao = "Identificação do Contribuinte";
const char* const kEspolio = "Espólio";
const char* const kNoEspolio =
    "Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )";

// erro() builds an expected issue with the first flag true and aviso() one with it false; the rest
// are message, field and ficha, in the order textos() gives them.
PendenciaTexto erro(const char* mensagem, const char* campo, const char* ficha = kIdentificacao) {
    return {true, 0, mensagem, campo, ficha};
}
PendenciaTexto aviso(const char* mensagem, const char* campo, const char* ficha = kIdentificacao) {
    return {false, 0, mensagem, campo, ficha};
}

// A taxpayer in Brazil with every field right.
Contribuinte contribuinteCorreto() {
    // Every check passes on this taxpayer, so each row spoils only what it tests and expects only
    // the issues that follow from it.
    Contribuinte c;
    c.setDataNascimento(Data(10, 5, 1970));
    c.setTituloEleitoral(kTituloValido);
    c.setNaturezaOcupacao({"11", "Empregado"});
    c.setOcupacaoPrincipal({"111", "Advogado"});
    Endereco& e = c.endereco();
    e.setLogradouro("RUA DAS FLORES");
    e.setUf({"DF", "Distrito Federal"});
    e.setCep("70000000");
    e.setCidade("BRASILIA");
    return c;
}

// Moves the address abroad and empties UF and CEP, which such an address goes without, as the row
// "abroad: no UF nor CEP" checks.
void noExterior(Contribuinte& c, const char* exterior, const char* pais) {
    c.endereco().setTipoEndereco(Endereco::kExterior);
    c.endereco().setUf({});
    c.endereco().setCep("");
    c.endereco().setCodigoExterior(exterior);
    c.endereco().setCodigoPais(pais);
}

class ContribuinteTest : public ::testing::Test {
protected:
    // The tables must be in place while a taxpayer is verified. Without them the occupation lookup
    // throws ECadastroTabelas, as ContribuinteSemTabelasTest shows.
    teste_cadastros::TabelasIdentificacao tabelas;
};

TEST_F(ContribuinteTest, FaultyIdentificationGivesItsIssuesInTheFichasOrder) {
    struct Caso {
        const char* nome;
        std::function<void(Contribuinte&)> estragar;
        TextosPendencias esperadas;
    };
    // Notable rows: a voter title without its leading zeros passes, a spouse CPF of spaces counts
    // as not given, and a complement alone is enough as an address. The last row sets the birth
    // date last, yet its issue comes first, since the order follows the ficha.
    const Caso casos[] = {
        {"all right", [](Contribuinte&) {}, {}},
        {"birth date empty", [](Contribuinte& c) { c.setDataNascimento(Data::vazia()); },
         {erro("Data de nascimento em branco", "Data de Nascimento")}},
        {"birth date before 1874", [](Contribuinte& c) { c.setDataNascimento(Data(31, 12, 1873)); },
         {erro("Data inválida.", "Data de Nascimento")}},
        {"estate without occupation",
         [](Contribuinte& c) {
             c.setNaturezaOcupacao({"81", "Espólio"});
             c.setOcupacaoPrincipal({});
         },
         {}},
        {"estate with occupation", [](Contribuinte& c) { c.setNaturezaOcupacao({"81", "Espólio"}); },
         {erro(kNoEspolio, "Código de Ocupação Principal")}},
        {"nature 61 without occupation",
         [](Contribuinte& c) {
             c.setNaturezaOcupacao({"61", ""});
             c.setOcupacaoPrincipal({});
         },
         {}},
        {"occupation not in table", [](Contribuinte& c) { c.setOcupacaoPrincipal({"999", ""}); },
         {erro("Código de Ocupação Principal em branco ou inválido", "Código de Ocupação Principal")}},
        {"voter title wrong", [](Contribuinte& c) { c.setTituloEleitoral("0012345670699"); },
         {aviso("Número do título eleitoral inválido", "Título Eleitoral")}},
        {"voter title typed without its leading zeros", [](Contribuinte& c) { c.setTituloEleitoral("12345670698"); },
         {}},
        {"voter title empty", [](Contribuinte& c) { c.setTituloEleitoral(""); },
         {aviso("Número do título eleitoral em branco. Informe-o, se houver", "Título Eleitoral")}},
        {"nature not in table", [](Contribuinte& c) { c.setNaturezaOcupacao({"99", ""}); },
         {erro("Código de Natureza da Ocupação em branco ou inválido", "Código de Natureza da Ocupação")}},
        {"spouse CPF wrong", [](Contribuinte& c) { c.conjuge().setCpf("11144477736"); },
         {erro("Número de inscrição no CPF inválido", "CPF do Cônjuge")}},
        {"spouse CPF blank", [](Contribuinte& c) { c.conjuge().setCpf("   "); }, {}},
        {"street and complement blank",
         [](Contribuinte& c) {
             c.endereco().setLogradouro("  ");
             c.endereco().setComplemento(" ");
         },
         {erro("Endereço inválido", "Nome do Logradouro")}},
        {"complement alone is an address",
         [](Contribuinte& c) {
             c.endereco().setLogradouro("");
             c.endereco().setComplemento("QUADRA 5");
         },
         {}},
        {"UF and CEP wrong",
         [](Contribuinte& c) {
             c.endereco().setUf({"XX", ""});
             c.endereco().setCep("7000");
         },
         {erro("UF em branco ou sigla inválida", "UF"),
          erro("CEP inválido. Informe-o com oito dígitos numéricos", "CEP")}},
        {"city blank", [](Contribuinte& c) { c.endereco().setCidade("  "); },
         {erro("Endereço inválido. Falta nome do município", "Município")}},
        {"abroad: no UF nor CEP, country 5 is 005", [](Contribuinte& c) { noExterior(c, "001", "5"); }, {}},
        {"abroad: country and place wrong", [](Contribuinte& c) { noExterior(c, "999", "77"); },
         {erro("Endereço inválido. Código do país em branco ou inválido", "Código do País"),
          erro("Código do exterior em branco/inválido", "Cod. EX")}},
        {"several faults, in order",
         [](Contribuinte& c) {
             c.endereco().setCidade("");
             c.setTituloEleitoral("1");
             c.setDataNascimento(Data::vazia());
         },
         {erro("Data de nascimento em branco", "Data de Nascimento"),
          aviso("Número do título eleitoral inválido", "Título Eleitoral"),
          erro("Endereço inválido. Falta nome do município", "Município")}},
    };
    for (const auto& caso : casos) {
        // A fresh correct taxpayer per row, so the spoiling of one row never carries into the
        // next.
        Contribuinte c = contribuinteCorreto();
        caso.estragar(c);
        ListaPendencias lista;
        c.verificarPendencias(lista);
        EXPECT_EQ(textos(lista), caso.esperadas) << caso.nome;
    }
}

TEST_F(ContribuinteTest, RegistryVerifiesTheTaxpayerOfTheReturn) {
    teste::RepositorioUnicoMemoria<IRepositorioContribuinte> repositorio;
    CadastroContribuintes cadastro(repositorio);
    const IdDeclaracao id = teste_cadastros::declaracao(true);
    // A whole correct taxpayer is copied into the registry's entry and then spoiled, so verifying
    // through the registry must report the same single issue as verifying directly.
    cadastro.recuperar(id) = contribuinteCorreto();
    cadastro.recuperar(id).setDataNascimento(Data::vazia());
    ListaPendencias lista;
    cadastro.verificarPendencias(id, lista);
    EXPECT_EQ(textos(lista), (TextosPendencias{erro("Data de nascimento em branco", "Data de Nascimento")}));
}

TEST(ContribuinteSemTabelasTest, FailureOutsideTheUserLevelStopsTheVerification) {
    // Without the table registry the main occupation cannot be looked up: that
    // is no issue of the taxpayer's, the run must stop.
    const Contribuinte c = contribuinteCorreto();
    ListaPendencias lista;
    EXPECT_THROW(c.verificarPendencias(lista), ECadastroTabelas);
}

TEST_F(ContribuinteTest, FieldChecksRaiseTheirSeverityAndMessage) {
    enum Tipo { Erro, Aviso, Espolio, Passa };
    struct Caso {
        const char* nome;
        std::function<void()> verificar;
        Tipo tipo;
        const char* mensagem;
    };
    // A default taxpayer is enough here, since each check takes the raw text it judges.
    const Contribuinte c;
    Endereco brasil;
    Endereco exterior;
    exterior.setTipoEndereco(Endereco::kExterior);
    const Caso casos[] = {
        {"birth date", [&] { c.verificarDataNascimento("31/02/1970"); }, Erro, "Data inválida"},
        {"nature 81", [&] { c.verificarNaturezaOcupacao("81"); }, Espolio, kNoEspolio},
        {"nature 81, empty occupation", [&] { c.verificarOcupacaoPrincipal("", "81"); }, Passa, ""},
        {"nature 72, any occupation", [&] { c.verificarOcupacaoPrincipal("999", "72"); }, Passa, ""},
        {"country of taxpayer", [&] { c.verificarPaisExterior(" 7"); }, Erro,
         "Endereço inválido. Código do país em branco ou inválido"},
        {"country of address", [&] { brasil.verificarPais("105"); }, Passa, ""},
        {"country of address wrong", [&] { brasil.verificarPais("7"); }, Erro, "Código do país em branco ou inválido"},
        {"DDD in Brazil", [&] { brasil.verificarDDD("611"); }, Aviso, "O campo DDD deve ter 2 dígitos"},
        {"DDI abroad", [&] { exterior.verificarDDD("1x"); }, Aviso, "DDI inválido."},
        {"e-mail", [&] { brasil.verificarEmail("a@b@c"); }, Aviso, "Correio eletrônico inválido"},
        {"CEP", [&] { brasil.verificarCep("123"); }, Erro, "CEP inválido. Informe-o com oito dígitos numéricos"},
    };
    for (const auto& caso : casos) {
        Tipo tipo = Passa;
        std::string mensagem;
        // Each check reports through the exception it throws: its type is mapped to Tipo and
        // what() to the message, and no exception leaves Passa with an empty message.
        try {
            caso.verificar();
        } catch (const EErroOrva& e) {
            tipo = Erro, mensagem = e.what();
        } catch (const EAvisoOrva& e) {
            tipo = Aviso, mensagem = e.what();
        } catch (const ENaturezaOcupacaoEspolio& e) {
            tipo = Espolio, mensagem = e.what();
        }
        EXPECT_EQ(tipo, caso.tipo) << caso.nome;
        EXPECT_EQ(mensagem, caso.mensagem) << caso.nome;
    }
}

TEST(EnderecoTest, KindCepAndEmailKeepTheirRules) {
    Endereco e;
    EXPECT_FALSE(e.noExterior());
    EXPECT_FALSE(e.contactarViaEmail());
    // In Brazil the CEP keeps 8 characters; the ninth is dropped.
    e.setCep("123456789");
    EXPECT_EQ(e.cep(), "12345678");
    e.setTipoEndereco(Endereco::kExterior);
    // Abroad it keeps 9; the tenth is dropped.
    e.setCep("1234567890");
    EXPECT_EQ(e.cep(), "123456789");
    // A kind outside the known ones falls back to kBrasil.
    e.setTipoEndereco(7);
    EXPECT_EQ(e.tipoEndereco(), Endereco::kBrasil);

    e.setEmail("maria@exemplo.com.br");
    e.setContactarViaEmail(true);
    // Emptying the e-mail also turns off contact by e-mail.
    e.setEmail("");
    EXPECT_FALSE(e.contactarViaEmail());
}

TEST(ConjugeTest, IncomeFigureIsNeverNegative) {
    Conjuge c;
    // Both answers start out unanswered.
    EXPECT_EQ(c.bensComunsInformados(), kNaoRespondido);
    EXPECT_EQ(c.ehSimplificada(), kNaoRespondido);
    c.setBaseCalculo(10000.10);
    c.setCarneLeao(500.20);
    c.setImpostoRetidoFonte(1500.30);
    c.setRendIsentos(200.0);
    c.setRendTribExclusiva(300.0);
    // Carnê-leão plus withheld tax: 500.20 + 1500.30.
    EXPECT_DOUBLE_EQ(c.impostoPago(), 2000.50);
    // Base plus exempt and exclusive income, less the tax paid: 10000.10 + 200.00 + 300.00 -
    // 2000.50.
    EXPECT_DOUBLE_EQ(c.resultado(), 8499.60);
    c.setBaseCalculo(100.0);
    // 100.00 + 500.00 - 2000.50 would be negative, so 0 is given.
    EXPECT_DOUBLE_EQ(c.resultado(), 0.0);
}

TEST(InventarianteTest, EstateIsCheckedOnlyWhenAnAdministratorIsGiven) {
    struct Caso {
        const char* cpf;
        const char* nome;
        const char* endereco;
        TextosPendencias esperadas;
    };
    const char* const campoCpf = "N.º do CPF do Inventariante";
    const char* const campoNome = "Nome do Inventariante";
    // Nothing is checked when all three fields are empty; an address alone brings the CPF check.
    // The formatted CPF gives only the name issue, so its punctuation is accepted.
    const Caso casos[] = {
        {"", "", "", {}},
        {"", "", "RUA A, 10", {erro("Número de inscrição no CPF em branco", campoCpf, kEspolio)}},
        {"111.444.777-35", "", "", {erro("Falta nome do inventariante", campoNome, kEspolio)}},
        {"111.444.777-35", "JOAO", "", {erro("Nome tem menos de 2 partes", campoNome, kEspolio)}},
        {"11144477736", "JOAO SOUZA", "",
         {erro("Número de inscrição no CPF inválido", campoCpf, kEspolio)}},
        {"11144477735", "JOAO SOUZA", "", {}},
    };
    teste::RepositorioUnicoMemoria<IRepositorioInventariante> repositorio;
    CadastroInventariantes cadastro(repositorio);
    const IdDeclaracao id = teste_cadastros::declaracao(true);
    // The same registry entry serves every row, and each row overwrites all three fields before
    // verifying.
    for (const auto& c : casos) {
        Inventariante& i = cadastro.recuperar(id);
        i.setCpf(c.cpf);
        i.setNome(c.nome);
        i.setEndereco(c.endereco);
        ListaPendencias lista;
        cadastro.verificarPendencias(id, lista);
        EXPECT_EQ(textos(lista), c.esperadas) << c.cpf << "/" << c.nome << "/" << c.endereco;
    }
}

TEST(InformacoesObrigatoriasTest, UnansweredQuestionsAndThePreviousReceipt) {
    const char* const ficha = "Outras Informações Obrigatórias";
    const char* const campoRecibo = "Nº do recibo da declaração anterior";
    struct Caso {
        TresValores mudanca, conjunta, retificadora;
        const char* recibo;
        TextosPendencias esperadas;
    };
    // Each unanswered question gives its own error. The receipt is judged only when the return is
    // retificadora, so "lixo" passes in the original return; a joint return adds no issue of its
    // own.
    const Caso casos[] = {
        {kNaoRespondido, kNaoRespondido, kNaoRespondido, "",
         {erro("Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta",
               "Pergunta \"O atual endereço é diferente do constante na última declaração\"", ficha),
          erro("Pergunta \"Esta declaração é em conjunto\" sem resposta",
               "Pergunta \"Esta declaração é em conjunto\"", ficha),
          erro("Pergunta \"Esta declaração é retificadora\" sem resposta",
               "Pergunta \"Esta declaração é retificadora\"", ficha)}},
        {kNao, kSim, kSim, "  ", {aviso("Nº do recibo da declaração anterior é obrigatório", campoRecibo, ficha)}},
        {kNao, kNao, kSim, "123456789092", {aviso("Nº do recibo da declaração anterior inválido", campoRecibo, ficha)}},
        {kNao, kNao, kSim, "123456789091", {}},
        {kNao, kNao, kNao, "lixo", {}},  // an original return names no previous receipt
    };
    for (const auto& c : casos) {
        ListaPendencias lista;
        InformacoesObrigatorias::verificarPendencias(c.mudanca, c.conjunta, c.retificadora, c.recibo, lista);
        EXPECT_EQ(textos(lista), c.esperadas) << "recibo '" << c.recibo << "'";
    }
}

TEST(InformacoesObrigatoriasTest, AdministratorMayNotBeTheTaxpayer) {
    const char* const mensagem = "O CPF do Inventariante não pode ser o mesmo do Contribuinte";
    const struct {
        const char* inventariante;
        bool pendente;
    } casos[] = {{"11144477735", true}, {"52998224725", false}, {"", false}};
    for (const auto& c : casos) {
        ListaPendencias lista;
        InformacoesObrigatorias::verificarCpfInventariante(c.inventariante, kCpfValido, lista);
        EXPECT_EQ(textos(lista),
                  c.pendente ? TextosPendencias{erro(mensagem, mensagem, kEspolio)} : TextosPendencias{})
            << c.inventariante;
    }
}

TEST(InformacoesBancariasTest, ClearingEmptiesTheFiveFields) {
    InformacoesBancarias b;
    b.setCodigoBanco("001");
    b.setCodigoAgencia("1234");
    b.setDvAgencia("5");
    b.setContaCorrente("99999");
    b.setDvContaCorrente("X");
    b.limpar();
    // An empty concatenation shows that each of the five fields is empty.
    EXPECT_EQ(b.codigoBanco() + b.codigoAgencia() + b.dvAgencia() + b.contaCorrente() + b.dvContaCorrente(), "");
}

TEST(NaturezaOcupacaoTest, NaturesWithoutMainOccupation) {
    // These four natures need no main occupation, which is why the rows with nature 61 and 72 pass
    // without a valid one.
    for (const char* natureza : {"13", "61", "71", "72"})
        EXPECT_TRUE(Contribuinte::naturezaSemOcupacao(natureza)) << natureza;
    // The estate ("81") forbids one rather than needing none.
    for (const char* natureza : {"11", "81", ""})
        EXPECT_FALSE(Contribuinte::naturezaSemOcupacao(natureza)) << natureza;
}

}  // namespace
}  // namespace orva
