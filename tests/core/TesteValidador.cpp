// Checks of identifiers and fields, each with the message the user reads.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "core/ClasseNumeroRecibo.hpp"
#include "core/Excecoes.hpp"
#include "core/IConsultaTabelas.hpp"
#include "core/Validador.hpp"

namespace orva {
namespace {

// The message a check raises, or "" when it passes; a failure outside the
// EInvalido family is reported as such.
std::string mensagemDe(const std::function<void()>& verificar) {
    try {
        verificar();
        return "";
    } catch (const EInvalido& e) {
        // what() holds the message text that the cases compare against.
        return e.what();
    }
}

struct Caso {
    std::string dado;
    std::string mensagem;  // "" when valid
};

// Runs the check on each case and reports the name and the exact input on any mismatch.
void conferir(const char* nome, void (*verificar)(std::string_view), const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
        EXPECT_EQ(mensagemDe([&] { verificar(c.dado); }), c.mensagem) << nome << " \"" << c.dado << "\"";
    }
}

// With no weights given, they rise from 2 at the rightmost digit with no cap. Take "1234567890":
// weights 11 down to 2 give 255, and 255 mod 11 = 2, so the digit is 11 − 2 = 9. A remainder of 0
// or 1 gives 0, except that Alternativa turns a remainder of 0 into 1.
TEST(DigitoVerificador, PesosPadraoEVariantes) {
    const struct {
        const char* digitos;
        const char* pesos;
        VarianteDigito variante;
        int esperado;
    } casos[] = {
        {"123", "", VarianteDigito::Padrao, 6},  // weights 4, 3, 2; sum 16
        {"0", "", VarianteDigito::Padrao, 0},
        {"0", "", VarianteDigito::Alternativa, 1},  // remainder 0
        {"6", "", VarianteDigito::Padrao, 0},
        {"6", "", VarianteDigito::Alternativa, 0},  // remainder 1
        {"123456789", "", VarianteDigito::Padrao, 0},
        {"1234567890", "", VarianteDigito::Padrao, 9},
        {"112223330001", "543298765432", VarianteDigito::Padrao, 8},
        {"1122233300018", "6543298765432", VarianteDigito::Padrao, 1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Validador::digitoVerificador(c.digitos, c.pesos, c.variante), c.esperado) << c.digitos;
    }
    // The last digit must equal the digit computed from those before it: "123" gives 6. A
    // non-digit or an empty text fails.
    EXPECT_TRUE(Validador::digitoConfere("1236"));
    EXPECT_FALSE(Validador::digitoConfere("1237"));
    EXPECT_FALSE(Validador::digitoConfere("123X"));
    EXPECT_FALSE(Validador::digitoConfere(""));
}

// Outer blanks are trimmed, but separators such as '.' and '-' are not removed. Repeated-digit
// numbers and the reserved one fail even when the digit check would pass. A blank or all-space
// text gets its own message.
TEST(Validador, Cpf) {
    const std::string branco = "Número de inscrição no CPF em branco";
    const std::string invalido = "Número de inscrição no CPF inválido";
    conferir("CPF", Validador::validarCpf,
             {{"12345678909", ""},
              {"11144477735", ""},
              {" 12345678909 ", ""},
              {"12345678908", invalido},
              {"12345678919", invalido},
              {"00000000191", invalido},  // reserved although its check digits are right
              {"00000000000", invalido},
              {"99999999999", invalido},
              {"1234567890", invalido},
              {"123456789090", invalido},
              {"1234567890a", invalido},
              {"123.456.789-09", invalido},
              {"", branco},
              {"     ", branco}});
    EXPECT_THROW(Validador::validarCpf("1"), ECpfInvalido);
}

// validarCpfCnpj picks the check by length: 11 digits go to CPF and 14 to CNPJ, each with its own
// message. Any other length, empty included, gets the size message.
TEST(Validador, CnpjECpfOuCnpj) {
    const std::string invalido = "Número de inscrição no CNPJ inválido";
    conferir("CNPJ", Validador::validarCnpj,
             {{"11222333000181", ""},
              {"11222333000182", invalido},
              {"11222333000191", invalido},
              {"1122233300018", invalido},
              {"112223330001811", invalido},
              {"1122233300018a", invalido}});
    conferir("NI", Validador::validarCpfCnpj,
             {{"12345678909", ""},
              {"11222333000181", ""},
              {"12345678908", "Número de inscrição no CPF inválido"},
              {"11222333000182", invalido},
              {"123", "Tamanho de CNPJ/CPF inválido"},
              {"", "Tamanho de CNPJ/CPF inválido"}});
    EXPECT_THROW(Validador::validarCnpj("1"), ECNPJInvalido);
    // The wrong-length error raises ENIInvalido, not the CPF or CNPJ exception.
    EXPECT_THROW(Validador::validarCpfCnpj("1"), ENIInvalido);
}

// Exactly 13 digits are required. A blank value gets a message that invites the user to inform it
// only if there is one.
TEST(Validador, TituloEleitoral) {
    const std::string invalido = "Número do título eleitoral inválido";
    conferir("título", Validador::validarTituloEleitor,
             {{"1234567893506", ""},
              {"1234567893507", invalido},
              {"1234567893516", invalido},
              // States 01 and 02 turn a remainder of 0 into the digit 1.
              {"0000000000116", ""},
              {"0000000000106", invalido},
              {"0000000000302", ""},
              {"0000000000312", invalido},
              {"123456789350", invalido},
              {"123456789350a", invalido},
              {"  ", "Número do título eleitoral em branco. Informe-o, se houver"}});
    EXPECT_THROW(Validador::validarTituloEleitor("1"), ETituloEleitorInvalido);
}

// Limits count characters, not bytes. Five copies of dez (50) plus five spaces plus "ÁBCDÉ" (5)
// make 60, which is accepted, and one letter more fails. Sixteen parts fail on the part count
// before the single-letter first part is looked at. "III" is accepted only as the last part. The
// ESPÓLIO rule catches the word as the first part in any case, with or without the accent, and not
// elsewhere.
TEST(Validador, Nome) {
    const std::string espolio =
        "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO";
    const std::string iguais = "Nome com 3 caracteres iguais consecutivos";
    const std::string dez = "ÁBCDÉFGHÍJ";  // ten characters, twelve bytes
    conferir(
        "nome", Validador::validarNome,
        {{"JOSÉ DA SILVA", ""},
         {"  Maria-José  de   Souza ", ""},
         {"ANNA MARIA", ""},
         {"Ñoño Ÿves ÿara", ""},
         {"JOSÉ DA SILVA III", ""},
         {"JOSE DA SILVA IIII", iguais},
         {"JOSE III SILVA", iguais},
         {"AAA SOUZA", iguais},
         {"JOSÉ D'ÁVILA", "Nome tem caracteres inválidos"},
         {"JOSÉ DA SILVA.", "Nome tem caracteres inválidos"},
         {"ÐAVID SILVA", "Nome tem caracteres inválidos"},
         {"JOSÉ SOUßA", "Nome tem caracteres inválidos"},
         {"JOSÉ\tSILVA", "Nome tem caracteres inválidos"},
         {"JOSE 2 SILVA", "Nome não pode ter números"},
         {"J0SÉ'", "Nome não pode ter números"},
         {"A SILVA", "Primeira parte do nome tem somente um caracter"},
         {"JOSE E SILVA", ""},
         {"SILVA", "Nome tem menos de 2 partes"},
         {"", "Nome em branco"},
         {"   ", "Nome em branco"},
         {"A B C D E F G H I J K L M N O P", "Nome tem mais de 15 partes"},
         {"AB B C D E F G H I J K L M N O P", "Nome tem mais de 15 partes"},
         {"AB B C D E F G H I J K L M N O", ""},
         {"JOSE ABCDEFGHIJKLMNOPQRSTU", "Parte do nome tem mais de 20 caracteres"},
         {"JOSE ABCDEFGHIJKLMNOPQRST", ""},
         {dez + " " + dez + " " + dez + " " + dez + " " + dez + " ÁBCDÉ", ""},  // 60 characters
         {dez + " " + dez + " " + dez + " " + dez + " " + dez + " ÁBCDÉF", "Nome tem mais que 60 caracteres"},
         {"Espólio de João Souza", espolio},
         {"ESPOLIO DE JOAO SOUZA", espolio},
         {"espólio joão", espolio},
         {"JOAO ESPOLIO", ""}});
    // The estate rule has its own exception type, which derives from ENomeInvalido.
    EXPECT_THROW(Validador::validarNome("ESPÓLIO DE JOÃO"), ENomeEspolioInvalido);
    // Catching the base type and then comparing typeid shows that this failure raises
    // ENomeInvalido itself, not a subclass.
    try {
        Validador::validarNome("SILVA");
    } catch (const ENomeInvalido& e) {
        EXPECT_EQ(typeid(e), typeid(ENomeInvalido)) << "only the estate rule raises the estate exception";
    }
}

// Accepted dates run from 01/01/1874 to 31/12/2003. Earlier dates and year 99 get the message
// ending in '.', while later or malformed dates get the one without it. Years 100 to 999 get a
// message of their own.
TEST(Validador, Data) {
    conferir("data", Validador::validarData,
             {{"31/12/2003", ""},
              {"01/01/1874", ""},
              {"1/2/1950", ""},
              {"31/12/1873", "Data inválida."},
              {"01/01/0099", "Data inválida."},
              {"01/01/2004", "Data inválida"},
              {"31/02/2003", "Data inválida"},
              {"01/01/0999", "O ano informado tem 3 dígitos. Corrija-o"},
              {"01/01/0100", "O ano informado tem 3 dígitos. Corrija-o"},
              {"abc", "Data inválida"},
              {"", "Data inválida"}});
    EXPECT_THROW(Validador::validarData("x"), EDataInvalida);
    // dataPosterior1870 is strictly after 31/12/1870, the text of the empty Data().
    EXPECT_FALSE(Validador::dataPosterior1870(Data(31, 12, 1870)));
    EXPECT_FALSE(Validador::dataPosterior1870(Data(30, 12, 1870)));
    EXPECT_TRUE(Validador::dataPosterior1870(Data(1, 1, 1871)));
}

// The e-mail needs exactly one '@', no blanks and no ".." in a row, and has at most 50 characters:
// 38 + 12 passes and 39 + 12 fails.
TEST(Validador, EmailTelefoneECep) {
    const std::string email = "Correio eletrônico inválido";
    conferir("e-mail", Validador::validarEmail,
             {{"joao@exemplo.com.br", ""},
              {"joao silva@exemplo.com", email},
              {"joao@@exemplo.com", email},
              {"joao@ex@emplo.com", email},
              {"joaoexemplo.com", email},
              {"joao..silva@exemplo.com", email},
              {"", email},
              {std::string(38, 'a') + "@exemplo.com", ""},  // 50 characters
              {std::string(39, 'a') + "@exemplo.com", email}});
    // For the DDD, length is checked on non-empty text first, so "6a" and "-1" (two characters)
    // get the content message, and an empty field does too.
    conferir("DDD", Validador::validarDDD,
             {{"61", ""},
              {"6", "O campo DDD deve ter 2 dígitos"},
              {"611", "O campo DDD deve ter 2 dígitos"},
              {"6a", "DDD inválido"},
              {"-1", "DDD inválido"},
              {"", "DDD inválido"}});
    // A DDI of one to four digits passes. Five digits get the length message, despite its wording.
    conferir("DDI", Validador::validarDDI,
             {{"55", ""},
              {"1", ""},
              {"351", ""},
              {"1268", ""},
              {"12345", "O campo DDI deve ter 2 dígitos"},
              {"5a", "DDI inválido."},
              {"", "DDI inválido."}});
    const std::string cep = "CEP inválido. Informe-o com oito dígitos numéricos";
    conferir("CEP", Validador::validarCep,
             {{"70000000", ""}, {"7000000", cep}, {"700000000", cep}, {"7000000a", cep}, {"", cep}});
    EXPECT_THROW(Validador::validarEmail("x"), EEmail);
    EXPECT_THROW(Validador::validarDDD("x"), EDDDInvalido);
    // validarDDI raises the same exception type as validarDDD.
    EXPECT_THROW(Validador::validarDDI("x"), EDDDInvalido);
    EXPECT_THROW(Validador::validarCep("x"), ECepInvalido);
}

// More than two decimals fails, yet 12.3400001 and 0.1 + 0.2 pass, so tiny floating-point excess
// is tolerated. 99999999999.99 fits and 1e11 exceeds. validarValor rejects a negative sign before
// the other checks, while validarValorSemSinal accepts negatives and applies the same fraction and
// size checks to them.
TEST(Validador, Valores) {
    const std::string fracao = "Parte fracionária com mais de dois dígitos";
    const std::string excede = "Valor informado excede o tamanho do campo";
    const struct {
        double valor;
        std::string comSinal;
        std::string semSinal;
    } casos[] = {
        {12.34, "", ""},
        {12.3400001, "", ""},
        {0.0, "", ""},
        {0.1 + 0.2, "", ""},  // 0.30000000000000004 has two decimals for the user
        {12.344, fracao, fracao},
        {12.346, fracao, fracao},
        {99999999999.99, "", ""},
        {100000000000.0, excede, excede},
        {-1.0, "Valor negativo", ""},
        {-12.344, "Valor negativo", fracao},
        {-100000000000.0, "Valor negativo", excede},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(mensagemDe([&] { Validador::validarValor(c.valor); }), c.comSinal) << c.valor;
        EXPECT_EQ(mensagemDe([&] { Validador::validarValorSemSinal(c.valor); }), c.semSinal) << c.valor;
    }
    EXPECT_THROW(Validador::validarValor(-1), EValorMonetarioNegativo);
    EXPECT_THROW(Validador::validarValor(12.344), EValorMonetarioInvalido);
}

TEST(NumeroRecibo, CompletarEVerificar) {
    // Two digits are appended with the default weights: "1234567890" gives 9, and "12345678909"
    // gives 318 mod 11 = 10, so 1.
    EXPECT_EQ(ClasseNumeroRecibo::completar("1234567890"), "123456789091");
    EXPECT_EQ(ClasseNumeroRecibo::completar(" 1234567890 "), "123456789091");
    // An 11-digit, non-numeric or empty input comes back as given, but "123" is completed: 6, then
    // "1236" gives 34 mod 11 = 1, so 0.
    EXPECT_EQ(ClasseNumeroRecibo::completar("12345678901"), "12345678901");
    EXPECT_EQ(ClasseNumeroRecibo::completar("12a"), "12a");
    EXPECT_EQ(ClasseNumeroRecibo::completar(""), "");
    EXPECT_EQ(ClasseNumeroRecibo::completar("123"), "12360");

    const std::string invalido = "Número de Recibo Inválido";
    conferir("recibo", ClasseNumeroRecibo::verificar,
             {{"123456789091", ""},
              {"123456789092", invalido},
              {"123456789081", invalido},
              {"12345678909", invalido},
              {"1234567890910", invalido},
              {"12345678909a", invalido},
              {"", "Número de Recibo em branco"}});
    // Every completed ten-digit sample is 12 digits long and passes verificar, so completar and
    // verificar agree on the check digits.
    for (const char* dez : {"0000000000", "9999999999", "1000000001", "5555555555", "0123456789"}) {
        const std::string completo = ClasseNumeroRecibo::completar(dez);
        EXPECT_EQ(completo.size(), 12u) << dez;
        EXPECT_NO_THROW(ClasseNumeroRecibo::verificar(completo)) << completo;
    }
    EXPECT_THROW(ClasseNumeroRecibo::verificar(""), ENumeroReciboInvalido);
}

// A table registry that knows one code per table.
class TabelasDeTeste : public IConsultaTabelas {
  public:
    // It records every lookup in order and accepts only the code "ok".
    void verificarElemento(TabelaReferencia tabela, const std::string& codigo) override {
        consultas.emplace_back(tabela, codigo);
        if (codigo != "ok") throw ElementoTabelaInvalidoException();
    }
    // Occupation lookups are not recorded, which is why validarOcupacaoPrincipal has no entry in
    // consultas.
    void verificarOcupacao(const std::string& codigo) override {
        if (codigo != "211") throw ElementoTabelaInvalidoException();
    }
    std::vector<std::pair<TabelaReferencia, std::string>> consultas;
};

TEST(Validador, CodigosDeTabela) {
    // With no registry installed, table checks raise ECadastroTabelas.
    IConsultaTabelas::instalar(nullptr);
    try {
        Validador::validarUF("DF");
        ADD_FAILURE() << "no registry installed";
    } catch (const ECadastroTabelas& e) {
        EXPECT_STREQ(e.what(), "Singleton do Cadastro de Tabelas não configurado.");
    }

    TabelasDeTeste tabelas;
    IConsultaTabelas::instalar(&tabelas);
    Validador::validarNaturezaOcupacao("ok");
    Validador::validarUF("ok");
    Validador::validarExterior("ok");
    Validador::validarTipoAtividadeRural("ok");
    Validador::validarCondicaoExploracao("ok");
    Validador::validarOcupacaoPrincipal("211");
    // Each validator queries its own table, and validarExterior uses Representacoes.
    const std::vector<std::pair<TabelaReferencia, std::string>> esperado = {
        {TabelaReferencia::NaturezaOcupacao, "ok"},
        {TabelaReferencia::UFs, "ok"},
        {TabelaReferencia::Representacoes, "ok"},
        {TabelaReferencia::TipoAtividadesRurais, "ok"},
        {TabelaReferencia::CondicoesExploracao, "ok"}};
    EXPECT_EQ(tabelas.consultas, esperado);
    try {
        Validador::validarUF("XX");
        ADD_FAILURE() << "unknown code accepted";
    } catch (const ElementoTabelaInvalidoException& e) {
        EXPECT_STREQ(e.what(), "Elemento não encontrado na tabela");
    }
    EXPECT_THROW(Validador::validarOcupacaoPrincipal("999"), ElementoTabelaInvalidoException);
    // The registry is cleared before the local tabelas goes out of scope.
    IConsultaTabelas::instalar(nullptr);
}

}  // namespace
}  // namespace orva
