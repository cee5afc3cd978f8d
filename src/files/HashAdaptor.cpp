#include "files/HashAdaptor.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/Cp1252.hpp"
#include "platform/Veldra32.hpp"

namespace orva {

namespace {

// A fixed-width line is mostly the blanks that fill its text fields. A long run
// of blanks is joined from the checksum of that many blanks, worked out once for
// each length, instead of being read byte by byte; the checksum is the same.
constexpr std::size_t kMenorSequenciaDeBrancos = 128;
constexpr std::string_view kBrancos = "                                ";  // 32 at a time

std::uint32_t checksumDeBrancos(std::size_t quantos) {
    thread_local std::unordered_map<std::size_t, std::uint32_t> prontos;
    auto pronto = prontos.find(quantos);
    if (pronto == prontos.end())
        pronto = prontos.emplace(quantos, Veldra32::CRC32(std::string(quantos, ' '), 0)).first;
    return pronto->second;
}

}  // namespace

std::string HashAdaptor::controle(std::string_view texto) { return formatar(encadear(0, texto)); }

std::uint32_t HashAdaptor::encadear(std::uint32_t valorCorrente, std::string_view texto) {
    // Plain ASCII is already the file's bytes.
    if (Cp1252::ehAscii(texto)) return encadearAscii(valorCorrente, texto);
    return Veldra32::CRC32(Cp1252::deUtf8(texto), valorCorrente);
}

std::uint32_t HashAdaptor::encadearAscii(std::uint32_t valorCorrente, std::string_view texto) {
    std::uint32_t valor = valorCorrente;
    std::size_t lidos = 0;  // the bytes before this are in the checksum
    for (std::size_t busca = 0; busca < texto.size();) {
        const std::size_t inicio = texto.find(' ', busca);
        if (inicio == std::string_view::npos) break;
        // The end of the run, a block of blanks at a time.
        std::size_t fim = inicio;
        while (texto.size() - fim >= kBrancos.size() && texto.compare(fim, kBrancos.size(), kBrancos) == 0)
            fim += kBrancos.size();
        while (fim < texto.size() && texto[fim] == ' ') ++fim;
        if (fim - inicio >= kMenorSequenciaDeBrancos) {
            valor = Veldra32::CRC32(texto.substr(lidos, inicio - lidos), valor);
            valor = concatenar(valor, checksumDeBrancos(fim - inicio), fim - inicio);
            lidos = fim;
        }
        busca = fim;
    }
    return Veldra32::CRC32(texto.substr(lidos), valor);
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
