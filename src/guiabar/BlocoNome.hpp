#pragma once
// Field 01 of the slip: the name on the first line and, on the second, the rest of a
// long name followed by the telephone. Counts are of characters of code page 1252.
#include <string>
#include <string_view>

namespace orva {

struct BlocoNome {
    std::string linha1;
    std::string resto;     // start of line 2; empty when the name fits on line 1
    std::string telefone;  // after the rest, one blank's width apart; alone when the rest is empty

    static BlocoNome de(std::string_view nome, std::string_view telefone);
};

}  // namespace orva
