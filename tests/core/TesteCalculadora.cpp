// The desk calculator: keys typed as the keyboard gives them, the text on its
// twelve-digit display, and the lines of its paper tape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Calculadora.hpp"

namespace orva {
namespace {

using Fita = std::vector<std::string>;

// An empty fita and a null ultimaLinha mean that part of the tape is not compared. The three flags
// are always compared, so the defaults state that they are expected off, with indicador 0 meaning
// no operator is shown.
struct CasoTeclas {
    const char* nome;
    CasasDecimais casas;
    std::string teclas;      // '\b' Backspace, '\r' Enter
    const char* visor;
    Fita fita = {};          // the whole tape, when given
    const char* ultimaLinha = nullptr;  // or only its last line
    bool negativo = false;
    bool memoria = false;
    char indicador = 0;
};

// A count of zero or less gives an empty text.
std::string repetir(const std::string& parte, int vezes) {
    std::string texto;
    for (int i = 0; i < vezes; ++i) texto += parte;
    return texto;
}

TEST(Calculadora, SequenciasDeTeclas) {
    const auto duas = CasasDecimais::Duas;
    // Display texts are right-aligned in a fixed field. When the value is negative the '-' stands
    // in the first column, not beside the digits. The "Overflow" and "Underflow" cases repeat the
    // key pair "*=" nine times on their starting number.
    const CasoTeclas casos[] = {
        {"divisão por zero", duas, "1/0=", "      Erro/0", {"           1/", "           0 ", "** Erro **"}},
        {"depois do erro um dígito começa outro número", duas, "1/0=5", "           5"},
        {"zero dividido por zero", duas, "0/0=", "        Erro", {}, "** Erro **"},
        {"o décimo primeiro dígito inteiro é ignorado", duas, "12345678901", "  1.234.567.890"},
        {"com vírgula, até 14 caracteres", duas, "0,1234567890123", "  0,123456789"},
        {"dez inteiros e decimais: só cabem dois", duas, "1234567890,1234", "1.234.567.890,12"},
        {"vírgula repetida é ignorada", duas, "1,,5", "          1,5"},
        {"vírgula sem número começa em zero", duas, ",5", "          0,5"},
        {"digitando, os zeros digitados depois da vírgula ficam", duas, "2,50", "         2,50"},
        {"12,5 e = com quatro casas", CasasDecimais::Quatro, "12,5=", "      12,5000"},
        {"12,5 e = com duas casas", duas, "12,5=", "        12,50"},
        {"livre tira os zeros", CasasDecimais::Livre, "12,5=", "         12,5"},
        {"duas casas cortam, não arredondam", duas, "2/3=", "         0,66"},
        {"livre mostra as casas que cabem", CasasDecimais::Livre, "2/3=", "  0,666666667"},
        {"operações encadeadas", duas, "2+3*4=", "        20,00",
         {"           2+", "           3+", "         5,00=", "         5,00x", "           4 ",
          "        20,00="}},
        {"resultado negativo em vermelho", duas, "5-9=", "-        4,00",
         {"           5-", "           9 ", "-        4,00="}, nullptr, true},
        {"troca de sinal", duas, "12s", "-         12", {"-         12="}, nullptr, true},
        {"resultado grande demais para o visor", duas, "9999999999+1=", "        Erro"},
        {"overflow", duas, "9999999999" + repetir("*=", 9), "    Overflow", {}, "** Erro **"},
        {"underflow", duas, "0,000000000001" + repetir("*=", 9), "   Underflow", {}, "** Erro **"},
        {"CE apaga o último dígito", duas, "123\b", "        12,00"},
        {"CE depois do operador desfaz o operador", duas, "5+\b=", "         5,00", {"           5+"}},
        {"CE depois do resultado é AC", duas, "5+3=\b", "           0", {}, "0C"},
        {"operador mostrado ao lado do visor", duas, "5/", "         5,00", {}, nullptr, false, false, '/'},
        {"M+ acende a memória", duas, "5M+", "           5", {}, nullptr, false, true},
        {"AC com número guarda a memória", duas, "5M+C", "           0", {"0C"}, nullptr, false, true},
        {"AC duas vezes limpa a memória", duas, "5M+CC", "           0", {"0C", "0C"}, nullptr, false, false},
        {"MR igual ao visor limpa a memória", duas, "7M+MR", "           7", {"           7M"}},
        {"MR traz a memória", duas, "7M+C3MR", "         7,00", {"0C", "         7,00M"}, nullptr, false, true},
        {"M- subtrai da memória", duas, "5M-CMR", "-        5,00", {}, "-        5,00M", true, true},
        {"MC apaga a memória", duas, "5M+MC", "           5", {}, nullptr, false, false},
        {"a tecla depois de M é consumida", duas, "M57", "           7"},
        {"letras em minúsculas", duas, "5m+", "           5", {}, nullptr, false, true},
        {"Enter dá o resultado", duas, "6/4\r", "         1,50"},
        {"ponto é vírgula", CasasDecimais::Livre, "1.25=", "         1,25"},
    };
    for (const auto& c : casos) {
        // Each case starts from a new calculator, so no memory, tape or pending operator carries
        // over from the case before.
        Calculadora calc;
        calc.setCasasDecimais(c.casas);
        // Emptying the tape first means the tape compared below holds only lines printed by this
        // case's keys.
        calc.retirarFita();
        // Keys such as "M+" and "MR" are sent one character at a time, in the order they appear.
        for (const char t : c.teclas) calc.tecla(t);
        // The trace is opened after the keys are sent, so it labels every check below with the
        // case's name.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(calc.visor(), c.visor);
        // retirarFita returns the tape and empties it.
        const Fita fita = calc.retirarFita();
        if (!c.fita.empty()) {
            EXPECT_EQ(fita, c.fita);
        }
        if (c.ultimaLinha) {
            ASSERT_FALSE(fita.empty());
            EXPECT_EQ(fita.back(), c.ultimaLinha);
        }
        EXPECT_EQ(calc.negativo(), c.negativo);
        EXPECT_EQ(calc.memoriaVisivel(), c.memoria);
        EXPECT_EQ(calc.indicadorOperacao(), c.indicador);
    }
}

// Changing the number of decimals redraws the number already on the display: 1,5 shows as 1,5,
// then 1,5000, then 1,50.
TEST(Calculadora, EscolhaDasCasasMostraDeNovo) {
    Calculadora calc;
    for (const char t : std::string("1,5")) calc.tecla(t);
    calc.setCasasDecimais(CasasDecimais::Livre);
    EXPECT_EQ(calc.visor(), "          1,5");
    calc.setCasasDecimais(CasasDecimais::Quatro);
    EXPECT_EQ(calc.visor(), "       1,5000");
    calc.setCasasDecimais(CasasDecimais::Duas);
    EXPECT_EQ(calc.visor(), "         1,50");
}

TEST(Calculadora, TeclasSemSentidoNaoMudamNada) {
    Calculadora calc;
    // tecla returns false for a key it does not use. The display then still shows kVisorZero and
    // nothing is printed on the tape.
    EXPECT_FALSE(calc.tecla('Q'));
    EXPECT_FALSE(calc.tecla(' '));
    EXPECT_EQ(calc.visor(), Calculadora::kVisorZero);
    EXPECT_TRUE(calc.retirarFita().empty());
}

// A trailing comma is dropped, and text with a character such as '?' gives an empty result, while
// letters and ':' are kept. With more than 12 digits the leftmost are dropped. The thousands dots
// do not count toward the 12, but a third leading blank before a ten-digit number is removed.
TEST(Calculadora, TextoDoVisor) {
    const struct {
        const char* dado;
        const char* esperado;
    } casos[] = {
        {"12,", "12"},
        {"erro", "erro"},
        {"1?2", ""},
        {"1234567890123", "234567890123"},
        {"  1.234.567.890", "  1.234.567.890"},
        {"   1.234.567.890", "  1.234.567.890"},
        {"      Erro/0", "      Erro/0"},
        {"12:30", "12:30"},
    };
    for (const auto& c : casos) EXPECT_EQ(Calculadora::textoVisor(c.dado, 12), c.esperado) << c.dado;
}

}  // namespace
}  // namespace orva
