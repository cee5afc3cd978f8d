/*
 * Checks DecisaoCodigoBarras::contador for both DARF models. The unchanged examples count 0. Each
 * case changes one argument and expects the count that single value raises, so several rules
 * broken by one value add up, as with the six-digit period that counts 2.
 */
#include "guiabar/DecisaoCodigoBarras.hpp"

#include <gtest/gtest.h>

#include "ExemploDarf.hpp"

namespace orva {
namespace {

using teste::com;

// argumento is the index of the text changed, valor its new text, and contador the count expected
// once that text is in place.
struct Caso {
    const char* nome;
    int argumento;
    const char* valor;
    int contador;
};

TEST(GuiaDecisaoCodigoBarras, DarfPreto) {
    // A baseline of 0 means any count in a case comes from its changed argument alone.
    EXPECT_EQ(DecisaoCodigoBarras::contador(teste::exemploPreto()), 0);
    const Caso casos[] = {
        {"fine of 0,00", 9, "0,00", 0},
        {"fine of 0,01", 9, "0,01", 1},
        {"interest of 12,50", 10, "12,50", 3},
        {"reference all zeros", 6, "0000", 0},
        {"reference with a non-zero digit", 6, "0001", 1},
        {"period 31/12/2000", 3, "31/12/2000", 1},
        {"period 01/01/2001", 3, "01/01/2001", 0},
        {"period of six digits", 3, "311203", 2},  // not 8 digits, and year 3 below 2001
        // Due 30/04/2004 but valid until 2003: the years differ.
        {"validity date in another year", 14, "31/12/2003", 1},
        {"validity date before 2001", 14, "31/12/2000", 2},
        // Not calendar days: such a date has no day of the year to write in the number.
        {"due date 31/04/2004", 7, "31/04/2004", 1},
        {"period 29/02/2003", 3, "29/02/2003", 1},
        {"total of twelve digits", 11, "12.345.678.901,23", 1},
        {"total of eleven digits", 11, "123.456.789,01", 0},
    };
    // Every case starts again from a fresh copy of the black texts, so changes never carry over
    // from one case to the next.
    for (const Caso& c : casos) {
        EXPECT_EQ(
            DecisaoCodigoBarras::contador(com(ModeloDarf::Preto, teste::textosPreto(), c.argumento, c.valor)),
            c.contador)
            << c.nome;
    }
}

// With text 16 at "2", the validity date (argument 14) stops counting. Both a date in another year
// and an empty one give 0, where type 1 counted the first as 1.
TEST(GuiaDecisaoCodigoBarras, DarfPretoTipo2IgnoraValidade) {
    auto textos = teste::textosPreto();
    textos[16] = "2";
    EXPECT_EQ(DecisaoCodigoBarras::contador(com(ModeloDarf::Preto, textos, 14, "31/12/2003")), 0);
    EXPECT_EQ(DecisaoCodigoBarras::contador(com(ModeloDarf::Preto, textos, 14, "")), 0);
}

// In the green model, the arguments mean other fields: 6 is the gross revenue, 7 the percentage
// and 14 the due date, as the case names show.
TEST(GuiaDecisaoCodigoBarras, DarfVerde) {
    EXPECT_EQ(DecisaoCodigoBarras::contador(teste::exemploVerde()), 0);
    // Fine and interest count their non-zero digits. For example, "1,10" has two (1 and 1) and
    // counts 2, and "0,01" has one.
    const Caso casos[] = {
        {"fine of 0,01", 9, "0,01", 1},
        {"interest of 1,10", 10, "1,10", 2},
        {"gross revenue of nine digits", 6, "1.234.567,89", 0},
        {"gross revenue of ten digits", 6, "12.345.678,90", 1},
        {"period 31/12/2000", 3, "31/12/2000", 1},
        {"period not a calendar day is not in the number", 3, "31/02/2004", 0},
        {"due date 31/12/2000", 14, "31/12/2000", 1},
        {"due date 31/02/2004", 14, "31/02/2004", 1},
        {"percentage of five digits", 7, "123,45", 1},
        // The DARF-SIMPLES has no reference number: its argument 6 is the gross revenue.
        {"gross revenue not zero", 6, "1,00", 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(
            DecisaoCodigoBarras::contador(com(ModeloDarf::Verde, teste::textosVerde(), c.argumento, c.valor)),
            c.contador)
            << c.nome;
    }
}

}  // namespace
}  // namespace orva
