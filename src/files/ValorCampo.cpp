#include "files/ValorCampo.hpp"

#include <algorithm>

#include "core/Cp1252.hpp"
#include "core/TClasseStr.hpp"

namespace orva {

namespace {
bool ehDigito(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void ValorCampo::texto(TCampoTXT& campo, std::string_view valor) {
    // Plain ASCII is already the file's bytes.
    const bool ascii = Cp1252::ehAscii(valor);
    std::string bytes = ascii ? std::string(valor) : Cp1252::deUtf8(valor);
    std::replace_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7F; },
                    ' ');
    // Leading blanks go first, so that the cut keeps as much of the text as the field can hold.
    bytes = TClasseStr::trim(bytes);
    if (bytes.size() > static_cast<std::size_t>(campo.largura())) bytes.resize(static_cast<std::size_t>(campo.largura()));
    campo.SetConteudo(ascii ? bytes : Cp1252::paraUtf8(bytes));
}

void ValorCampo::codigo(TCampoTXT& campo, std::string_view valor) {
    const std::string digitos = TClasseStr::trim(valor);
    if (digitos.empty() || !std::all_of(digitos.begin(), digitos.end(), ehDigito)) {
        campo.SetInteiro(0);
        return;
    }
    campo.SetConteudo(digitos);
}

std::string ValorCampo::lerCodigo(const TCampoTXT& campo) {
    const std::string digitos = TClasseStr::trim(campo.GetConteudo());
    return std::all_of(digitos.begin(), digitos.end(), [](char c) { return c == '0'; }) ? std::string() : digitos;
}

}  // namespace orva
