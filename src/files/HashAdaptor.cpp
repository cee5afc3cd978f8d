#include "files/HashAdaptor.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/Cp1252.hpp"
#include "platform/Veldra32.hpp"

namespace orva {

std::string HashAdaptor::controle(std::string_view texto) { return formatar(encadear(0, texto)); }

std::uint32_t HashAdaptor::encadear(std::uint32_t valorCorrente, std::string_view texto) {
    // Plain ASCII is already the file's bytes.
    if (Cp1252::ehAscii(texto)) return encadearAscii(valorCorrente, texto);
    return Veldra32::CRC32(Cp1252::deUtf8(texto), valorCorrente);
}

std::uint32_t HashAdaptor::encadearAscii(std::uint32_t valorCorrente, std::string_view texto) {
    return Veldra32::CRC32(texto, valorCorrente);
}

std::uint32_t HashAdaptor::concatenar(std::uint32_t valorA, std::uint32_t valorB, std::size_t tamanhoB) {
    // The lines of a file come in a few lengths, one for each record type.
    thread_local std::unordered_map<std::size_t, std::uint32_t> passos;
    auto passo = passos.find(tamanhoB);
    if (passo == passos.end()) passo = passos.emplace(tamanhoB, Veldra32::passoCRC32(tamanhoB)).first;
    return Veldra32::concatenarCRC32(valorA, valorB, passo->second);
}

std::string HashAdaptor::formatar(std::uint32_t valor) {
    // Every line of a file has its control number written: ten digits, without a format string.
    std::string texto(10, '0');
    for (auto i = texto.size(); i-- > 0 && valor != 0; valor /= 10)
        texto[i] = static_cast<char>('0' + valor % 10);
    return texto;
}

bool HashAdaptor::assinaturaConfere(std::string_view assinatura, std::string_view identificador,
                                    std::string_view controle, int dia, int mes, int ano, int hora, int minuto,
                                    int segundo) {
    return Veldra32::VA5(Cp1252::deUtf8(assinatura), Cp1252::deUtf8(identificador), Cp1252::deUtf8(controle), dia,
                         mes, ano, hora, minuto, segundo);
}

}  // namespace orva
