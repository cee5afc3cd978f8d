/*
 * Reads and rewrites reference table files. lerRegistros sums every non-check-sum line while
 * cutting it into columns, and accepts the result only when the last line equals the check-sum
 * line for that sum. comChecksumAtualizado rebuilds that trailing line. Sums are taken over the
 * raw code page 1252 bytes, before conversion to UTF-8.
 */
#include "tables/ArquivoTabela.hpp"

#include <fmt/format.h>

#include "core/Cp1252.hpp"

namespace orva {

namespace {

constexpr std::string_view kFimDeLinha = "\r\n";

std::string semBrancosFinais(std::string_view texto) {
    // Only spaces are trimmed; tabs stay. An empty or all-space column gives an empty string.
    const auto fim = texto.find_last_not_of(' ');
    return std::string(fim == std::string_view::npos ? std::string_view{} : texto.substr(0, fim + 1));
}

// A line shorter than the record reads as if padded with blanks; characters
// beyond the last column are ignored.
RegistroTabela colunas(std::string_view linha, const DefinicaoTabela& def) {
    RegistroTabela registro;
    for (std::size_t k = 0; k < def.larguras.size(); ++k) {
        const auto inicio = static_cast<std::size_t>(def.inicios[k]);
        const auto largura = static_cast<std::size_t>(def.larguras[k]);
        // substr clamps the width itself, so a column cut off by the end of the line comes out
        // shorter.
        const std::string_view coluna = inicio < linha.size() ? linha.substr(inicio, largura) : std::string_view{};
        registro.push_back(Cp1252::paraUtf8(semBrancosFinais(coluna)));
    }
    return registro;
}

}  // namespace

std::vector<std::string_view> ArquivoTabela::linhas(std::string_view bytes) {
    std::vector<std::string_view> resultado;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        // find_first_of stops at CR or LF. For "A\r\nB" the first stop is the CR at index 1, the
        // CR LF pair moves inicio to 3, and the lines are "A" and "B".
        const auto fim = bytes.find_first_of("\r\n", inicio);
        if (fim == std::string_view::npos) {
            resultado.push_back(bytes.substr(inicio));
            break;
        }
        resultado.push_back(bytes.substr(inicio, fim - inicio));
        const bool crlf = bytes[fim] == '\r' && fim + 1 < bytes.size() && bytes[fim + 1] == '\n';
        inicio = fim + (crlf ? 2 : 1);
    }
    return resultado;
}

bool ArquivoTabela::ehLinhaChecksum(std::string_view linha) { return linha.starts_with(kMarcaChecksum); }

long long ArquivoTabela::somaCaracteres(std::string_view linha, long long inicio) {
    // Each byte counts as unsigned, so characters above 127 add 128 to 255 rather than a negative
    // amount.
    for (const char c : linha) inicio += static_cast<unsigned char>(c);
    return inicio;
}

std::string ArquivoTabela::linhaChecksum(long long soma) {
    // The sum is zero-padded to ten digits, so a sum of 65 gives the marker followed by
    // "0000000065". A larger sum prints all its digits.
    return fmt::format("{}{:010d}", kMarcaChecksum, soma);
}

std::optional<std::vector<RegistroTabela>> ArquivoTabela::lerRegistros(std::string_view bytes,
                                                                      const DefinicaoTabela& def) {
    std::vector<RegistroTabela> registros;
    long long soma = 0;
    std::string_view ultima;
    for (const auto linha : linhas(bytes)) {
        ultima = linha;
        // Check-sum lines count neither in the sum nor as records, wherever they stand.
        if (ehLinhaChecksum(linha)) continue;
        soma = somaCaracteres(linha, soma);
        registros.push_back(colunas(linha, def));
    }
    // Only the last line vouches for the data; a check-sum line in the middle
    // of the file is skipped like any other non-data line.
    if (ultima != linhaChecksum(soma)) return std::nullopt;
    return registros;
}

std::string ArquivoTabela::comChecksumAtualizado(std::string_view bytes) {
    auto todas = linhas(bytes);
    while (!todas.empty() && (todas.back().empty() || ehLinhaChecksum(todas.back()))) todas.pop_back();
    std::string resultado;
    long long soma = 0;
    for (const auto linha : todas) {
        // Check-sum lines left in the middle are copied as they are but, as on reading, add
        // nothing to the sum.
        if (!ehLinhaChecksum(linha)) soma = somaCaracteres(linha, soma);
        resultado.append(linha).append(kFimDeLinha);
    }
    resultado.append(linhaChecksum(soma)).append(kFimDeLinha);
    return resultado;
}

}  // namespace orva
