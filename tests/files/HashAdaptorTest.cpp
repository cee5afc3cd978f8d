#include "files/HashAdaptor.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/Veldra32.hpp"

namespace orva {
namespace {

TEST(HashAdaptor, ControleEmDezDigitos) {
    struct Caso {
        const char* texto;
        const char* controle;
    };
    const Caso casos[] = {
        {"123456789", "3421780262"},  // 0xCBF43926
        {"", "0000000000"},
    };
    for (const Caso& c : casos) EXPECT_EQ(HashAdaptor::controle(c.texto), c.controle) << c.texto;
    EXPECT_EQ(HashAdaptor::formatar(5), "0000000005");
    EXPECT_EQ(HashAdaptor::formatar(0xFFFFFFFF), "4294967295");
}

TEST(HashAdaptor, EncadeadoIgualAoTextoInteiro) {
    std::uint32_t corrente = 0;
    for (const char* linha : {"1234", "5", "6789"}) corrente = HashAdaptor::encadear(corrente, linha);
    EXPECT_EQ(HashAdaptor::formatar(corrente), "3421780262");
}

// Joining the checksums of two texts gives the checksum of the one after the
// other, whatever their lengths.
TEST(HashAdaptor, ConcatenadoIgualAoEncadeado) {
    const std::string longo(100000, 'x');
    const std::string_view textos[] = {"", "1", "16JOSE DA SILVA", "123456789", longo};
    for (const std::string_view a : textos) {
        for (const std::string_view b : textos) {
            const std::uint32_t valorA = HashAdaptor::encadear(0, a);
            EXPECT_EQ(HashAdaptor::concatenar(valorA, HashAdaptor::encadear(0, b), b.size()),
                      HashAdaptor::encadear(valorA, b))
                << a.size() << " + " << b.size();
        }
    }
    // Lines of many lengths, more than get a join of their own, each joined
    // twice, from checksums with every byte set.
    std::string bytes;
    for (int i = 0; i < 200; ++i) bytes += static_cast<char>('A' + i % 26);
    for (int vez = 0; vez < 2; ++vez) {
        for (std::size_t tamanho = 0; tamanho <= bytes.size(); ++tamanho) {
            const std::string_view b = std::string_view(bytes).substr(0, tamanho);
            for (const std::uint32_t valorA : {0xFFFFFFFFu, 0x80402011u, 0x12345678u})
                ASSERT_EQ(HashAdaptor::concatenar(valorA, HashAdaptor::encadear(0, b), tamanho),
                          HashAdaptor::encadear(valorA, b))
                    << tamanho << " bytes, valor " << valorA << ", vez " << vez;
        }
    }
}

// Long runs of blanks are joined rather than read: the checksum is the library's
// over the same bytes, for runs of every length around the point where joining
// starts, at the start, middle and end of a text, from any running value.
TEST(HashAdaptor, SequenciasDeBrancosDaoOMesmoChecksum) {
    std::mt19937 sorteio(2004);
    for (const std::size_t brancos : {0u, 1u, 31u, 32u, 33u, 127u, 128u, 129u, 500u, 4096u}) {
        for (const char* forma : {"%", "A%", "%B", "AB%CD%EF", "%X%", "%%"}) {
            std::string texto;
            for (const char* c = forma; *c; ++c)
                texto += *c == '%' ? std::string(brancos, ' ') : std::string(1, *c);
            const auto inicial = static_cast<std::uint32_t>(sorteio());
            EXPECT_EQ(HashAdaptor::encadearAscii(inicial, texto), Veldra32::CRC32(texto, inicial))
                << brancos << " brancos em " << forma;
            EXPECT_EQ(HashAdaptor::encadear(inicial, texto), Veldra32::CRC32(texto, inicial));
        }
    }
}

// The control covers the bytes of the file, not the UTF-8 held in memory.
TEST(HashAdaptor, CalculadoSobreOsBytesDoArquivo) {
    EXPECT_EQ(HashAdaptor::controle("Ç"), HashAdaptor::formatar(Veldra32::CRC32("\xC7", 0)));
    EXPECT_NE(HashAdaptor::controle("Ç"), HashAdaptor::formatar(Veldra32::CRC32("Ç", 0)));
}

TEST(HashAdaptor, AssinaturaDoRecibo) {
    const std::string assinatura = Veldra32::assinaturaVA5("00012345678909", "0123456789", 30, 4, 2004, 23, 59, 58);
    EXPECT_TRUE(HashAdaptor::assinaturaConfere(assinatura, "00012345678909", "0123456789", 30, 4, 2004, 23, 59, 58));
    EXPECT_FALSE(HashAdaptor::assinaturaConfere(assinatura, "00012345678909", "0123456789", 30, 4, 2004, 23, 59, 59));
}

}  // namespace
}  // namespace orva
