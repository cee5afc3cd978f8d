#pragma once
// The one door to the checksum library: control numbers of the declaration file
// and the check of the delivery receipt's signature. Texts are UTF-8 in memory
// and are checked as the file holds them, in code page 1252.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

class HashAdaptor {
public:
    // The control of one text: its checksum from a running value of 0, as 10 digits.
    static std::string controle(std::string_view texto);
    // The checksum continued over one more text: 0 starts, and the previous result
    // chains, so that the last result covers every text passed.
    static std::uint32_t encadear(std::uint32_t valorCorrente, std::string_view texto);
    // The same over a text known to be plain ASCII, which is its own file bytes.
    static std::uint32_t encadearAscii(std::uint32_t valorCorrente, std::string_view texto);
    // The checksum of a text followed by another, from the checksum of each and
    // the length of the second in the file's bytes, without going over the bytes
    // again: concatenar(encadear(0, a), encadear(0, b), b's length) == encadear(encadear(0, a), b).
    static std::uint32_t concatenar(std::uint32_t valorA, std::uint32_t valorB, std::size_t tamanhoB);
    // 10 digits with leading zeros ("0000000000" pattern).
    static std::string formatar(std::uint32_t valor);
    // Whether the receipt's signature belongs to the identifier ("000" and the
    // CPF), the declaration's control number and the moment of its reception.
    static bool assinaturaConfere(std::string_view assinatura, std::string_view identificador,
                                  std::string_view controle, int dia, int mes, int ano, int hora, int minuto,
                                  int segundo);
};

}  // namespace orva
