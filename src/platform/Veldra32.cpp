#include "platform/Veldra32.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <fmt/format.h>

#include "core/Excecoes.hpp"
#include "core/TIni.hpp"

namespace orva {

namespace {

// The receipt signature is a keyed digest: HMAC-SHA-256 (RFC 2104, FIPS 180-4;
// OpenSSL's libcrypto computes it) under the configured key, over the
// identifier, the control number and the moment of reception written as
//   identifier "|" control "|" ddmmyyyyhhmmss
// The first eight bytes of the digest, read big-endian, taken modulo 10^10 and
// written as 10 digits with leading zeros, are the signature. The same rule
// serves whoever issues receipts (the reception) and whoever checks them.

constexpr char kSecaoConfiguracao[] = "VELDRA32";
constexpr char kChaveConfiguracao[] = "ChaveAssinatura";
constexpr char kChavePadrao[] = "ORVA2004-RECEPCAO";

}  // namespace

std::string Veldra32::hmacSha256(std::string_view chave, std::string_view mensagem) {
    // A text of no bytes is valid as key or message; OpenSSL only wants a
    // pointer that is not null for it.
    static const unsigned char kVazio = 0;
    const auto bytes = [](std::string_view texto) {
        return texto.empty() ? &kVazio : reinterpret_cast<const unsigned char*>(texto.data());
    };
    std::string resumo(EVP_MAX_MD_SIZE, '\0');
    unsigned int tamanho = 0;
    if (HMAC(EVP_sha256(), bytes(chave), static_cast<int>(chave.size()), bytes(mensagem), mensagem.size(),
             reinterpret_cast<unsigned char*>(resumo.data()), &tamanho) == nullptr)
        throw EInvalido("Não foi possível calcular a assinatura do recibo de entrega.");
    resumo.resize(tamanho);
    return resumo;
}

std::uint32_t Veldra32::CRC32(std::string_view texto, std::uint32_t valorCorrente) {
    uLong crc = valorCorrente;
    // zlib takes lengths as uInt: feed very long texts in pieces.
    constexpr std::size_t kPedaco = 1u << 30;
    while (!texto.empty()) {
        const std::size_t n = std::min(texto.size(), kPedaco);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(texto.data()), static_cast<uInt>(n));
        texto.remove_prefix(n);
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t Veldra32::passoCRC32(std::size_t tamanho) {
    return static_cast<std::uint32_t>(crc32_combine_gen(static_cast<z_off_t>(tamanho)));
}

std::uint32_t Veldra32::concatenarCRC32(std::uint32_t crcA, std::uint32_t crcB, std::uint32_t passo) {
    return static_cast<std::uint32_t>(crc32_combine_op(crcA, crcB, passo));
}

std::string Veldra32::chaveAssinatura() {
    // A blank setting counts as not set.
    const std::string chave = TIni::instancia().lerTexto(kSecaoConfiguracao, kChaveConfiguracao);
    return chave.empty() ? kChavePadrao : chave;
}

std::string Veldra32::assinaturaVA5(std::string_view identificador, std::string_view controle, int dia, int mes,
                                    int ano, int hora, int minuto, int segundo) {
    const std::string mensagem = fmt::format("{}|{}|{:02}{:02}{:04}{:02}{:02}{:02}", identificador, controle, dia,
                                             mes, ano, hora, minuto, segundo);
    const std::string resumo = hmacSha256(chaveAssinatura(), mensagem);
    std::uint64_t inicio = 0;
    for (std::size_t i = 0; i < 8; ++i) inicio = (inicio << 8) | static_cast<std::uint8_t>(resumo[i]);
    return fmt::format("{:010}", inicio % 10'000'000'000ULL);
}

bool Veldra32::VA5(std::string_view assinatura, std::string_view identificador, std::string_view controle, int dia,
                   int mes, int ano, int hora, int minuto, int segundo) {
    return assinatura == assinaturaVA5(identificador, controle, dia, mes, ano, hora, minuto, segundo);
}

}  // namespace orva
