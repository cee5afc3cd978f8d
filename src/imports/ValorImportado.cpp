/*
 * Turns the companion programs' text fields into numbers: amounts through TClasseStr with a point
 * as the decimal mark, and whole numbers strictly.
 */
#include "imports/ValorImportado.hpp"

#include <charconv>
#include <string>

#include "core/TClasseStr.hpp"
#include "files/TCampoTXT.hpp"

namespace orva {

double ValorImportado::valor(const TCampoTXT& campo) { return TClasseStr::lerNumero(campo.GetConteudo(), '.'); }

std::optional<int> ValorImportado::inteiro(const TCampoTXT& campo) {
    const std::string texto = TClasseStr::trim(campo.GetConteudo());
    int numero = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
    // An empty text, trailing junk ("12a") or a number out of int range all give nothing; " 12 "
    // gives 12 and "-3" gives -3.
    if (texto.empty() || erro != std::errc{} || fim != texto.data() + texto.size()) return std::nullopt;
    return numero;
}

}  // namespace orva
