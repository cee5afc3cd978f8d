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
    const auto quebra = [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7F; };
    // Nearly every text is plain ASCII without a character that breaks the line:
    // the field takes as much of it as fits.
    if (ascii && std::none_of(valor.begin(), valor.end(), quebra)) {
        const std::size_t inicio = std::min(valor.find_first_not_of(' '), valor.size());
        campo.SetConteudo(valor.substr(inicio, static_cast<std::size_t>(campo.largura())));
        return;
    }
    std::string bytes = ascii ? std::string(valor) : Cp1252::deUtf8(valor);
    std::replace_if(bytes.begin(), bytes.end(), quebra, ' ');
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
