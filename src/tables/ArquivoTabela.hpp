#pragma once
// The format of a reference table file: code page 1252 lines of fixed-width
// columns, and a last line made of the two characters 16 and 12 followed by the
// sum of the character codes of every data line, as exactly ten digits.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TDefRepositorios.hpp"

namespace orva {

// The columns of one data line, UTF-8, trailing blanks removed.
using RegistroTabela = std::vector<std::string>;

class ArquivoTabela {
public:
    static constexpr std::string_view kMarcaChecksum{"\x10\x0C", 2};

    // The lines of a file without their terminators (CR LF, LF or a lone CR);
    // the terminator of the last line opens no further line.
    static std::vector<std::string_view> linhas(std::string_view bytes);
    static bool ehLinhaChecksum(std::string_view linha);
    // Sum of the codes (0 to 255) of the characters of one line as it stands in the file.
    static long long somaCaracteres(std::string_view linha, long long inicio = 0);
    static std::string linhaChecksum(long long soma);

    // The data lines cut into the columns of the definition, when the file ends
    // with a check-sum line that matches them; nothing when it does not.
    static std::optional<std::vector<RegistroTabela>> lerRegistros(std::string_view bytes,
                                                                   const DefinicaoTabela& def);

    // The same file with its check sum made right again: the check-sum lines and
    // empty lines at its end are dropped, the sum is taken over the data lines
    // and one check-sum line is appended; every line ends in CR LF.
    static std::string comChecksumAtualizado(std::string_view bytes);
};

}  // namespace orva
