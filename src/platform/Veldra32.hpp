#pragma once
// Our own checksum library, linked into the program: the checksum that chains the
// control numbers of the declaration file, and the signature check of the
// delivery receipt. Texts here are bytes exactly as they stand in the file (code
// page 1252); converting from the UTF-8 held in memory is the caller's business.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

class Veldra32 {
public:
    // The CRC-32 of the text continued from the running value: 0 starts a new
    // checksum, and passing the previous result chains texts, so that
    // CRC32(b, CRC32(a, 0)) == CRC32(a + b, 0).
    static std::uint32_t CRC32(std::string_view texto, std::uint32_t valorCorrente);
    // Chaining without the bytes: the CRC-32 of a + b from CRC32(a, 0), CRC32(b, 0)
    // and the step that b's length gives (passoCRC32), so that
    // concatenarCRC32(CRC32(a, 0), CRC32(b, 0), passoCRC32(b.size())) == CRC32(b, CRC32(a, 0)).
    // A step is worked out once for every text of that length.
    static std::uint32_t passoCRC32(std::size_t tamanho);
    static std::uint32_t concatenarCRC32(std::uint32_t crcA, std::uint32_t crcB, std::uint32_t passo);

    // True when the signature belongs to that identifier ("000" and the CPF), the
    // control number of the declaration and the moment of its reception.
    static bool VA5(std::string_view assinatura, std::string_view identificador, std::string_view controle,
                    int dia, int mes, int ano, int hora, int minuto, int segundo);

    // The 10-digit signature that VA5 accepts, as the reception issues it.
    static std::string assinaturaVA5(std::string_view identificador, std::string_view controle, int dia,
                                     int mes, int ano, int hora, int minuto, int segundo);

    // HMAC-SHA-256 of the message under the key: the 32 bytes of the digest.
    static std::string hmacSha256(std::string_view chave, std::string_view mensagem);

    // The signing key: setting ChaveAssinatura of section [VELDRA32] of the
    // configuration file, with a default for installations that set none.
    static std::string chaveAssinatura();
};

}  // namespace orva
