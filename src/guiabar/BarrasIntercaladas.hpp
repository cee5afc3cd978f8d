#pragma once
// The Interleaved 2 of 5 drawing of the bar-code number: each pair of digits is one run
// of five bar-and-space cells, the first digit giving the bars and the second the spaces.
// Widths are in tenths of a millimetre: narrow 0.25 mm, wide 0.75 mm.
#include <string_view>
#include <vector>

namespace orva {

struct Barra {
    double x;        // left edge, 0.1 mm
    double largura;  // 0.1 mm
};

class BarrasIntercaladas {
  public:
    static constexpr double kEstreito = 2.5;
    static constexpr double kLargo = 7.5;
    // Narrow bar, narrow space, narrow bar, narrow space.
    static constexpr double kLarguraInicio = 10.0;
    // Wide bar, narrow space, narrow bar, stretched to a whole 1.3 mm as the slip prints it.
    static constexpr double kLarguraFim = 13.0;
    static constexpr double kLarguraPar = 45.0;

    // The black bars of the number (an even count of digits) from x0 on.
    static std::vector<Barra> barras(std::string_view numero, double x0);
    // Width of the whole code for a number of so many digits.
    static double larguraTotal(std::size_t digitos);
    // Five elements of one digit, true = wide.
    static bool largo(char digito, int elemento);
};

}  // namespace orva
