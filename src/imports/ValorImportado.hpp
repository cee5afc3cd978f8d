#pragma once
// How the companion programs' text fields read: amounts written with a point as
// decimal mark, months and codes as digits.
#include <optional>
#include <string_view>

namespace orva {

class TCampoTXT;

class ValorImportado {
public:
    // Only the digits, the minus sign and the point count, the point being the
    // decimal mark; a text that does not read so is zero ("1234,56" reads 123456).
    static double valor(const TCampoTXT& campo);
    // A whole number written in digits (blanks around it allowed), or nothing.
    static std::optional<int> inteiro(const TCampoTXT& campo);
};

}  // namespace orva
