/*
 * Checks VerificacaoDados::valida against tables of cases. Each case replaces one argument of a
 * valid example through com and states whether the slip must still be accepted. The black slip is
 * tested field by field, kind 2 on its own because it drops the validity-date rule, and then the
 * green slip. Each case's name is printed on failure to show which row broke.
 */
#include "guiabar/VerificacaoDados.hpp"

#include <gtest/gtest.h>

#include "ExemploDarf.hpp"

namespace orva {
namespace {

using teste::com;

// argumento is 1-based, as com expects: it writes textos[argumento - 1].
struct Caso {
    const char* nome;
    int argumento;
    const char* valor;
    bool valida;
};

TEST(GuiaVerificacaoDados, DarfPreto) {
    ASSERT_TRUE(VerificacaoDados::valida(teste::exemploPreto()));
    const Caso casos[] = {
        {"CPF with dots and hyphen", 4, "123.456.789-09", true},
        {"CPF digits separated by blanks", 4, "123 456 789 09", false},
        {"CPF without marks", 4, "12345678909", true},
        {"CNPJ", 4, "12.345.678/0001-95", true},
        {"twelve digits", 4, "123456789012", false},
        {"total with currency sign", 11, "R$ 1.234,56", false},
        {"total with decimal comma", 11, "1234,56", true},
        {"empty fine", 9, "", false},
        {"empty principal", 8, "", false},
        {"empty interest", 10, "", false},
        {"period of six digits", 3, "31/12/03", false},
        {"due date missing", 7, "", false},
        {"code of three digits", 5, "211", false},
        {"reference number is free", 6, "abc", true},
        {"name and telephone are free", 1, "", true},
        {"kind 3", 17, "3", false},
        {"kind 0", 17, "0", false},
        {"kind 12", 17, "12", false},
        {"kind empty", 17, "", false},
        {"kind 2", 17, "2", true},
        {"kind 1 without validity date", 14, "", false},
        {"kind 1 with validity date of six digits", 14, "300404", false},
    };
    // Every case starts from a fresh textosPreto, so exactly one field differs from the valid
    // example.
    for (const Caso& c : casos) {
        EXPECT_EQ(
            VerificacaoDados::valida(com(ModeloDarf::Preto, teste::textosPreto(), c.argumento, c.valor)),
            c.valida)
            << c.nome;
    }
}

// With kind 2, argument 14 is not checked: both an empty text and free text pass.
TEST(GuiaVerificacaoDados, DarfPretoTipo2DispensaValidade) {
    auto textos = teste::textosPreto();
    textos[16] = "2";
    EXPECT_TRUE(VerificacaoDados::valida(com(ModeloDarf::Preto, textos, 14, "")));
    EXPECT_TRUE(VerificacaoDados::valida(com(ModeloDarf::Preto, textos, 14, "qualquer coisa")));
}

TEST(GuiaVerificacaoDados, DarfVerde) {
    ASSERT_TRUE(VerificacaoDados::valida(teste::exemploVerde()));
    // Unlike the black slip, argument 4 must be a CNPJ here; the percentage in argument 7 may
    // carry a % sign.
    const Caso casos[] = {
        {"CPF instead of CNPJ", 4, "123.456.789-09", false},
        {"due date missing", 14, "", false},
        {"gross revenue missing", 6, "", false},
        {"percentage missing", 7, "", false},
        {"percentage with sign", 7, "5,40%", true},
        {"period missing", 3, "", false},
        {"total missing", 11, "", false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(
            VerificacaoDados::valida(com(ModeloDarf::Verde, teste::textosVerde(), c.argumento, c.valor)),
            c.valida)
            << c.nome;
    }
}

}  // namespace
}  // namespace orva
