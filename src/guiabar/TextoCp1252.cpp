/*
 * Converts code page 1252 bytes to UTF-8 byte by byte: each byte becomes one code point, which is
 * then written as one to three UTF-8 bytes.
 */
#include "guiabar/TextoCp1252.hpp"

#include <array>
#include <cstdint>

namespace orva {

namespace {

// Bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kFaixa80{0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                            0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Handles code points up to 0xFFFF only; for example, 0xE9 gives 0xC3 then 0xA9.
void acrescentar(std::string& saida, char32_t c) {
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string TextoCp1252::paraUtf8(std::string_view bytes) {
    std::string saida;
    saida.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<std::uint8_t>(b);
        // Bytes 0x80 to 0x9F index the table from 0; any other byte stands for the code point of
        // the same value, as in Latin-1.
        acrescentar(saida, u >= 0x80 && u < 0xA0 ? kFaixa80[u - 0x80] : char32_t{u});
    }
    return saida;
}

}  // namespace orva
