#pragma once
// The digit helpers that the slip's data check, the bar-code decision and the
// composition of the bar-code number share.
#include <string>
#include <string_view>

namespace orva {

class Digitos {
  public:
    // How many decimal digits the text has, or 0 when it holds anything but digits
    // and the marks "%", ",", "-", ".", "/" (a blank or a currency sign spoils it).
    static int contagem(std::string_view texto);
    // The text's digits in order, everything else dropped.
    static std::string digitos(std::string_view texto);
    // How many of the text's digits are not 0.
    static int naoZeros(std::string_view texto);
    // The year of a date written day, month, year: the number formed by its digits from
    // the fifth on; 0 when there are none.
    static long ano(std::string_view data);
    // The digits at the right end of a field of the given size, zeros in front.
    static std::string alinhadoDireita(std::string_view texto, std::size_t tamanho);
    // Modulus-10 check digit: weights 2, 1, 2, ... from the left, the digits of each
    // product added, then 10 minus the sum modulo 10 (0 for a multiple of 10).
    static int modulo10(std::string_view numero);
};

}  // namespace orva
