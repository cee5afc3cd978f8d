/*
 * Checks CodigoBarras against the first quota's DARF examples. It covers the 43 digits without the
 * general digit, the 44-digit number and the typed line of four groups, each with a check digit.
 * Single fields of the black DARF are probed by changing one argument of the example. The organ
 * code and the green DARF are checked as whole numbers.
 */
#include "guiabar/CodigoBarras.hpp"

#include <gtest/gtest.h>

#include "ExemploDarf.hpp"

namespace orva {
namespace {

using teste::com;

TEST(GuiaCodigoBarras, ExemploDaPrimeiraQuota) {
    const DadosDarf dados = teste::exemploPreto();
    EXPECT_EQ(CodigoBarras::semDigitoGeral(dados),
              "856"
              "00000123456"
              "0064"
              "4121"
              "0"
              "123456789090"
              "0211"
              "3365");
    // The general digit 4 goes in at the fourth position, after 856, which turns the 43 digits
    // above into 44.
    const std::string numero = CodigoBarras::numero(dados);
    EXPECT_EQ(numero, "85640000012345600644121012345678909002113365");
    const std::string linha = CodigoBarras::linhaDigitavel(numero);
    // Each group is 11 digits, a dash and its own check digit, and the groups are joined by four
    // blanks: 4 × 13 + 3 × 4 makes 64 characters.
    EXPECT_EQ(linha, "85640000012-6    34560064412-3    10123456789-5    09002113365-8");
    EXPECT_EQ(linha.size(), CodigoBarras::kTamanhoLinha);
}

TEST(GuiaCodigoBarras, CamposDoDarfPreto) {
    struct Caso {
        const char* nome;
        int argumento;
        const char* valor;
        std::size_t posicao;  // 1-based, as the bank layout counts
        const char* esperado;
    };
    // Each case changes one argument of the black DARF's texts. It checks only the digits that
    // argument lands on, so the other fields keep the example's values.
    const Caso casos[] = {
        {"total 10,00", 11, "10,00", 5, "00000001000"},
        {"total of eleven digits", 11, "123.456.789,01", 5, "12345678901"},
        {"CPF punctuated takes marker 0", 4, "123.456.789-09", 24, "0123456789090"},
        {"CNPJ punctuated takes marker 1", 4, "12.345.678/0001-95", 24, "1123456780001"},
        {"CNPJ without marks takes marker 0", 4, "12345678000195", 24, "0123456780000"},
        {"due date in January", 7, "05/01/2004", 20, "4005"},
        {"period's Julian date", 3, "01/01/2001", 41, "1001"},
        {"first four digits of the code", 5, "02.11", 37, "0211"},
    };
    for (const Caso& c : casos) {
        const std::string numero =
            CodigoBarras::numero(com(ModeloDarf::Preto, teste::textosPreto(), c.argumento, c.valor));
        ASSERT_EQ(numero.size(), CodigoBarras::kDigitos) << c.nome;
        // posicao is 1-based, so it is lowered for substr. For example, the total at position 5 is
        // read from offset 4, eleven characters long.
        EXPECT_EQ(numero.substr(c.posicao - 1, std::string(c.esperado).size()), c.esperado) << c.nome;
    }
}

TEST(GuiaCodigoBarras, OrgaoPeloTipoDaGuia) {
    auto textos = teste::textosPreto();
    // Setting text 16 to "2" changes the four digits at offset 15 from 0064 to 0153. Because the
    // general digit covers them, it also moves from 4 to 6.
    textos[16] = "2";
    EXPECT_EQ(CodigoBarras::numero(DadosDarf(ModeloDarf::Preto, textos)),
              "85660000012345601534121012345678909002113365");
    // substr(15, 4) reads positions 16 to 19, the digits the previous number changed.
    EXPECT_EQ(CodigoBarras::numero(teste::exemploPreto()).substr(15, 4), "0064");
}

TEST(GuiaCodigoBarras, DarfVerde) {
    const std::string numero = CodigoBarras::numero(teste::exemploVerde());
    // Total, body 0154, due 15/04/2004, CNPJ root, gross revenue in nine digits, percentage in four.
    EXPECT_EQ(numero, "85650000010000001544106123456780123456780540");
    EXPECT_EQ(CodigoBarras::linhaDigitavel(numero),
              "85650000010-9    00000154410-5    61234567801-7    23456780540-8");
}

}  // namespace
}  // namespace orva
