/*
 * Converts between Windows-1252 single bytes and Unicode text. unicode and codigo map one byte to
 * a code point and back, through the table for 0x80..0x9F and as Latin-1 elsewhere. decodificar
 * reads one strict UTF-8 sequence and acrescentarUtf8 writes one. paraUtf8, deUtf8 and
 * pontosDeCodigo combine these, passing bytes that are not valid UTF-8 through instead of failing.
 */
#include "core/Cp1252.hpp"

#include <array>
#include <optional>

namespace orva {

namespace {

constexpr char32_t kSubstituto = 0xFFFD;

// 0x80..0x9F are the only bytes whose character differs from Latin-1; five of
// them have no character at all.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC,      kSubstituto, 0x201A, 0x0192, 0x201E, 0x2026,      0x2020, 0x2021,       // 80-87
    0x02C6,      0x2030,      0x0160, 0x2039, 0x0152, kSubstituto, 0x017D, kSubstituto,  // 88-8F
    kSubstituto, 0x2018,      0x2019, 0x201C, 0x201D, 0x2022,      0x2013, 0x2014,       // 90-97
    0x02DC,      0x2122,      0x0161, 0x203A, 0x0153, kSubstituto, 0x017E, 0x0178,       // 98-9F
};

// One well-formed UTF-8 sequence at texto[i]: its code point and length, or
// nothing when the bytes there are not valid UTF-8.
std::optional<std::pair<char32_t, std::size_t>> decodificar(std::string_view texto, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
    const unsigned char b0 = byte(i);
    // Bytes below 0x80 stand for themselves. A continuation byte, or a byte of 0xF8 and above, in
    // first position is rejected below.
    if (b0 < 0x80) return std::pair{static_cast<char32_t>(b0), std::size_t{1}};
    std::size_t tamanho = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    if ((b0 & 0xE0) == 0xC0) {
        tamanho = 2, c = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        tamanho = 3, c = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        tamanho = 4, c = b0 & 0x07, minimo = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + tamanho > texto.size()) return std::nullopt;
    for (std::size_t k = 1; k < tamanho; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms are refused: C0 80 decodes to 0, under the two-byte minimum of 0x80. So are
    // values past 0x10FFFF and surrogates.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return std::pair{c, tamanho};
}

}  // namespace

char32_t Cp1252::unicode(std::uint8_t b) {
    if (b >= 0x80 && b <= 0x9F) return kFaixa80[b - 0x80];
    return b;
}

int Cp1252::codigo(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    // The substitute fills the five empty table slots; without this test the loop would answer
    // 0x81 for it.
    if (c == kSubstituto) return -1;
    for (std::size_t i = 0; i < kFaixa80.size(); ++i) {
        if (kFaixa80[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

void Cp1252::acrescentarUtf8(std::string& destino, char32_t c) {
    if (c < 0x80) {
        destino += static_cast<char>(c);
    } else if (c < 0x800) {
        destino += static_cast<char>(0xC0 | (c >> 6));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        destino += static_cast<char>(0xE0 | (c >> 12));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | (c >> 18));
        destino += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Cp1252::paraUtf8(std::string_view bytes) {
    // Most of every file the program reads is plain ASCII.
    if (ehAscii(bytes)) return std::string(bytes);
    std::string saida;
    saida.reserve(bytes.size());
    // Every byte maps to a code point, so this cannot fail, and each byte becomes one to three
    // UTF-8 bytes.
    for (const char b : bytes) acrescentarUtf8(saida, unicode(static_cast<std::uint8_t>(b)));
    return saida;
}

std::string Cp1252::deUtf8(std::string_view utf8) {
    if (ehAscii(utf8)) return std::string(utf8);
    std::string saida;
    saida.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lido = decodificar(utf8, i);
        // Bytes that are not valid UTF-8 are copied as they are, so stray Windows-1252 bytes pass
        // through as themselves.
        if (!lido) {
            saida += utf8[i++];
            continue;
        }
        const int cod = codigo(lido->first);
        // Code points that Windows-1252 lacks become '?'.
        saida += cod < 0 ? '?' : static_cast<char>(cod);
        i += lido->second;
    }
    return saida;
}

std::u32string Cp1252::pontosDeCodigo(std::string_view utf8) {
    std::u32string saida;
    saida.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lido = decodificar(utf8, i);
        if (!lido) {
            // An invalid byte is read as Windows-1252, so mixed text still yields code points.
            saida += unicode(static_cast<std::uint8_t>(utf8[i++]));
            continue;
        }
        saida += lido->first;
        i += lido->second;
    }
    return saida;
}

}  // namespace orva
