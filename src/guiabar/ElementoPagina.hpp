#pragma once
// What a slip page is made of, placed in tenths of a millimetre: x from the left edge of
// the printable area, y downward from its top. Texts are UTF-8 and are placed by the top
// of their character cell; the drawing measures them for centring and right alignment.
#include <string>
#include <variant>

namespace orva {

enum class Alinhamento {
    Esquerda,  // from x, moved right by the width of `antes` in the same font
    Centro,    // centred between x and limite
    Direita    // ending at x
};

struct TextoPagina {
    std::string texto{};
    int x = 0;
    int y = 0;
    int altura = 0;  // character height
    bool negrito = false;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    int limite = 0;
    std::string antes{};
    bool fundoOpaco = false;  // blanks out what lies under it (the cut line's caption)
};

struct LinhaPagina {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int espessura = 2;
    bool pontilhada = false;
};

struct RetanguloPagina {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int espessura = 2;
};

struct EmblemaPagina {
    int x = 0;
    int y = 0;
    int largura = 0;
    int altura = 0;
};

struct BarraPagina {
    double x = 0;
    int y = 0;
    double largura = 0;
    int altura = 0;
};

using ElementoPagina = std::variant<TextoPagina, LinhaPagina, RetanguloPagina, EmblemaPagina, BarraPagina>;

}  // namespace orva
