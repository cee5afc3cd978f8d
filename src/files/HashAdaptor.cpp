#include "files/HashAdaptor.hpp"

#include <fmt/format.h>

#include "core/Cp1252.hpp"
#include "platform/Veldra32.hpp"

namespace orva {

std::string HashAdaptor::controle(std::string_view texto) { return formatar(encadear(0, texto)); }

std::uint32_t HashAdaptor::encadear(std::uint32_t valorCorrente, std::string_view texto) {
    // Plain ASCII is already the file's bytes.
    if (Cp1252::ehAscii(texto)) return Veldra32::CRC32(texto, valorCorrente);
    return Veldra32::CRC32(Cp1252::deUtf8(texto), valorCorrente);
}

std::string HashAdaptor::formatar(std::uint32_t valor) { return fmt::format("{:010}", valor); }

bool HashAdaptor::assinaturaConfere(std::string_view assinatura, std::string_view identificador,
                                    std::string_view controle, int dia, int mes, int ano, int hora, int minuto,
                                    int segundo) {
    return Veldra32::VA5(Cp1252::deUtf8(assinatura), Cp1252::deUtf8(identificador), Cp1252::deUtf8(controle), dia,
                         mes, ano, hora, minuto, segundo);
}

}  // namespace orva
