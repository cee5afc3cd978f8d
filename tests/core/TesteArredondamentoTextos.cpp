// The rounding rule of money and the text forms that amounts, identifiers,
// dates and names take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"

namespace orva {
namespace {

struct CasoArredondamento {
    double dado;
    double esperado;
};

TEST(Arredondamento, QuatroDecimaisEntaoCorteEmDois) {
    // The expected values are the parse of the same decimal text the rule reads
    // back, so exact equality is the right comparison.
    const CasoArredondamento casos[] = {
        {10.23456, 10.23},
        {10.2349, 10.23},
        {10.99999, 11.00},
        {-3.456, -3.45},
        {0.005, 0.00},
        {0.0099999, 0.01},
        {-0.019, -0.01},
        {0.3 - 0.1, 0.2},  // 0.19999999999999998
        {1.15, 1.15},
        {2.675, 2.67},
        {0.00005, 0.0},
        {-10.99995, -11.00},
        {1234567.891, 1234567.89},
        {99999999999.999, 99999999999.99},
        {0.0, 0.0},
        {1000000000000000.5, 1000000000000000.5},  // 21 characters at four decimals: cut to 20
    };
    // Each case is compared with exact equality, and the message names the input so a failing case
    // can be found among the others.
    for (const auto& c : casos) {
        EXPECT_EQ(TClasseStr::arredondar(c.dado), c.esperado) << "valor " << c.dado;
    }
    // -0.001 is cut to zero, and the result must not carry a minus sign. Plain == treats -0.0 and
    // 0.0 as equal, so only signbit can see the difference.
    EXPECT_FALSE(std::signbit(TClasseStr::arredondar(-0.001))) << "no negative zero";
}

// The rounding here is to the nearest value, not a cut: 0.125 gives "0.13", 999.995 carries into
// "1000.00", and -0.001 gives "0.00" with no minus sign.
TEST(Arredondamento, TextoDecimalArredondaMetadesParaLongeDoZero) {
    // Each case holds the value, the number of decimals to write and the exact text expected.
    const struct {
        double valor;
        int decimais;
        const char* esperado;
    } casos[] = {
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {1234.5, 2, "1234.50"},
        {-0.001, 2, "0.00"},
        {0.0099999, 4, "0.0100"},
        {7.0, 0, "7"},
        {999.995, 2, "1000.00"},
        {1e-20, 4, "0.0000"},
        {123456789012.34, 2, "123456789012.34"},
        // The digits are the first 17 of the value as printf's "%.16e" writes them:
        // 0.045 is 4.4999999999999998e-02, and a tie beyond the 17th digit goes to even.
        {0.045, 2, "0.04"},
        {1234567890123456.25, 2, "1234567890123456.20"},
        {1234567890123456.75, 2, "1234567890123456.80"},
        // Just below a power of ten, and values outside the range worked out exactly.
        {9.9999999999999998e23, 2, "999999999999999980000000.00"},
        {0.099999999999999992, 3, "0.100"},
        {5e-7, 8, "0.00000050"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TClasseStr::textoDecimal(c.valor, c.decimais), c.esperado) << c.valor;
    // 1e300 is written as the 17 digits 10000000000000001 followed by 284 zeros. That makes the
    // 301 integer digits of 1e300, then ".00".
    EXPECT_EQ(TClasseStr::textoDecimal(1e300, 2), "10000000000000001" + std::string(284, '0') + ".00");
}

// The same rounding as whole units of the last decimal, where it fits 64 bits.
TEST(Arredondamento, UnidadesArredondadas) {
    // Each case holds the value, the decimals, whether the result is expected to fit, and the
    // expected magnitude and sign flag. The sign is kept apart from the magnitude: -0.125 gives 13
    // with negativo set.
    const struct {
        double valor;
        int decimais;
        bool cabe;
        std::uint64_t unidades;
        bool negativo;
    } casos[] = {
        {1234.5, 2, true, 123450, false},
        {-0.125, 2, true, 13, true},
        {-0.001, 2, true, 0, false},
        {0.045, 2, true, 4, false},
        {99999999999.999, 3, true, 99999999999999, false},
        {1e300, 2, false, 0, false},
        {5e-7, 8, false, 0, false},
        {1.5, 19, false, 0, false},
        {std::nan(""), 2, false, 0, false},
    };
    // -0.001 rounds to 0 units with negativo false, so zero is never reported as negative.
    for (const auto& c : casos) {
        // The outputs are reset for every case so that a value from an earlier case cannot make a
        // check pass.
        std::uint64_t unidades = 0;
        bool negativo = false;
        // ASSERT stops the test here, because when the fit flag is wrong the units and sign that
        // follow mean nothing.
        ASSERT_EQ(TClasseStr::unidadesArredondadas(c.valor, c.decimais, unidades, negativo), c.cabe)
            << c.valor;
        // When a value does not fit, the outputs are not checked at all, so the test sets no rule
        // for their contents.
        if (!c.cabe) continue;
        EXPECT_EQ(unidades, c.unidades) << c.valor;
        EXPECT_EQ(negativo, c.negativo) << c.valor;
    }
}

// Amounts use '.' between groups of thousands and ',' before the decimals. They are rounded, not
// cut: 999.999 gives "1.000,00", unlike the cut that arredondar makes.
TEST(Formatador, Valores) {
    const struct {
        double valor;
        const char* esperado;
    } casos[] = {
        {1234.5, "1.234,50"}, {-1234.5, "-1.234,50"}, {0.0, "0,00"},
        {100.0, "100,00"},    {999.999, "1.000,00"},  {1234567.891, "1.234.567,89"},
        {-0.001, "0,00"},     {12.3, "12,30"},        {-999999.99, "-999.999,99"},
    };
    for (const auto& c : casos) EXPECT_EQ(Formatador::formatarValor(c.valor), c.esperado) << c.valor;
    EXPECT_EQ(Formatador::formatarNumero(1234.5, 3), "1.234,500");
    // With zero decimals the half rounds up, 1234.5 giving "1.235", and no comma is written.
    EXPECT_EQ(Formatador::formatarNumero(1234.5, 0), "1.235");
}

// The mask is chosen by the count of digits: eleven digits give the 3.3.3-2 form and fourteen the
// 2.3.3/4-2 form. Text that is already masked comes out the same. Any other count leaves only the
// digits, so "123_45" gives "12345".
TEST(Formatador, CpfCnpj) {
    const struct {
        const char* dado;
        const char* esperado;
    } cpfCnpj[] = {
        {"12345678909", "123.456.789-09"},
        {"123.456.789-09", "123.456.789-09"},
        {"11222333000181", "11.222.333/0001-81"},
        {"11.222.333/0001-81", "11.222.333/0001-81"},
        {"123_45", "12345"},
        {"", ""},
    };
    for (const auto& c : cpfCnpj) EXPECT_EQ(Formatador::formatarCpfCnpj(c.dado), c.esperado) << c.dado;

    // With nine digits the two missing places after '-' are filled with blanks. With twelve digits
    // only the first eleven are used.
    EXPECT_EQ(Formatador::formatarCpf("123456789"), "123.456.789-  ");
    EXPECT_EQ(Formatador::formatarCpf("123456789091"), "123.456.789-09");
    EXPECT_EQ(Formatador::formatarCnpj("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(TClasseStr::formatarCpfCnpj("12345678909"), "123.456.789-09");
    EXPECT_EQ(TClasseStr::formatarCpfCnpj("11222333000181"), "11.222.333/0001-81");
    // TClasseStr's version returns text of any other length as it was given, with nothing removed.
    EXPECT_EQ(TClasseStr::formatarCpfCnpj("1234"), "1234");
}

// Digits and the decimal comma are kept and the '.' group marks dropped. Text with no digits or
// with more than one comma becomes "0,00". A whole number gets no decimals added, so "7" stays
// "7".
TEST(Formatador, LimparValor) {
    const struct {
        const char* dado;
        const char* esperado;
    } casos[] = {
        {"1.234,56", "1234,56"}, {"R$ 10,5", "10,5"}, {"7", "7"},
        {"abc", "0,00"},         {"1,2,3", "0,00"},   {"", "0,00"},
    };
    for (const auto& c : casos) EXPECT_EQ(Formatador::limparValor(c.dado), c.esperado) << c.dado;
}

// Letters are made upper case and stripped of accents, with ª and º becoming A and O and ¢
// becoming C. Some ASCII marks (' = [ ] ^ ` { ~ " \) and non-ASCII characters with no plain letter
// each become exactly one blank, however many bytes they take. Digits and the other punctuation
// shown pass through unchanged.
TEST(Formatador, NormalizarNome) {
    const struct {
        const char* dado;
        const char* esperado;
    } casos[] = {
        {"José D'Ávila", "JOSE D AVILA"},
        {"Conceição Müller", "CONCEICAO MULLER"},
        {"ÀÁÂÃÄÅÆ àáâãäåæ ª", "AAAAAAA AAAAAAA A"},
        {"ÈÉÊË ÌÍÎÏ ÒÓÔÕÖ º ÙÚÛÜ Ñ", "EEEE IIII OOOOO O UUUU N"},
        {"Ÿ Ý ý ÿ ¢ Ç ç", "Y Y Y Y C C C"},
        {"a=b[c]^`{~", "A B C     "},
        {"x_y?!#$%&()*+,-./09:;<>@", "X_Y?!#$%&()*+,-./09:;<>@"},
        {"\"\\Ð×Øß€日", "        "},
    };
    // Every input is changed by normalising and every expected text is already normal, so
    // ehNormalizado must reject the first and accept the second.
    for (const auto& c : casos) {
        EXPECT_EQ(Formatador::normalizarNome(c.dado), c.esperado) << c.dado;
        // A text is in its normal form exactly when normalising leaves it as it is.
        EXPECT_FALSE(Formatador::ehNormalizado(c.dado)) << c.dado;
        EXPECT_TRUE(Formatador::ehNormalizado(c.esperado)) << c.esperado;
    }
    EXPECT_TRUE(Formatador::ehNormalizado(""));
    // Every ASCII character, alone and in a line long enough to be checked in blocks,
    // at every place of the line.
    for (int c = 0; c < 0x80; ++c) {
        const std::string letra(1, static_cast<char>(c));
        // The expected answer for ehNormalizado comes from normalizarNome itself, so the two
        // functions are held to agree on all 128 ASCII codes rather than on a list written by
        // hand.
        const bool normal = Formatador::normalizarNome(letra) == letra;
        EXPECT_EQ(Formatador::ehNormalizado(letra), normal) << c;
        // The character is put at each of the 40 columns of a line of 'A's, so every place a block
        // check could cover is tried.
        for (std::size_t posicao = 0; posicao < 40; ++posicao) {
            std::string linha(40, 'A');
            linha[posicao] = static_cast<char>(c);
            // ASSERT stops at the first failing column, which keeps one bad character from
            // producing 40 failure lines.
            ASSERT_EQ(Formatador::ehNormalizado(linha), normal) << c << " na coluna " << posicao;
        }
    }
    EXPECT_FALSE(Formatador::ehNormalizado("JOSE\tAVILA")) << "a control character becomes a blank";
}

TEST(TClasseStr, NumerosDeLarguraFixa) {
    // The width counts the minus sign, so "-12" padded to five places is "-0012". Longer text
    // keeps its leftmost digits, letters are dropped, and width 0 gives an empty text.
    EXPECT_EQ(TClasseStr::numeroFixo("-12", 5), "-0012");
    EXPECT_EQ(TClasseStr::numeroFixo("123", 2), "12");
    EXPECT_EQ(TClasseStr::numeroFixo("1a2b3", 5), "00123");
    EXPECT_EQ(TClasseStr::numeroFixo("12,5", 6, ','), "0012,5");
    EXPECT_EQ(TClasseStr::numeroFixo("", 3), "000");
    EXPECT_EQ(TClasseStr::numeroFixo("7", 0), "");

    // Empty text counts as numeric, and '-' is accepted anywhere in the text. A ',' is accepted
    // only when it is passed as an allowed mark, and up to two such marks can be passed.
    EXPECT_TRUE(TClasseStr::ehNumerico(""));
    EXPECT_TRUE(TClasseStr::ehNumerico("12-3"));
    EXPECT_FALSE(TClasseStr::ehNumerico("1,5"));
    EXPECT_TRUE(TClasseStr::ehNumerico("1,5", ','));
    EXPECT_TRUE(TClasseStr::ehNumerico("1,5.0", ',', '.'));
    // Only digits, '-' and the given mark are kept; the '.' is dropped because it was not passed.
    EXPECT_EQ(TClasseStr::manterNumericos("R$ -1.234,5", ','), "-1234,5");

    // With ',' as the decimal mark the '.' is taken as a thousands mark. Empty text, a doubled
    // sign or more than one decimal mark reads as 0.
    const struct {
        const char* texto;
        char marca;
        double esperado;
    } leituras[] = {
        {"1.234,56", ',', 1234.56}, {"-3,5", ',', -3.5}, {"R$ 7", ',', 7}, {"", ',', 0}, {"--1", ',', 0},
        {"1,2,3", ',', 0},          {"12.5", '.', 12.5},
    };
    for (const auto& l : leituras) EXPECT_EQ(TClasseStr::lerNumero(l.texto, l.marca), l.esperado) << l.texto;
}

TEST(TClasseStr, BrancosMascarasECaracteres) {
    // removerBrancos removes every blank, while ajustarBrancos trims the ends and turns each run
    // of blanks into one. trim also removes tabs and line ends.
    EXPECT_EQ(TClasseStr::removerBrancos(" a b  c "), "abc");
    EXPECT_EQ(TClasseStr::ajustarBrancos("  a   b  c "), "a b c");
    EXPECT_EQ(TClasseStr::trim("\t x y \r\n"), "x y");
    EXPECT_EQ(TClasseStr::tirarMascara("123.456.789-09"), "12345678909");
    // tirarMascara drops '.', '-', '_' and '/' alike.
    EXPECT_EQ(TClasseStr::tirarMascara("12_/3"), "123");
    EXPECT_EQ(TClasseStr::removerCaractere("a-b-c", '-'), "abc");
    // Character codes are those of code page 1252, whatever the bytes in memory.
    EXPECT_EQ(TClasseStr::somaCaracteres("Aé", 10), 10 + 65 + 0xE9);
    // The euro sign counts as one character with code 0x80.
    EXPECT_EQ(TClasseStr::somaCaracteres("€"), 0x80);
    EXPECT_EQ(TClasseStr::somaCaracteres(""), 0);
}

// A leading separator does not start an empty field, so ",UFs,2,20" still has three fields.
TEST(TClasseStr, ListasSeparadas) {
    EXPECT_EQ(TClasseStr::contarCampos("UFs,2,20", ','), 3);
    EXPECT_EQ(TClasseStr::contarCampos(",UFs,2,20", ','), 3);
    EXPECT_EQ(TClasseStr::campo("UFs,2,20", ',', 1), "UFs");
    // Fields are numbered from 1. An index of 0, or one past the last field, gives an empty text.
    EXPECT_EQ(TClasseStr::campo("UFs,2,20", ',', 2), "2");
    EXPECT_EQ(TClasseStr::campo("UFs,2,20", ',', 3), "20");
    EXPECT_EQ(TClasseStr::campo("UFs,2,20", ',', 4), "");
    // In ",a,,b" the fields are "a", "" and "b", so the empty one between the two commas is field
    // 2.
    EXPECT_EQ(TClasseStr::campo(",a,,b", ',', 2), "");
    EXPECT_EQ(TClasseStr::campo(",a,,b", ',', 3), "b");
    EXPECT_EQ(TClasseStr::campo("a,b", ',', 0), "");
}

// A two-digit year followed by "__" is expanded: 00 and 03 become 2000 and 2003, while 04 and 99
// become 1904 and 1999. Four-digit years are kept even when they are below 1000, a fully blank
// mask stays as it is, and a one-digit day or month gets a leading zero.
TEST(TClasseStr, NormalizarData) {
    const struct {
        const char* dado;
        const char* esperado;
    } casos[] = {
        {"01/02/03__", "01/02/2003"}, {"15/06/99__", "15/06/1999"}, {"15/06/04__", "15/06/1904"},
        {"29/02/00__", "29/02/2000"}, {"01/01/0999", "01/01/0999"}, {"01/01/1975", "01/01/1975"},
        {"__/__/____", "__/__/____"}, {"7/3/2003", "07/03/2003"},
    };
    for (const auto& c : casos) EXPECT_EQ(TClasseStr::normalizarData(c.dado), c.esperado) << c.dado;

    // These cover day 31 in February, 29 February of a year that is not a leap year once expanded
    // (01 becomes 2001), a blank day and month with a year given, month 13, a date with a blank
    // year, and text that is not a date.
    for (const char* invalida :
         {"31/02/2003", "29/02/01__", "__/__/2003", "01/13/2003", "01/02/____", "abc"}) {
        try {
            TClasseStr::normalizarData(invalida);
            // Reaching this line means no exception was thrown. An exception of another type would
            // leave the test uncaught and fail it as well.
            ADD_FAILURE() << invalida << " foi aceita";
        } catch (const EDataInvalida& e) {
            // The message text must match exactly, accent included.
            EXPECT_STREQ(e.what(), "Data inválida") << invalida;
        }
    }
}

TEST(TClasseStr, TituloEleitoral) {
    // "0" counts as no number and gives an empty text, the same as an empty input.
    EXPECT_EQ(TClasseStr::completarTitulo("0"), "");
    EXPECT_EQ(TClasseStr::completarTitulo(""), "");
    // Blanks are trimmed and the digits padded on the left with zeros to 13 places. A 13-digit
    // number is kept as it is.
    EXPECT_EQ(TClasseStr::completarTitulo("  12345 "), "0000000012345");
    EXPECT_EQ(TClasseStr::completarTitulo("1234567893506"), "1234567893506");
}

TEST(TClasseStr, TresValores) {
    EXPECT_EQ(TClasseStr::tresValoresParaTexto(kSim), "S");
    EXPECT_EQ(TClasseStr::tresValoresParaTexto(kNao), "N");
    EXPECT_EQ(TClasseStr::tresValoresParaTexto(kNaoRespondido), " ");
    // S or V, in either case, read as kSim and N or F as kNao. Anything else, including an empty
    // or blank text, reads as kNaoRespondido.
    const struct {
        const char* texto;
        TresValores esperado;
    } textos[] = {{"S", kSim},          {"s", kSim},           {"V", kSim},          {"v", kSim},
                  {"N", kNao},          {"n", kNao},           {"F", kNao},          {"f", kNao},
                  {"", kNaoRespondido}, {" ", kNaoRespondido}, {"X", kNaoRespondido}};
    for (const auto& t : textos) EXPECT_EQ(TClasseStr::textoParaTresValores(t.texto), t.esperado) << t.texto;

    EXPECT_EQ(TClasseStr::indiceParaTresValores(0), kSim);
    EXPECT_EQ(TClasseStr::indiceParaTresValores(1), kNao);
    EXPECT_EQ(TClasseStr::indiceParaTresValores(-1), kNaoRespondido);
    EXPECT_EQ(TClasseStr::tresValoresParaIndice(kSim), 0);
    EXPECT_EQ(TClasseStr::tresValoresParaIndice(kNao), 1);
    EXPECT_EQ(TClasseStr::tresValoresParaIndice(kNaoRespondido), -1);
}

// Celula is {column, row}. Moving right past the last column goes to the first column of the next
// row, and down past the last row goes to the top of the next column. Left and up mirror these
// moves. At the last or first cell in the direction of travel the cell stays where it is.
TEST(TClasseStr, NavegacaoNaGrade) {
    // Columns 1 to 3 (column 0 is fixed), rows 1 to 4.
    const LimitesGrade g{1, 3, 1, 4};
    EXPECT_EQ(TClasseStr::proximaCelulaDireita({1, 1}, g), (Celula{2, 1}));
    EXPECT_EQ(TClasseStr::proximaCelulaDireita({3, 2}, g), (Celula{1, 3}));
    EXPECT_EQ(TClasseStr::proximaCelulaDireita({3, 4}, g), (Celula{3, 4}));
    EXPECT_EQ(TClasseStr::proximaCelulaEsquerda({2, 2}, g), (Celula{1, 2}));
    EXPECT_EQ(TClasseStr::proximaCelulaEsquerda({1, 3}, g), (Celula{3, 2}));
    EXPECT_EQ(TClasseStr::proximaCelulaEsquerda({1, 1}, g), (Celula{1, 1}));
    EXPECT_EQ(TClasseStr::proximaCelulaAbaixo({2, 1}, g), (Celula{2, 2}));
    EXPECT_EQ(TClasseStr::proximaCelulaAbaixo({2, 4}, g), (Celula{3, 1}));
    EXPECT_EQ(TClasseStr::proximaCelulaAbaixo({3, 4}, g), (Celula{3, 4}));
    EXPECT_EQ(TClasseStr::proximaCelulaAcima({2, 3}, g), (Celula{2, 2}));
    EXPECT_EQ(TClasseStr::proximaCelulaAcima({3, 1}, g), (Celula{2, 4}));
    EXPECT_EQ(TClasseStr::proximaCelulaAcima({1, 1}, g), (Celula{1, 1}));
}

}  // namespace
}  // namespace orva
