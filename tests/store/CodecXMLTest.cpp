// How values are written into attributes and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "store/CodecXML.hpp"

namespace orva {
namespace {

// One amount and the exact text real() must write for it.
struct CasoRealEscrito {
    double valor;
    const char* texto;
};

TEST(CodecXML, AmountsAreWrittenInTheirShortestFormWithACommaAsDecimalMark) {
    // Zero and negative zero both write "0" with no sign, whole amounts have no decimals, and very
    // small or large ones keep an exponent such as "2,5e-05".
    const CasoRealEscrito casos[] = {
        {1234.5, "1234,5"},  {1234.56, "1234,56"}, {0.0, "0"},
        {-0.0, "0"},         {-3.45, "-3,45"},     {0.1, "0,1"},
        {0.05, "0,05"},      {100.0, "100"},       {1.0 / 3.0, "0,333333333333333"},
        {2.5e-5, "2,5e-05"}, {1e20, "1e+20"},      {123456789012.34, "123456789012,34"},
        {0.1 + 0.2, "0,3"},  // 15 significant digits hide the binary rest
    };
    for (const auto& c : casos) {
        // A new TextoValor each round; the pointer real() returns is only read while t is alive.
        TextoValor t;
        EXPECT_STREQ(CodecXML::real(c.valor, t), c.texto) << c.valor;
    }
}

struct CasoRealLido {
    const char* texto;
    std::optional<double> valor;
};

// Blanks around the number are accepted. A point as decimal mark, a point as thousands mark,
// trailing characters, nan and inf all give nothing.
TEST(CodecXML, AmountsReadBackOnlyFromTheCommaForm) {
    const CasoRealLido casos[] = {
        {"1234,5", 1234.5},      {"-3,45", -3.45},          {"0", 0.0},
        {" 12,5 ", 12.5},        {"2,5e-05", 2.5e-5},       {"abc", std::nullopt},
        {"", std::nullopt},      {"1.234,5", std::nullopt}, {"1234.5", std::nullopt},
        {"12,5x", std::nullopt}, {"nan", std::nullopt},     {"inf", std::nullopt},
    };
    for (const auto& c : casos) {
        const auto lido = CodecXML::lerReal(c.texto);
        // ASSERT stops the test on a mismatch, so neither optional is dereferenced when it is
        // empty.
        ASSERT_EQ(lido.has_value(), c.valor.has_value()) << c.texto;
        if (lido) {
            EXPECT_DOUBLE_EQ(*lido, *c.valor) << c.texto;
        }
    }
}

TEST(CodecXML, EveryAmountWrittenReadsBackTheSameDouble) {
    for (const double v : {0.01, 1234.5, 99999999.99, -0.07, 1.0 / 7.0, 3.14159265358979, 0.1 + 0.2, 1e-7}) {
        TextoValor t;
        // t must outlive the call that reads its text back; it is declared before, so it does.
        const auto lido = CodecXML::lerReal(CodecXML::real(v, t));
        ASSERT_TRUE(lido) << t.texto;
        // Fifteen significant digits: equal to the value within its 15th digit.
        EXPECT_NEAR(*lido, v, std::abs(v) * 1e-14) << t.texto;
    }
}

TEST(CodecXML, EveryAmountInCentsReadsBackAsTheVeryDoubleItWas) {
    // The fixed seed draws the same 200000 amounts on every run.
    std::mt19937_64 sorteio(2003);
    // At most 14 significant digits, up to ±999,999,999,999.99. v is the nearest double to that
    // decimal, real() gives the decimal back in 15 digits, and reading it returns the same nearest
    // double, so equality holds.
    std::uniform_int_distribution<long long> centavos(-99999999999999LL, 99999999999999LL);
    for (int i = 0; i < 200000; ++i) {
        const double v = static_cast<double>(centavos(sorteio)) / 100.0;
        TextoValor t;
        const auto lido = CodecXML::lerReal(CodecXML::real(v, t));
        ASSERT_TRUE(lido) << t.texto;
        ASSERT_EQ(*lido, v) << t.texto;  // exact on purpose: the file must give back the amount
    }
}

struct CasoInteiro {
    const char* texto;
    std::optional<int> valor;
};

TEST(CodecXML, IntegersAreDecimalAndANonNumberIsNothing) {
    // A decimal comma and a value beyond int, such as 99999999999, both give nothing rather than a
    // truncated number.
    const CasoInteiro casos[] = {{"12", 12},
                                 {"-5", -5},
                                 {" 7 ", 7},
                                 {"x", std::nullopt},
                                 {"", std::nullopt},
                                 {"1,5", std::nullopt},
                                 {"99999999999", std::nullopt}};
    for (const auto& c : casos) EXPECT_EQ(CodecXML::lerInt(c.texto), c.valor) << c.texto;
    TextoValor t;
    EXPECT_STREQ(CodecXML::inteiro(-42, t), "-42");
}

TEST(CodecXML, OnlyAValidFilledDateIsWrittenAndRead) {
    TextoValor t;
    // An empty date or an impossible one (31 February) writes nullptr, not text; on reading, a
    // year of 1870 is also refused.
    EXPECT_STREQ(CodecXML::data(Data(5, 3, 1970), t), "05/03/1970");
    EXPECT_EQ(CodecXML::data(Data::vazia(), t), nullptr);
    EXPECT_EQ(CodecXML::data(Data(31, 2, 2003), t), nullptr);
    EXPECT_EQ(CodecXML::lerData("05/03/1970"), Data(5, 3, 1970));
    for (const char* invalida : {"", "31/02/2003", "abc", "31/12/1870"})
        EXPECT_FALSE(CodecXML::lerData(invalida).has_value()) << invalida;
}

struct CasoTresValores {
    const char* texto;
    TresValores valor;
};

TEST(CodecXML, FlagsAndThreeValuedAnswers) {
    // A flag is true only for exactly lowercase "true"; other case, "1" and empty are false.
    EXPECT_TRUE(CodecXML::lerFlag("true"));
    for (const char* falso : {"True", "TRUE", "false", "", "1"})
        EXPECT_FALSE(CodecXML::lerFlag(falso)) << falso;
    EXPECT_STREQ(CodecXML::flag(true), "true");
    EXPECT_STREQ(CodecXML::flag(false), "false");

    // S and V mean yes and N and F mean no, in either case; anything else, including blank and
    // empty, is unanswered, which writes back as a single space.
    const CasoTresValores casos[] = {{"S", kSim},           {"s", kSim},          {"V", kSim},
                                     {"N", kNao},           {"F", kNao},          {"f", kNao},
                                     {" ", kNaoRespondido}, {"", kNaoRespondido}, {"X", kNaoRespondido}};
    for (const auto& c : casos) EXPECT_EQ(CodecXML::lerTresValores(c.texto), c.valor) << c.texto;
    EXPECT_STREQ(CodecXML::tresValores(kSim), "S");
    EXPECT_STREQ(CodecXML::tresValores(kNao), "N");
    EXPECT_STREQ(CodecXML::tresValores(kNaoRespondido), " ");
}

}  // namespace
}  // namespace orva
