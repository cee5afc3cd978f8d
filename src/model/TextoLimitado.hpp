#pragma once
// Free texts of the fichas that the return keeps with a fixed number of
// characters (descriptions of "Outros"): the surplus is cut when the text is set.
#include <cstddef>
#include <string>
#include <string_view>

namespace orva {

class TextoLimitado {
public:
    // The first `caracteres` characters of a UTF-8 text, never splitting one.
    static std::string cortar(std::string_view texto, std::size_t caracteres);
};

}  // namespace orva
