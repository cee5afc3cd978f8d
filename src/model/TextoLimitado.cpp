#include "model/TextoLimitado.hpp"

namespace orva {

std::string TextoLimitado::cortar(std::string_view texto, std::size_t caracteres) {
    std::size_t fim = 0;
    for (std::size_t contados = 0; fim < texto.size() && contados < caracteres; ++contados) {
        ++fim;
        // the continuation bytes of a UTF-8 sequence belong to the same character
        while (fim < texto.size() && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) ++fim;
    }
    return std::string(texto.substr(0, fim));
}

}  // namespace orva
