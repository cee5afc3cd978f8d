#include "platform/Veldra32.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <fmt/format.h>

#include "core/TIni.hpp"

namespace orva {

namespace {

// The receipt signature is a keyed digest: HMAC-SHA-256 (RFC 2104, FIPS 180-4)
// under the configured key, over the identifier, the control number and the
// moment of reception written as
//   identifier "|" control "|" ddmmyyyyhhmmss
// The first eight bytes of the digest, read big-endian, taken modulo 10^10 and
// written as 10 digits with leading zeros, are the signature. The same rule
// serves whoever issues receipts (the reception) and whoever checks them.

constexpr char kSecaoConfiguracao[] = "VELDRA32";
constexpr char kChaveConfiguracao[] = "ChaveAssinatura";
constexpr char kChavePadrao[] = "ORVA2004-RECEPCAO";

using Digest = std::array<std::uint8_t, 32>;

class Sha256 {
public:
    void acrescentar(std::string_view dados) {
        for (const char c : dados) {
            bloco_[usados_++] = static_cast<std::uint8_t>(c);
            if (usados_ == bloco_.size()) {
                comprimir();
                usados_ = 0;
            }
        }
        totalBits_ += static_cast<std::uint64_t>(dados.size()) * 8;
    }

    Digest concluir() {
        const std::uint64_t bits = totalBits_;
        acrescentar(std::string_view("\x80", 1));
        while (usados_ != 56) acrescentar(std::string_view("\0", 1));
        for (int i = 7; i >= 0; --i) {
            const char byte = static_cast<char>((bits >> (i * 8)) & 0xFF);
            acrescentar(std::string_view(&byte, 1));
        }
        Digest d{};
        for (std::size_t i = 0; i < 8; ++i)
            for (std::size_t j = 0; j < 4; ++j) d[i * 4 + j] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * j));
        return d;
    }

private:
    static std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

    void comprimir() {
        static constexpr std::uint32_t k[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        std::uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = (std::uint32_t{bloco_[i * 4]} << 24) | (std::uint32_t{bloco_[i * 4 + 1]} << 16) |
                   (std::uint32_t{bloco_[i * 4 + 2]} << 8) | std::uint32_t{bloco_[i * 4 + 3]};
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        h_[0] += a;
        h_[1] += b;
        h_[2] += c;
        h_[3] += d;
        h_[4] += e;
        h_[5] += f;
        h_[6] += g;
        h_[7] += h;
    }

    std::array<std::uint32_t, 8> h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> bloco_{};
    std::size_t usados_ = 0;
    std::uint64_t totalBits_ = 0;
};

std::string_view comoTexto(const Digest& d) {
    return std::string_view(reinterpret_cast<const char*>(d.data()), d.size());
}

Digest hmacSha256(std::string_view chave, std::string_view mensagem) {
    std::array<std::uint8_t, 64> bloco{};
    if (chave.size() > bloco.size()) {
        Sha256 resumo;
        resumo.acrescentar(chave);
        const Digest d = resumo.concluir();
        std::copy(d.begin(), d.end(), bloco.begin());
    } else {
        std::transform(chave.begin(), chave.end(), bloco.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
    }
    std::string interno(64, '\0');
    std::string externo(64, '\0');
    for (std::size_t i = 0; i < bloco.size(); ++i) {
        interno[i] = static_cast<char>(bloco[i] ^ 0x36);
        externo[i] = static_cast<char>(bloco[i] ^ 0x5c);
    }
    Sha256 primeiro;
    primeiro.acrescentar(interno);
    primeiro.acrescentar(mensagem);
    const Digest meio = primeiro.concluir();
    Sha256 segundo;
    segundo.acrescentar(externo);
    segundo.acrescentar(comoTexto(meio));
    return segundo.concluir();
}

}  // namespace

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
    const Digest d = hmacSha256(chaveAssinatura(), mensagem);
    std::uint64_t inicio = 0;
    for (std::size_t i = 0; i < 8; ++i) inicio = (inicio << 8) | d[i];
    return fmt::format("{:010}", inicio % 10'000'000'000ULL);
}

bool Veldra32::VA5(std::string_view assinatura, std::string_view identificador, std::string_view controle, int dia,
                   int mes, int ano, int hora, int minuto, int segundo) {
    return assinatura == assinaturaVA5(identificador, controle, dia, mes, ano, hora, minuto, segundo);
}

}  // namespace orva
