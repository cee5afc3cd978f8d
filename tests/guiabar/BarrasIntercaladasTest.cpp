#include "guiabar/BarrasIntercaladas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orva {
namespace {

const std::string kNumero = "85640000012345600644121012345678909002113365";

bool largo(double largura) {
    return std::abs(largura - BarrasIntercaladas::kLargo) < 1e-9;
}

TEST(GuiaBarrasIntercaladas, CodigoTem101Virgula3Milimetros) {
    EXPECT_DOUBLE_EQ(BarrasIntercaladas::larguraTotal(44), 1013.0);  // tenths of a millimetre
    const auto barras = BarrasIntercaladas::barras(kNumero, 110);
    // Start (2 bars), five bars per pair of digits, stop (2 bars).
    ASSERT_EQ(barras.size(), 2u + 22 * 5 + 2);
    EXPECT_DOUBLE_EQ(barras.front().x, 110);
    // The stop pattern's last bar closes the code at 110 + 101.3 mm.
    EXPECT_DOUBLE_EQ(barras.back().x + barras.back().largura, 110 + 1013.0);
}

TEST(GuiaBarrasIntercaladas, ModulosDeUmQuartoETresQuartosDeMilimetro) {
    EXPECT_DOUBLE_EQ(BarrasIntercaladas::kEstreito, 2.5);
    EXPECT_DOUBLE_EQ(BarrasIntercaladas::kLargo, 3 * BarrasIntercaladas::kEstreito);
    // Every pair of digits takes two wide and three narrow bars and as many spaces.
    EXPECT_DOUBLE_EQ(BarrasIntercaladas::kLarguraPar,
                     2 * (2 * BarrasIntercaladas::kLargo + 3 * BarrasIntercaladas::kEstreito));
}

// Reads the bars back: the first digit of a pair from the bar widths, the second from the
// spaces between them. A reader would do the same.
TEST(GuiaBarrasIntercaladas, BarrasSeLeemDeVoltaNoNumero) {
    const auto barras = BarrasIntercaladas::barras(kNumero, 110);
    const auto digitoDe = [](const std::string& padrao) {
        for (char d = '0'; d <= '9'; ++d) {
            std::string p;
            for (int e = 0; e < 5; ++e) p += BarrasIntercaladas::largo(d, e) ? '1' : '0';
            if (p == padrao) return d;
        }
        return '?';
    };
    std::string lido;
    for (std::size_t par = 0; par < 22; ++par) {
        std::string padraoBarras;
        std::string padraoEspacos;
        for (std::size_t e = 0; e < 5; ++e) {
            const Barra& b = barras[2 + par * 5 + e];
            const Barra& seguinte = barras[2 + par * 5 + e + 1];
            padraoBarras += largo(b.largura) ? '1' : '0';
            padraoEspacos += largo(seguinte.x - b.x - b.largura) ? '1' : '0';
        }
        lido += digitoDe(padraoBarras);
        lido += digitoDe(padraoEspacos);
    }
    EXPECT_EQ(lido, kNumero);
}

// The first pair, "85": the bars of 8 are wide, narrow, narrow, wide, narrow and the
// spaces of 5 wide, narrow, wide, narrow, narrow.
TEST(GuiaBarrasIntercaladas, PrimeiroParDoExemplo) {
    const auto barras = BarrasIntercaladas::barras(kNumero, 0);
    const double n = BarrasIntercaladas::kEstreito;
    const double w = BarrasIntercaladas::kLargo;
    const double esperadoX[] = {10, 10 + w + w, 10 + w + w + n + n, 10 + w + w + n + n + n + w,
                                10 + w + w + n + n + n + w + w + n};
    const double esperadaLargura[] = {w, n, n, w, n};
    for (std::size_t e = 0; e < 5; ++e) {
        EXPECT_DOUBLE_EQ(barras[2 + e].x, esperadoX[e]) << e;
        EXPECT_DOUBLE_EQ(barras[2 + e].largura, esperadaLargura[e]) << e;
    }
}

}  // namespace
}  // namespace orva
