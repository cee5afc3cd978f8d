/*
 * Renders a field's format code and sums a layout's field widths into its line length.
 */
#include "files/LayoutRegistro.hpp"

#include <fmt/format.h>

namespace orva {

std::string CampoLayout::formato() const {
    // Decimals follow a comma: type 'N', width 13 and 2 decimals give "N13,2". When decimals are
    // zero, only type and width remain, as in "C60".
    if (decimais > 0) return fmt::format("{}{},{}", tipo, largura, decimais);
    return fmt::format("{}{}", tipo, largura);
}

int LayoutRegistro::tamanho() const {
    int soma = 0;
    for (const CampoLayout& c : campos) soma += c.largura;
    return soma;
}

}  // namespace orva
