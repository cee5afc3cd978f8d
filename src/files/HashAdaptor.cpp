#include "files/HashAdaptor.hpp"

#include <algorithm>
#include <memory>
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

namespace {

// Joining a checksum over a length is linear in the checksum before it: the
// join over one length is four tables, one for each byte of that checksum,
// made from the joins of its 32 single bits.
struct JuncaoPorTabela {
    explicit JuncaoPorTabela(std::uint32_t passo) {
        std::uint32_t bits[32];
        for (int i = 0; i < 32; ++i) bits[i] = Veldra32::concatenarCRC32(1u << i, 0, passo);
        for (int k = 0; k < 4; ++k) {
            tabela[k][0] = 0;
            for (unsigned byte = 1; byte < 256; ++byte)
                tabela[k][byte] = tabela[k][byte & (byte - 1)] ^ bits[8 * k + __builtin_ctz(byte)];
        }
    }
    std::uint32_t juntar(std::uint32_t valorA, std::uint32_t valorB) const {
        return tabela[0][valorA & 0xFFu] ^ tabela[1][(valorA >> 8) & 0xFFu] ^ tabela[2][(valorA >> 16) & 0xFFu] ^
               tabela[3][valorA >> 24] ^ valorB;
    }
    std::uint32_t tabela[4][256];
};

}  // namespace

std::uint32_t HashAdaptor::concatenar(std::uint32_t valorA, std::uint32_t valorB, std::size_t tamanhoB) {
    // The lines of a file come in a few lengths, one for each record type: each
    // length's step is kept, and the first lengths seen get their tables too; any
    // further one takes the library's join with its kept step.
    struct Juncao {
        std::uint32_t passo;
        std::unique_ptr<JuncaoPorTabela> tabelas;
    };
    constexpr std::size_t kTamanhosComTabela = 64;
    thread_local std::unordered_map<std::size_t, Juncao> juncoes;
    thread_local std::size_t comTabela = 0;
    auto juncao = juncoes.find(tamanhoB);
    if (juncao == juncoes.end()) {
        const std::uint32_t passo = Veldra32::passoCRC32(tamanhoB);
        auto tabelas = comTabela < kTamanhosComTabela ? std::make_unique<JuncaoPorTabela>(passo) : nullptr;
        if (tabelas) ++comTabela;
        juncao = juncoes.emplace(tamanhoB, Juncao{passo, std::move(tabelas)}).first;
    }
    const Juncao& j = juncao->second;
    return j.tabelas ? j.tabelas->juntar(valorA, valorB) : Veldra32::concatenarCRC32(valorA, valorB, j.passo);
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
