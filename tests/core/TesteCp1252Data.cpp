// Code page 1252 at the file boundary, and calendar days.
#include <gtest/gtest.h>

#include "core/Cp1252.hpp"
#include "core/Data.hpp"

namespace orva {
namespace {

// Bytes 0x80 to 0x9F map to the printable characters that the expected strings show, not to C1
// control codes, and paraUtf8 and deUtf8 agree on the same five bytes in both directions.
TEST(Cp1252, FaixaDe80a9FEAcentos) {
    EXPECT_EQ(Cp1252::paraUtf8("\x80\x8A\x9F\xE9\xC7"), "€ŠŸéÇ");
    EXPECT_EQ(Cp1252::paraUtf8("\x93"
                               "aspas\x94 \x96 \x85"),
              "“aspas” – …");
    EXPECT_EQ(Cp1252::deUtf8("€ŠŸéÇ"), "\x80\x8A\x9F\xE9\xC7");
    // Exactly these five bytes have no character here; unicode() answers U+FFFD for each, and the
    // round-trip test below relies on that marker to leave them out.
    for (const unsigned char livre : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(Cp1252::unicode(livre), U'\uFFFD') << int{livre};
    }
    EXPECT_EQ(Cp1252::codigo(U'\u2122'), 0x99);
    // codigo() answers -1 for any code point that no byte stands for.
    EXPECT_EQ(Cp1252::codigo(U'日'), -1);
    EXPECT_EQ(Cp1252::codigo(U'\x85'), -1) << "U+0085 is not the ellipsis of 0x85";
}

// Every byte that has a character survives the trip to UTF-8 and back unchanged, ASCII included.
TEST(Cp1252, IdaEVoltaDeTodosOsBytesAtribuidos) {
    std::string todos;
    for (int b = 0; b < 256; ++b) {
        if (Cp1252::unicode(static_cast<std::uint8_t>(b)) != U'\uFFFD') todos += static_cast<char>(b);
    }
    // 256 bytes minus the five unassigned ones gives 251.
    EXPECT_EQ(todos.size(), 251u);
    EXPECT_EQ(Cp1252::deUtf8(Cp1252::paraUtf8(todos)), todos);
}

TEST(Cp1252, CaracteresSemByteEBytesMalFormados) {
    // A character with no byte becomes a single '?', so the multibyte character shrinks to one
    // byte.
    EXPECT_EQ(Cp1252::deUtf8("a日b"), "a?b");
    // A lone Latin-1 byte in the text is not UTF-8: it is taken as itself.
    EXPECT_EQ(Cp1252::deUtf8("Jos\xE9"), "Jos\xE9");
    // Valid UTF-8 sequences are decoded, and any byte that does not start one is read as a code
    // page 1252 byte, so both forms of é can appear in one text.
    EXPECT_EQ(Cp1252::pontosDeCodigo("Jos\xE9 é"), U"José é");
    // The two bytes fail as UTF-8, so each is taken on its own as a code page 1252 byte.
    EXPECT_EQ(Cp1252::pontosDeCodigo("\xC0\xAF"), U"À¯") << "overlong forms are not UTF-8";
}

TEST(Cp1252, AsciiEhOMesmoTextoNasDuasCodificacoes) {
    // 0x7F is still below 0x80 and counts as ASCII; the empty text passes too.
    for (const std::string_view texto : {"", "JOSE 123", "\x7F~"}) EXPECT_TRUE(Cp1252::ehAscii(texto)) << texto;
    for (const std::string_view texto : {"José", "ABC\x80", "\xE9"}) EXPECT_FALSE(Cp1252::ehAscii(texto)) << texto;
}

// The day and month may have one digit, and the year one to four digits but not zero. Both 1900
// (not a leap year) and 2000 (a leap year) are checked, and anything after the year, even a slash,
// is rejected.
TEST(Data, LeituraEValidade) {
    const struct {
        const char* texto;
        bool valida;
    } casos[] = {
        {"01/02/2003", true},  {"1/2/2003", true},     {"29/02/2004", true},   {"29/02/1900", false},
        {"29/02/2000", true},  {"31/04/2003", false},  {"01/13/2003", false},  {"00/01/2003", false},
        {"aa/01/2003", false}, {"01/01/12345", false}, {"01/01", false},       {"", false},
        {"01/01/0000", false}, {"01/01/-200", false},  {"01/01/2003/", false}, {"31/12/1870", true},
    };
    for (const auto& c : casos) EXPECT_EQ(Data::ler(c.texto).has_value(), c.valida) << c.texto;
    // No century is added: "99" stays year 99.
    EXPECT_EQ(Data::ler("1/2/99")->ano(), 99) << "the year is read as written";
}

TEST(Data, TextosOrdemEDistancias) {
    EXPECT_TRUE(Data().ehVazia());
    // The empty date and 31/12/1870 have the same text.
    EXPECT_EQ(Data().texto(), "31/12/1870");
    // The day, month and year are zero-padded to 2, 2 and 4 digits.
    EXPECT_EQ(Data(7, 3, 999).texto(), "07/03/0999");
    EXPECT_EQ(Data(7, 3, 2003).textoDDMMAAAA(), "07032003");
    EXPECT_LT(Data(31, 12, 2002), Data(1, 1, 2003));
    EXPECT_LT(Data(1, 2, 2003), Data(2, 2, 2003));
    // serial counts days from 1/1/1, which is 0.
    EXPECT_EQ(Data(1, 1, 1).serial(), 0);
    // 2004 is a leap year: 28/2, 29/2, then 1/3 makes 2 days.
    EXPECT_EQ(Data(1, 3, 2004).serial() - Data(28, 2, 2004).serial(), 2);
    EXPECT_EQ(Data(1, 1, 2004).serial() - Data(1, 1, 2003).serial(), 365);
    // Year 2000 is divisible by 400, so it has 366 days.
    EXPECT_EQ(Data(1, 1, 2001).serial() - Data(1, 1, 2000).serial(), 366);
    EXPECT_TRUE(Data::valida(29, 2, 2000));
    EXPECT_FALSE(Data::valida(29, 2, 2003));
}

}  // namespace
}  // namespace orva
