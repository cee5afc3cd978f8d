#include "demonstratives/BemImovelGanhoCapital.hpp"

#include <algorithm>
#include <cctype>

namespace orva {

bool BemImovelGanhoCapital::operacaoDePermuta() const {
    // The word is plain ASCII, so upper-casing the ASCII letters is enough: the
    // bytes of accented letters never match it.
    std::string maiusculas = descricaoOperacao();
    std::transform(maiusculas.begin(), maiusculas.end(), maiusculas.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return maiusculas.find("PERMUTA") != std::string::npos;
}

}  // namespace orva
