#include "platform/Veldra32.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// The CRC-32 of zlib (bit-reflected polynomial 0xEDB88320) of short texts, eight
// bytes at a time through eight tables ("slicing by 8"): a declaration file's
// lines end in a few bytes past their last whole block and in a ten-digit control
// number, each too short for the library's own fast path. The tables are made
// when the program is compiled.
struct TabelasCRC32 {
    std::uint32_t t[8][256];
};

constexpr TabelasCRC32 fazerTabelasCRC32() {
    TabelasCRC32 tabelas{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        tabelas.t[0][byte] = crc;
    }
    for (int k = 1; k < 8; ++k)
        for (int byte = 0; byte < 256; ++byte)
            tabelas.t[k][byte] = (tabelas.t[k - 1][byte] >> 8) ^ tabelas.t[0][tabelas.t[k - 1][byte] & 0xFFu];
    return tabelas;
}

constexpr TabelasCRC32 kTabelasCRC32 = fazerTabelasCRC32();
// Below this a text takes the tables, not the library.
constexpr std::size_t kMaiorCurto = 64;

// The value passed and returned is zlib's (the register inverted).
std::uint32_t crcCurto(const unsigned char* p, std::size_t tamanho, std::uint32_t valor) {
    const auto& t = kTabelasCRC32.t;
    std::uint32_t crc = ~valor;
    for (; tamanho >= 8; p += 8, tamanho -= 8) {
        // Little-endian order of the bytes, as the register takes them.
        const std::uint32_t baixo = crc ^ (std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                           std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
        crc = t[7][baixo & 0xFFu] ^ t[6][(baixo >> 8) & 0xFFu] ^ t[5][(baixo >> 16) & 0xFFu] ^ t[4][baixo >> 24] ^
              t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; tamanho > 0; ++p, --tamanho) crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFFu];
    return ~crc;
}

#if defined(__x86_64__)
// The CRC-32 of zlib (bit-reflected polynomial 0xEDB88320) over whole blocks of
// 16 bytes by folding with carry-less multiplication: four lanes of 128 bits
// fold 64 bytes at a time, then into one lane, then 128 bits reduce to 64 and
// Barrett reduction gives 32 (Gopal et al., "Fast CRC Computation for Generic
// Polynomials Using PCLMULQDQ Instruction", Intel, 2009; the constants are
// those of the paper for this polynomial, in the reflected domain). The value
// passed and returned is the register itself, not inverted as zlib's is.
constexpr std::size_t kMenorDobra = 64;

bool temMultiplicacaoSemTransporte() {
    static const bool tem = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return tem;
}

#define ORVA_DOBRA __attribute__((target("pclmul,sse4.1")))

ORVA_DOBRA inline __m128i ler(const unsigned char* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); }

// One lane folded over the next 128 bits.
ORVA_DOBRA inline __m128i dobrar(__m128i x, __m128i k, __m128i proximo) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)),
                         proximo);
}

ORVA_DOBRA std::uint32_t dobrarCRC32(const unsigned char* p, std::size_t tamanho, std::uint32_t crc) {
    alignas(16) static constexpr std::uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static constexpr std::uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static constexpr std::uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
    alignas(16) static constexpr std::uint64_t poly[] = {0x01db710641, 0x01f7011641};

    __m128i x1 = _mm_xor_si128(ler(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = ler(p + 16);
    __m128i x3 = ler(p + 32);
    __m128i x4 = ler(p + 48);
    p += 64;
    tamanho -= 64;
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    for (; tamanho >= 64; p += 64, tamanho -= 64) {
        x1 = dobrar(x1, k, ler(p));
        x2 = dobrar(x2, k, ler(p + 16));
        x3 = dobrar(x3, k, ler(p + 32));
        x4 = dobrar(x4, k, ler(p + 48));
    }
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    x1 = dobrar(x1, k, x2);
    x1 = dobrar(x1, k, x3);
    x1 = dobrar(x1, k, x4);
    for (; tamanho >= 16; p += 16, tamanho -= 16) x1 = dobrar(x1, k, ler(p));

    // 128 bits to 64.
    const __m128i mascara = _mm_setr_epi32(~0, 0, ~0, 0);
    x2 = _mm_clmulepi64_si128(x1, k, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mascara), k, 0x00), x2);

    // Barrett reduction to 32 bits.
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x1, mascara), k, 0x10);
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x2, mascara), k, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

#undef ORVA_DOBRA
#endif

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
#if defined(__x86_64__)
    // The long part of the text, whole blocks of 16 bytes, folded with the
    // processor's carry-less multiplication; the tables take the rest.
    if (texto.size() >= kMenorDobra && temMultiplicacaoSemTransporte()) {
        const std::size_t blocos = texto.size() & ~std::size_t{15};
        crc = ~dobrarCRC32(reinterpret_cast<const unsigned char*>(texto.data()), blocos,
                           ~static_cast<std::uint32_t>(crc));
        texto.remove_prefix(blocos);
    }
#endif
    if (texto.size() < kMaiorCurto)
        return crcCurto(reinterpret_cast<const unsigned char*>(texto.data()), texto.size(),
                        static_cast<std::uint32_t>(crc));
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
