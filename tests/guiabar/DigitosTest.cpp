#include "guiabar/Digitos.hpp"

#include <gtest/gtest.h>

#include "guiabar/DataJuliana.hpp"

namespace orva {
namespace {

TEST(GuiaDigitos, ContagemAceitaSoDigitosEMarcas) {
    struct Caso {
        const char* texto;
        int esperado;
    };
    const Caso casos[] = {
        {"123.456.789-09", 11},      // CPF punctuated
        {"123 456 789 09", 0},       // blanks spoil the count
        {"12.345.678/0001-95", 14},  // CNPJ punctuated
        {"1.234,56", 6},
        {"R$ 1.234,56", 0},  // currency sign and blank
        {"5,40%", 3},
        {"31/12/2003", 8},
        {"", 0},
        {"1a", 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(Digitos::contagem(c.texto), c.esperado) << c.texto;
}

TEST(GuiaDigitos, DigitosNaoZerosEAno) {
    EXPECT_EQ(Digitos::digitos("R$ 1.234,56"), "123456");
    EXPECT_EQ(Digitos::naoZeros("0,00"), 0);
    EXPECT_EQ(Digitos::naoZeros("0,01"), 1);
    EXPECT_EQ(Digitos::naoZeros("10.203"), 3);
    EXPECT_EQ(Digitos::ano("31/12/2003"), 2003);
    EXPECT_EQ(Digitos::ano("3112"), 0);
    EXPECT_EQ(Digitos::alinhadoDireita("10,00", 11), "00000001000");
}

TEST(GuiaDigitos, Modulo10) {
    struct Caso {
        const char* numero;
        int digito;
    };
    const Caso casos[] = {
        {"12345", 5},
        {"0", 0},
        {"9", 1},  // 18 adds 1 + 8: 9
        // The general digit of the first quota's slip: positions 1-3 and 5-44.
        {"8560000012345600644121012345678909002113365", 4},
        // Its four groups of the typed line.
        {"85640000012", 6},
        {"34560064412", 3},
        {"10123456789", 5},
        {"09002113365", 8},
    };
    for (const Caso& c : casos) EXPECT_EQ(Digitos::modulo10(c.numero), c.digito) << c.numero;
}

TEST(GuiaDataJuliana, UltimoDigitoDoAnoEDiaDoAno) {
    struct Caso {
        const char* data;
        const char* esperado;  // empty: no day of the year
    };
    const Caso casos[] = {
        {"30/04/2004", "4121"}, {"31/12/2003", "3365"}, {"05/01/2004", "4005"},
        {"01/01/2001", "1001"}, {"29/02/2004", "4060"}, {"31/12/2004", "4366"},  // leap year
        {"31122000", "0366"},                                                    // 2000 is a leap year
        {"29/02/2003", ""},     {"31/04/2004", ""},     {"00/01/2004", ""},
        {"01/13/2004", ""},     {"1/1/2004", ""},  // six digits only
    };
    for (const Caso& c : casos) {
        const auto juliana = DataJuliana::de(c.data);
        EXPECT_EQ(juliana.value_or(""), c.esperado) << c.data;
    }
}

}  // namespace
}  // namespace orva
