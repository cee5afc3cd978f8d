#pragma once
// Code page 1252 at the boundary of the files that are defined in it (tables,
// declaration files, imports). In memory every text is UTF-8.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace orva {

class Cp1252 {
public:
    // Bytes in code page 1252 to UTF-8. The five unassigned bytes map to U+FFFD.
    static std::string paraUtf8(std::string_view bytes);
    // UTF-8 to code page 1252; a character with no 1252 byte becomes "?".
    // Malformed UTF-8 bytes are taken as 1252 bytes themselves.
    static std::string deUtf8(std::string_view utf8);
    // The 1252 code (0..255) of one Unicode code point, or -1 when it has none.
    static int codigo(char32_t c);
    // The Unicode code point of one 1252 byte.
    static char32_t unicode(std::uint8_t b);
    // The code points of a UTF-8 text; a malformed byte counts as the 1252
    // character of that byte, so that rules stated per character still apply.
    static std::u32string pontosDeCodigo(std::string_view utf8);
    // Appends one code point to a UTF-8 text.
    static void acrescentarUtf8(std::string& destino, char32_t c);
    // Whether every byte is plain ASCII, which is the same text in both encodings
    // (a line of a file then needs no conversion at all). Inline, eight bytes at a
    // time and without early exit: every field of every record written or read,
    // and every line saved, asks it.
    static bool ehAscii(std::string_view texto) {
        const char* p = texto.data();
        std::size_t n = texto.size();
        std::uint64_t todos = 0;
        for (; n >= sizeof todos; p += sizeof todos, n -= sizeof todos) {
            std::uint64_t palavra;
            std::memcpy(&palavra, p, sizeof palavra);
            todos |= palavra;
        }
        for (; n > 0; ++p, --n) todos |= static_cast<unsigned char>(*p);
        return (todos & 0x8080808080808080ULL) == 0;
    }
};

}  // namespace orva
