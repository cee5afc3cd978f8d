/*
 * Checks the Veldra32 hashing and signing helpers against fixed references. CRC32 is compared with
 * the standard check value, with its own results when chained over split texts, and with a
 * bit-by-bit reference over many lengths and alignments. hmacSha256 is checked against published
 * test vectors. The VA5 fixture gives each test its own configuration folder, so the signature key
 * can be left at its default or set by writing ORVA2004.INI before signing or checking.
 */
#include "platform/Veldra32.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/TIni.hpp"

namespace orva {
namespace {

constexpr std::uint32_t kCrcDe123456789 = 0xCBF43926;  // the CRC-32 check value

TEST(Veldra32CRC32, ValorDeReferencia) { EXPECT_EQ(Veldra32::CRC32("123456789", 0), kCrcDe123456789); }

TEST(Veldra32CRC32, EncadeadoCobreTodosOsTextos) {
    struct Caso {
        const char* nome;
        std::vector<std::string> partes;
    };
    const Caso casos[] = {
        {"um texto só", {"123456789"}},
        {"texto vazio antes", {"", "123456789"}},
        {"duas partes", {"1234", "56789"}},
        {"caractere a caractere", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    for (const Caso& c : casos) {
        // A running value of 0 starts a fresh CRC; passing each part's result into the next must
        // equal one pass over the whole text, and an empty part must leave the value unchanged.
        std::uint32_t corrente = 0;
        for (const std::string& parte : c.partes) corrente = Veldra32::CRC32(parte, corrente);
        EXPECT_EQ(corrente, kCrcDe123456789) << c.nome;
    }
}

TEST(Veldra32CRC32, DependeDoValorCorrente) {
    EXPECT_NE(Veldra32::CRC32("56789", 0), Veldra32::CRC32("56789", Veldra32::CRC32("1234", 0)));
    // Bytes above 127 and zero bytes are data like any other.
    EXPECT_NE(Veldra32::CRC32(std::string("A\0B", 3), 0), Veldra32::CRC32("AB", 0));
    // The reference casts each char to unsigned char, so a byte such as 0xC7 must not be folded
    // into a nearby ASCII value or sign-extended.
    EXPECT_NE(Veldra32::CRC32("\xC7", 0), Veldra32::CRC32("C", 0));
}

// The CRC-32 bit by bit, as its definition reads: the reference the fast
// paths of short and long texts must match.
std::uint32_t crcBitABit(std::string_view texto, std::uint32_t valorCorrente) {
    // Inverting on entry undoes the inversion made on exit, so feeding a previous result back in
    // continues that CRC where it stopped.
    std::uint32_t crc = ~valorCorrente;
    for (const char c : texto) {
        crc ^= static_cast<unsigned char>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only when a 1 bit is shifted out, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Texts of every length around the blocks the long path takes (16 and 64
// bytes), from every alignment, started from zero and from a running value:
// a declaration file's lines are hashed one after another.
TEST(Veldra32CRC32, TextosLongosComoADefinicao) {
    // The buffer must cover the largest slice: 15 + 300 bytes in the loop and 3 + 4096 for the
    // long text, both under 4096 + 64.
    std::string bytes(4096 + 64, '\0');
    std::uint32_t semente = 12345;
    for (char& c : bytes) {
        // A fixed-seed linear congruential step gives the same bytes on every run, so a failure
        // can be reproduced; the top byte is taken because its low bits repeat with short periods.
        semente = semente * 1103515245u + 12345u;
        c = static_cast<char>(semente >> 24);
    }
    // Starting offsets 1, 7 and 15 put the text's first byte off any 16-byte boundary of the
    // buffer.
    for (const std::size_t inicio : {0, 1, 7, 15}) {
        for (std::size_t tamanho = 0; tamanho <= 300; ++tamanho) {
            const std::string_view texto = std::string_view(bytes).substr(inicio, tamanho);
            // ASSERT_EQ stops at the first mismatch instead of reporting thousands of them across
            // the 301 lengths, 4 offsets and 3 running values.
            for (const std::uint32_t corrente : {0u, 0xCBF43926u, 0xFFFFFFFFu})
                ASSERT_EQ(Veldra32::CRC32(texto, corrente), crcBitABit(texto, corrente))
                    << "início " << inicio << ", " << tamanho << " bytes, valor corrente " << corrente;
        }
    }
    const std::string_view longo = std::string_view(bytes).substr(3, 4096);
    EXPECT_EQ(Veldra32::CRC32(longo, 0), crcBitABit(longo, 0));
    EXPECT_EQ(Veldra32::CRC32(std::string(1000, ' '), 0), crcBitABit(std::string(1000, ' '), 0));
}

// Lowercase, two digits per byte, high nibble first: byte 0xAB becomes "ab".
std::string hexadecimal(std::string_view bytes) {
    static const char kDigitos[] = "0123456789abcdef";
    std::string texto;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        texto += kDigitos[b >> 4];
        texto += kDigitos[b & 0xF];
    }
    return texto;
}

// The test cases of RFC 4231 for HMAC-SHA-256; case 5 checks the first 128 bits only.
TEST(Veldra32HMAC, VetoresDaRFC4231) {
    struct Caso {
        const char* nome;
        std::string chave, mensagem;
        const char* resumo;
    };
    // Case 4's key is the 25 bytes 1 through 25.
    std::string chave4;
    for (char c = 1; c <= 25; ++c) chave4 += c;
    const Caso casos[] = {
        {"1", std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"2", "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"3", std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"4", chave4, std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {"5", std::string(20, '\x0c'), "Test With Truncation", "a3b6167473100ee06e0c796c2955552b"},
        {"6", std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"7", std::string(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to "
         "be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Caso& c : casos) {
        const std::string resumo = hexadecimal(Veldra32::hmacSha256(c.chave, c.mensagem));
        // Even the truncated case 5 must return the full digest: 32 bytes, which is 64 hex digits.
        ASSERT_EQ(resumo.size(), 64u) << "caso " << c.nome;
        // Only as many digits as the expected text holds are compared, which lets case 5 check
        // just its first 32 digits.
        EXPECT_EQ(resumo.substr(0, std::string_view(c.resumo).size()), c.resumo) << "caso " << c.nome;
    }
    // No key and no message at all are data like any other.
    EXPECT_EQ(hexadecimal(Veldra32::hmacSha256("", "")),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

class Veldra32VA5 : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep concurrent runs from sharing a folder, and remove_all
        // drops anything left by an earlier run of the same name.
        pasta_ = std::filesystem::temp_directory_path() /
                 ("orva-va5-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        std::filesystem::remove_all(pasta_);
        std::filesystem::create_directories(pasta_);
        TIni::iniciar(pasta_.string());
    }
    void TearDown() override { std::filesystem::remove_all(pasta_); }

    void configurarChave(const std::string& linha) {
        // The default open mode truncates the file, so each call leaves only this one key line
        // under the section.
        std::ofstream(pasta_ / "ORVA2004.INI") << "[VELDRA32]\r\n" << linha << "\r\n";
    }

    std::filesystem::path pasta_;
};

// Reference values of HMAC-SHA-256 over "00012345678909|0123456789|30042004235958",
// computed apart from the program.
TEST_F(Veldra32VA5, AssinaturaComAChavePadraoEConfigurada) {
    struct Caso {
        std::string configuracao;  // empty: no configuration file
        const char* assinatura;
    };
    const Caso casos[] = {
        {"", "5667814849"},
        {"ChaveAssinatura=", "5667814849"},  // blank: the default key
        {"ChaveAssinatura=outra chave", "4175713143"},
        {"ChaveAssinatura=" + std::string(100, 'k'), "4878460321"},  // longer than the hash block
    };
    for (const Caso& c : casos) {
        // Cases run in order in one folder with no cleanup between them, so the case without a
        // configuration file must stay first.
        if (!c.configuracao.empty()) configurarChave(c.configuracao);
        // The date and time 30/04/2004 23:59:58 are passed as separate day, month, year, hour,
        // minute and second values; the result is a text of ten digits.
        EXPECT_EQ(Veldra32::assinaturaVA5("00012345678909", "0123456789", 30, 4, 2004, 23, 59, 58), c.assinatura)
            << c.configuracao;
    }
}

TEST_F(Veldra32VA5, ConfereSomenteComOsMesmosDados) {
    const std::string assinatura = Veldra32::assinaturaVA5("00012345678909", "0123456789", 30, 4, 2004, 23, 59, 58);
    EXPECT_EQ(assinatura, Veldra32::assinaturaVA5("00012345678909", "0123456789", 30, 4, 2004, 23, 59, 58));
    EXPECT_TRUE(Veldra32::VA5(assinatura, "00012345678909", "0123456789", 30, 4, 2004, 23, 59, 58));

    struct Caso {
        const char* mudanca;
        std::string assinatura, identificador, controle;
        int dia, mes, ano, hora, minuto, segundo;
    };
    // Each case changes exactly one input from the signed data; the first case changes only the
    // last digit of the signature.
    const Caso casos[] = {
        {"assinatura", "5667814848", "00012345678909", "0123456789", 30, 4, 2004, 23, 59, 58},
        {"CPF", assinatura, "00012345678908", "0123456789", 30, 4, 2004, 23, 59, 58},
        {"controle", assinatura, "00012345678909", "0123456780", 30, 4, 2004, 23, 59, 58},
        {"dia", assinatura, "00012345678909", "0123456789", 29, 4, 2004, 23, 59, 58},
        {"mês", assinatura, "00012345678909", "0123456789", 30, 5, 2004, 23, 59, 58},
        {"ano", assinatura, "00012345678909", "0123456789", 30, 4, 2003, 23, 59, 58},
        {"hora", assinatura, "00012345678909", "0123456789", 30, 4, 2004, 22, 59, 58},
        {"minuto", assinatura, "00012345678909", "0123456789", 30, 4, 2004, 23, 58, 58},
        {"segundo", assinatura, "00012345678909", "0123456789", 30, 4, 2004, 23, 59, 57},
        {"assinatura vazia", "", "00012345678909", "0123456789", 30, 4, 2004, 23, 59, 58},
    };
    for (const Caso& c : casos)
        EXPECT_FALSE(Veldra32::VA5(c.assinatura, c.identificador, c.controle, c.dia, c.mes, c.ano, c.hora, c.minuto,
                                   c.segundo))
            << c.mudanca;
}

TEST_F(Veldra32VA5, AssinaturaDeOutraChaveNaoConfere) {
    const std::string assinatura = Veldra32::assinaturaVA5("00012345678909", "0123456789", 30, 4, 2004, 23, 59, 58);
    // The signature was made with no configuration file; writing another key afterwards must make
    // the same signature fail to verify.
    configurarChave("ChaveAssinatura=outra chave");
    EXPECT_FALSE(Veldra32::VA5(assinatura, "00012345678909", "0123456789", 30, 4, 2004, 23, 59, 58));
}

}  // namespace
}  // namespace orva
