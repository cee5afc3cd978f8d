#pragma once
// The 44-digit number of a collection slip of a government body (product 8, segment 5,
// value type 6: actual value in reais, check digits by modulus 10) and its typed line.
#include <string>
#include <string_view>

#include "guiabar/DadosDarf.hpp"

namespace orva {

class CodigoBarras {
  public:
    static constexpr std::size_t kDigitos = 44;
    static constexpr std::size_t kTamanhoLinha = 64;

    // The number of a slip whose data allow a bar code (DecisaoCodigoBarras).
    static std::string numero(const DadosDarf& dados);
    // The number without its general check digit: positions 1-3 and 5-44.
    static std::string semDigitoGeral(const DadosDarf& dados);
    // Four groups of 11 digits, each followed by "-" and its own check digit, four blanks
    // between groups: the line a clerk types when the bars can't be read.
    static std::string linhaDigitavel(std::string_view numero);
};

}  // namespace orva
