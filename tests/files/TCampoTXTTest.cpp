/*
 * Tests TCampoTXT, one field of a fixed-width text record, built from a name, a format string and
 * an optional key flag. Content goes in as text, amount, integer, boolean, indicator or date, and
 * comes back as trimmed text (GetConteudo), as the padded column of the line
 * (GetConteudoFormatado) or converted again. Refused input is checked through the exact message
 * raised, with mensagemDe. Most tests are tables of cases run through one loop, so a new case is
 * one more row.
 */
#include "files/TCampoTXT.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Cp1252.hpp"
#include "MensagemDe.hpp"
#include "core/Excecoes.hpp"

namespace orva {
namespace {

using teste::mensagemDe;

// Counts characters as the file holds them in CP1252, not UTF-8 bytes. "João" has 5 bytes in
// memory but 4 characters, so it fits a C4 field.
std::size_t larguraNoArquivo(const std::string& texto) { return Cp1252::deUtf8(texto).size(); }

TEST(TCampoTXTFormato, TipoLarguraEDecimais) {
    struct Caso {
        const char* formato;
        char tipo;
        int largura, decimais;
    };
    const Caso casos[] = {
        {"C60", 'C', 60, 0},  {"c5", 'C', 5, 0},     {"N10", 'N', 10, 0}, {"N13,2", 'N', 13, 2},
        {"n10,1", 'N', 10, 1}, {"N13,4", 'N', 13, 4}, {"I1", 'I', 1, 0},   {"i", 'I', 1, 0},
        {"I9", 'I', 1, 0},     {"D", 'D', 8, 0},      {"d3", 'D', 8, 0},
    };
    for (const Caso& c : casos) {
        const TCampoTXT campo("X", c.formato);
        EXPECT_EQ(campo.tipo(), c.tipo) << c.formato;
        EXPECT_EQ(campo.largura(), c.largura) << c.formato;
        EXPECT_EQ(campo.decimais(), c.decimais) << c.formato;
        EXPECT_FALSE(campo.chave());
    }
    // The third constructor argument marks the field as a key. It defaults to not a key, as the
    // loop above checks.
    EXPECT_TRUE(TCampoTXT("NR_CPF", "C11", true).chave());
}

TEST(TCampoTXTFormato, InvalidaRecusada) {
    EXPECT_EQ(mensagemDe([] { TCampoTXT("X", "X5"); }), "Tipo de Campo inválido! - X");
    // Decimals may not exceed the width: N2,3 is refused. The expected text, spaces included, must
    // match byte for byte.
    EXPECT_EQ(mensagemDe([] { TCampoTXT("X", "N2,3"); }), "Quantidade de decimais( 3 ) maior que o tamanho do campo ( 2 )");
    // Only the fact that some EInvalido is raised is checked for an empty format or a width that
    // is not a number.
    EXPECT_NE(mensagemDe([] { TCampoTXT("X", ""); }), "");
    EXPECT_NE(mensagemDe([] { TCampoTXT("X", "Cxx"); }), "");
}

// From text, as a line is parsed, and back to the line.
TEST(TCampoTXTConteudo, TextoParaLinha) {
    struct Caso {
        const char* formato;
        const char* texto;
        const char* conteudo;
        const char* linha;
    };
    const Caso casos[] = {
        {"C5", "  ab ", "ab", "ab   "},
        {"C5", "", "", "     "},
        {"C4", "João", "João", "João"},  // 4 characters in the file, 5 bytes in memory
        {"C4", "\tab\r", "ab", "ab  "},
        {"N13,2", "1234,5", "1234,5", "0000000012345"},  // the comma is only removed
        {"N13,2", "0000000123450", "0000000123450", "0000000123450"},
        {"N13,2", "-1234,56", "-1234,56", "-000000123456"},
        {"N13,2", ",5", ",5", "0000000000005"},
        {"N5", "42", "42", "00042"},
        {"N5", " -42 ", "-42", "-0042"},
        {"N5", "+42", "+42", "00042"},
        {"I1", "s", "s", "s"},
        {"I1", "N", "N", "N"},
        {"I1", "", " ", " "},
        {"I1", "  ", " ", " "},
        {"D", "S", "S", "S       "},
    };
    // Each case checks three things: the trimmed text, the padded line, and that the line is
    // exactly the field width in file characters.
    for (const Caso& c : casos) {
        TCampoTXT campo("CAMPO", c.formato);
        campo.SetConteudo(c.texto);
        EXPECT_EQ(campo.GetConteudo(), c.conteudo) << c.formato << " [" << c.texto << "]";
        // Numbers keep their digits and lose the comma, with no realignment to the field's
        // decimals. "1234,5" in N13,2 gives "12345" zero-filled to "0000000012345". A minus sign
        // goes in the first column ahead of the zeros: "-000000123456". Text fields are trimmed of
        // tabs and CR, then padded right with blanks. A blank I1 becomes one space.
        EXPECT_EQ(campo.GetConteudoFormatado(), c.linha) << c.formato << " [" << c.texto << "]";
        EXPECT_EQ(larguraNoArquivo(campo.GetConteudoFormatado()), static_cast<std::size_t>(campo.largura()));
    }
}

TEST(TCampoTXTConteudo, NovoCampoVaiParaALinhaEmBrancoOuZeros) {
    // A field never set gives blanks for C and I, and zeros for N.
    EXPECT_EQ(TCampoTXT("X", "C3").GetConteudoFormatado(), "   ");
    EXPECT_EQ(TCampoTXT("X", "I1").GetConteudoFormatado(), " ");
    EXPECT_EQ(TCampoTXT("X", "N13,2").GetConteudoFormatado(), "0000000000000");
}

TEST(TCampoTXTConteudo, TextoRecusado) {
    struct Caso {
        const char* formato;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"C3", "abcd", "Erro atribuindo conteúdo (abcd) maior que o tamanho do campo (CAMPO)"},
        {"C3", " abcd ", "Erro atribuindo conteúdo ( abcd ) maior que o tamanho do campo (CAMPO)"},
        {"C3", "Ação", "Erro atribuindo conteúdo (Ação) maior que o tamanho do campo (CAMPO)"},
        {"N5", "12a", "Erro na atribuicao de \"12a\" ao campo CAMPO"},
        {"N5", "1,5", "Erro na atribuicao de \"1,5\" ao campo CAMPO"},
        {"N5", "-", "Erro na atribuicao de \"-\" ao campo CAMPO"},
        {"N20", "99999999999999999999", "Erro na atribuicao de \"99999999999999999999\" ao campo CAMPO"},
        {"N13,2", "1.234,56", "Erro na atribuicao de \"1.234,56\" ao campo CAMPO"},
        {"N13,2", "1E5", "Erro na atribuicao de \"1E5\" ao campo CAMPO"},
        {"N13,2", "1,2,3", "Erro na atribuicao de \"1,2,3\" ao campo CAMPO"},
        {"N13,2", "12,345", "Quantidade de decimais maior que o permitido no campo CAMPO"},
        {"I1", "X", "Erro na atribuição de \"X\" ao campo CAMPO"},
        {"I1", "1", "Erro na atribuição de \"1\" ao campo CAMPO"},
        {"D", "X", "Erro na atribuição de \"X\" ao campo CAMPO"},
    };
    for (const Caso& c : casos) {
        TCampoTXT campo("CAMPO", c.formato);
        EXPECT_EQ(mensagemDe([&] { campo.SetConteudo(c.texto); }), c.mensagem) << c.formato << " " << c.texto;
        // Every refusal must leave the earlier content, here empty, untouched.
        EXPECT_EQ(campo.GetConteudo(), "") << "a refused text leaves the field as it was";
    }
}

TEST(TCampoTXTConteudo, NumericoEmBrancoTemExcecaoPropria) {
    // Empty and all-blank text both count as blank for a numeric field.
    for (const char* texto : {"", "   "}) {
        TCampoTXT campo("VR_RENDTO", "N13,2");
        // The inner catch checks the message, then rethrows so that EXPECT_THROW still sees the
        // exception type.
        EXPECT_THROW(
            {
                try {
                    campo.SetConteudo(texto);
                } catch (const ENumericoNaoPreenchido& e) {
                    EXPECT_STREQ(e.what(), "Campo VR_RENDTO (numérico) em branco.");
                    throw;
                }
            },
            ENumericoNaoPreenchido);
    }
}

TEST(TCampoTXTDecimal, ValorComAsDecimaisDoCampo) {
    struct Caso {
        const char* formato;
        double valor;
        const char* conteudo;
        const char* linha;
    };
    // SetDecimal rounds to the field's decimals. The text gets thousand dots and a decimal comma,
    // and the line gets the digits scaled by ten to the decimals. For example, 1.23456 in N13,4
    // gives text "1,2346" and line "0000000012346". 150.25 is exact in binary, so N10,1 shows a
    // half rounding up to 150,3.
    const Caso casos[] = {
        {"N13,2", 1234.5, "1.234,50", "0000000123450"},
        {"N13,2", -1234.56, "-1.234,56", "-000000123456"},
        {"N13,2", 0.0, "0,00", "0000000000000"},
        {"N13,2", -0.001, "0,00", "0000000000000"},  // never a negative zero in a line
        {"N13,2", 99999999999.99, "99.999.999.999,99", "9999999999999"},
        {"N13,4", 1.23456, "1,2346", "0000000012346"},
        {"N10,1", 150.25, "150,3", "0000001503"},
        {"N5,2", 1.5, "1,50", "00150"},
        {"N5", 1234, "1.234", "01234"},
        {"N8,2", -99999.99, "-99.999,99", "-9999999"},  // the sign and the digits fill the field
        {"N4,3", 0.5, "0,500", "0500"},                   // one digit before the decimals, always
        // Too many units for 64 bits: written digit by digit, to the same rule.
        {"N30,2", 1e20, "100.000.000.000.000.000.000,00", "000000010000000000000000000000"},
        {"I1", 1, "1", "1"},
        {"I1", 0, "0", "0"},
    };
    for (const Caso& c : casos) {
        // The line and the text agree whichever is asked for first.
        TCampoTXT campo("CAMPO", c.formato);
        // The same value is read text-first here and line-first below, so any state filled lazily
        // must agree either way.
        campo.SetDecimal(c.valor);
        EXPECT_EQ(campo.GetConteudo(), c.conteudo) << c.formato << " " << c.valor;
        EXPECT_EQ(campo.GetConteudoFormatado(), c.linha) << c.formato << " " << c.valor;
        TCampoTXT linhaPrimeiro("CAMPO", c.formato);
        linhaPrimeiro.SetDecimal(c.valor);
        EXPECT_EQ(linhaPrimeiro.GetConteudoFormatado(), c.linha) << c.formato << " " << c.valor;
        EXPECT_EQ(linhaPrimeiro.GetConteudo(), c.conteudo) << c.formato << " " << c.valor;
        // A copy, as records of one type are made from one model, keeps the amount.
        const TCampoTXT copia = linhaPrimeiro;
        EXPECT_EQ(copia.GetConteudoFormatado(), c.linha) << c.formato << " " << c.valor;
    }
}

// An amount set as a number gives way to whatever is set after it.
TEST(TCampoTXTDecimal, OutroConteudoDepoisDoValor) {
    TCampoTXT campo("VR", "N13,2");
    campo.SetDecimal(1234.5);
    // Text set after an amount replaces it completely. The line then follows the text rule, not
    // the amount rule.
    campo.SetConteudo("7,25");
    EXPECT_EQ(campo.GetConteudo(), "7,25");
    EXPECT_EQ(campo.GetConteudoFormatado(), "0000000000725");
    // 0.004 rounds to 0,00, so the field counts as unfilled. -0.01 rounds to -1 cent and counts as
    // filled.
    campo.SetDecimal(0.004);  // rounds to zero: no data
    EXPECT_FALSE(campo.Preenchido());
    campo.SetInteiro(12);
    EXPECT_EQ(campo.GetConteudoFormatado(), "0000000000012");
    EXPECT_TRUE(campo.Preenchido());
    campo.SetDecimal(-0.01);
    EXPECT_TRUE(campo.Preenchido());
    EXPECT_EQ(campo.GetConteudoFormatado(), "-000000000001");
}

TEST(TCampoTXTDecimal, ValorRecusado) {
    struct Caso {
        const char* formato;
        double valor;
        const char* mensagem;
    };
    // The width check counts every column of the line. -123.45 in N5,2 needs "-12345", which is 6
    // columns. 0.5 in N3,3 needs "0500", which is 4. NaN and infinity raise the same width
    // message.
    const Caso casos[] = {
        {"N5", 123456, "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
        {"N13,2", 100000000000.0, "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
        // The sign takes a column of the line too.
        {"N5,2", -123.45, "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
        // The zero before the decimal comma counts as well.
        {"N3,3", 0.5, "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
        {"N13,2", std::numeric_limits<double>::quiet_NaN(),
         "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
        {"N13,2", std::numeric_limits<double>::infinity(),
         "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
        {"I1", 0.5, "Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador (CAMPO)"},
        {"I1", 2, "Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador (CAMPO)"},
    };
    for (const Caso& c : casos) {
        TCampoTXT campo("CAMPO", c.formato);
        EXPECT_EQ(mensagemDe([&] { campo.SetDecimal(c.valor); }), c.mensagem) << c.formato << " " << c.valor;
    }
}

// A numeric field answers the value its line carries, however it was filled.
TEST(TCampoTXTDecimal, LidoComoALinhaOLeva) {
    TCampoTXT campo("VR", "N13,2");
    campo.SetConteudo("0000000123450");
    // GetDecimal takes the line digits over ten to the decimals. "0000000123450" in N13,2 gives
    // 123450 / 100 = 1234.50.
    EXPECT_DOUBLE_EQ(campo.GetDecimal(), 1234.50);
    campo.SetDecimal(1234.56);
    EXPECT_DOUBLE_EQ(campo.GetDecimal(), 1234.56);
    campo.SetDecimal(-98765.4);
    EXPECT_DOUBLE_EQ(campo.GetDecimal(), -98765.4);
    campo.SetConteudo("1234,5");  // the line carries 0000000012345
    // "1234,5" was stored as "0000000012345", so it reads back as 12345 / 100 = 123.45, not
    // 1234.5.
    EXPECT_DOUBLE_EQ(campo.GetDecimal(), 123.45);
    EXPECT_DOUBLE_EQ(TCampoTXT("VR", "N13,2").GetDecimal(), 0.0);

    TCampoTXT texto("TX", "C10");
    texto.SetConteudo("12,5");
    // A C field is parsed from its text, with the comma as decimal separator. Text that is not a
    // number raises.
    EXPECT_DOUBLE_EQ(texto.GetDecimal(), 12.5);
    texto.SetConteudo("doze");
    EXPECT_EQ(mensagemDe([&] { texto.GetDecimal(); }), "Erro acessando campo (TX) \"C\" como decimal.");
}

TEST(TCampoTXTInteiro, Atribuicao) {
    struct Caso {
        const char* formato;
        long long valor;
        const char* conteudo;  // nullptr: refused with the message
        const char* linhaOuMensagem;
    };
    // SetInteiro writes the integer as it is, never scaled by the decimals. The width check counts
    // the sign: -12345 needs 6 columns in N5.
    const Caso casos[] = {
        {"N5", 42, "42", "00042"},
        {"N5", -4242, "-4242", "-4242"},
        {"N5", 99999, "99999", "99999"},
        {"N13,2", 5, "5", "0000000000005"},  // implied decimals are not applied
        {"C3", 7, "7", "7  "},
        {"I1", 1, "1", "1"},
        {"N5", 123456, nullptr, "Erro atribuindo campo inteiro com tamanho maior que o definido (CAMPO)"},
        {"N5", -12345, nullptr, "Erro atribuindo campo inteiro com tamanho maior que o definido (CAMPO)"},
        {"I1", 2, nullptr, "Erro atribuindo valor diferente de 0 e 1 para campo indicador (CAMPO)"},
        {"I1", -1, nullptr, "Erro atribuindo valor diferente de 0 e 1 para campo indicador (CAMPO)"},
    };
    for (const Caso& c : casos) {
        TCampoTXT campo("CAMPO", c.formato);
        if (c.conteudo) {
            campo.SetInteiro(c.valor);
            EXPECT_EQ(campo.GetConteudo(), c.conteudo) << c.formato << " " << c.valor;
            EXPECT_EQ(campo.GetConteudoFormatado(), c.linhaOuMensagem) << c.formato << " " << c.valor;
        } else {
            EXPECT_EQ(mensagemDe([&] { campo.SetInteiro(c.valor); }), c.linhaOuMensagem)
                << c.formato << " " << c.valor;
        }
    }
}

TEST(TCampoTXTInteiro, Leitura) {
    struct Caso {
        const char* formato;
        const char* texto;
        long long valor;
    };
    // GetInteiro reads the line digits as an integer, ignoring the decimals, so N13,2
    // "0000000123450" gives 123450. An I1 holding "S" reads 1, and one holding "N" or blank reads
    // 0.
    const Caso casos[] = {
        {"N5", "00042", 42}, {"N5", "-0042", -42}, {"N13,2", "0000000123450", 123450},
        {"C5", " 17 ", 17},  {"I1", "S", 1},       {"I1", "N", 0},
        {"I1", "", 0},
    };
    for (const Caso& c : casos) {
        TCampoTXT campo("CAMPO", c.formato);
        campo.SetConteudo(c.texto);
        EXPECT_EQ(campo.GetInteiro(), c.valor) << c.formato << " " << c.texto;
    }
    TCampoTXT indicador("CAMPO", "I1");
    indicador.SetInteiro(1);
    EXPECT_EQ(indicador.GetInteiro(), 1) << "an indicator set to 1 reads back as 1";

    TCampoTXT texto("NM", "C5");
    // A blank C field raises ENumericoNaoPreenchido, and non-numeric text raises a different
    // message.
    EXPECT_THROW(texto.GetInteiro(), ENumericoNaoPreenchido);
    EXPECT_EQ(mensagemDe([&] { texto.GetInteiro(); }), "Campo numérico (NM) em branco.");
    texto.SetConteudo("abc");
    EXPECT_EQ(mensagemDe([&] { texto.GetInteiro(); }), "Erro acessando campo \"C\" (NM) como inteiro.");
}

TEST(TCampoTXTBooleano, GravadoConformeOTipoELido) {
    struct Caso {
        const char* formato;
        bool valor;
        const char* conteudo;
    };
    // SetBooleano writes by type: "S" for C, "N" for I (and "S" for true), and the digits 1 and 0
    // for N and D. GetBooleano must turn each back into the same bool.
    const Caso casos[] = {
        {"C1", true, "S"}, {"I1", false, "N"}, {"N1", true, "1"}, {"D", false, "0"},
    };
    for (const Caso& c : casos) {
        TCampoTXT campo("CAMPO", c.formato);
        campo.SetBooleano(c.valor);
        EXPECT_EQ(campo.GetConteudo(), c.conteudo) << c.formato;
        EXPECT_EQ(campo.GetBooleano(), c.valor) << c.formato;
    }
    TCampoTXT campo("CAMPO", "C1");
    campo.SetConteudo("X");
    // A C field holding anything other than the forms written above is refused when read as a
    // boolean.
    EXPECT_EQ(mensagemDe([&] { campo.GetBooleano(); }), "Erro acessando campo tipo C como booleano - conteúdo = X");
}

TEST(TCampoTXTIndicador, TresValores) {
    struct Caso {
        int valor;
        const char* conteudo;
        TresValores lido;
    };
    // Only 0 and 1 map to "N" and "S". Any other value, 255 or 7, writes a blank and reads back as
    // kNaoRespondido.
    const Caso casos[] = {{0, "N", kNao}, {1, "S", kSim}, {255, " ", kNaoRespondido}, {7, " ", kNaoRespondido}};
    for (const Caso& c : casos) {
        TCampoTXT campo("IN_CONJUGE", "I1");
        campo.SetIndicador(c.valor);
        EXPECT_EQ(campo.GetConteudo(), c.conteudo) << c.valor;
        EXPECT_EQ(campo.GetIndicador(), c.lido) << c.valor;
    }
}

TEST(TCampoTXTData, GravadaComoDiaMesAnoOuEmBranco) {
    struct Caso {
        Data data;
        const char* conteudo;
        const char* linhaNumerica;
    };
    // Dates are written as DDMMYYYY. An empty date, or one after the base year, writes blanks in a
    // C field and zeros in an N field.
    const Caso casos[] = {
        {Data(15, 3, 1980), "15031980", "15031980"},
        {Data(1, 1, 2003), "01012003", "01012003"},
        {Data::vazia(), "        ", "00000000"},
        {Data(1, 1, 2004), "        ", "00000000"},  // after the base year: not accepted as a date
    };
    for (const Caso& c : casos) {
        TCampoTXT texto("DT", "C8");
        texto.SetData(c.data);
        EXPECT_EQ(texto.GetConteudo(), c.conteudo) << c.data.texto();
        TCampoTXT numero("DT", "N8");
        numero.SetData(c.data);
        EXPECT_EQ(numero.GetConteudoFormatado(), c.linhaNumerica) << c.data.texto();
    }
}

TEST(TCampoTXTData, LidaOuVazia) {
    struct Caso {
        const char* texto;
        Data data;
    };
    // Any text that is not a real DDMMYYYY date reads as Data::vazia(): a non-existent 31/02,
    // letters, empty, or seven digits.
    const Caso casos[] = {
        {"15031980", Data(15, 3, 1980)}, {"31021980", Data::vazia()}, {"abcdefgh", Data::vazia()},
        {"", Data::vazia()},             {"1503198", Data::vazia()},
    };
    for (const Caso& c : casos) {
        TCampoTXT campo("DT", "C8");
        campo.SetConteudo(c.texto);
        EXPECT_EQ(campo.GetData(), c.data) << c.texto;
    }
}

TEST(TCampoTXTPreenchido, ChaveBrancoEZeroNaoContam) {
    struct Caso {
        const char* formato;
        bool chave;
        const char* texto;
        bool preenchido;
    };
    // Preenchido is never true for a key field, even with content. Blanks, all zeros and a zero
    // amount do not count. Any non-zero value does, and so does an indicator answered "N".
    const Caso casos[] = {
        {"N10", true, "123", false},     {"C2", true, "16", false},     {"C5", false, "", false},
        {"C5", false, "x", true},        {"N4", false, "0000", false},  {"N13,2", false, "0,00", false},
        {"N5", false, "-0001", true},    {"N13,2", false, "0,01", true}, {"I1", false, "", false},
        {"I1", false, "N", true},
    };
    for (const Caso& c : casos) {
        TCampoTXT campo("CAMPO", c.formato, c.chave);
        campo.SetConteudo(c.texto);
        EXPECT_EQ(campo.Preenchido(), c.preenchido) << c.formato << " [" << c.texto << "]";
    }
}

}  // namespace
}  // namespace orva
