#pragma once
// The file the monthly-tax program (carnê-leão) exports for this program: one
// line per item and month, named with the first 8 digits of the CPF and the
// extension "le3". It fills the holder's twelve months of income from
// individuals and from abroad.
#include <string>
#include <string_view>

#include "imports/DocumentoImportacaoTXT.hpp"

namespace orva {

class ColecaoRendimentosPF;

class RepositorioImportacaoCarneLeaoTXT {
public:
    explicit RepositorioImportacaoCarneLeaoTXT(std::string arquivo);

    // Reads the file; EInvalido "Arquivo de leitura inválido - <name>" when it cannot be.
    void abrir();
    // The file's bytes, as abrir would read them.
    void carregar(std::string_view bytes);

    // Each item of the file into its column of its month, item by item in the
    // order of the items' table: most replace the month's value, the second line
    // of income from individuals adds to it. Months above 12 and unknown items
    // are left aside; an amount that does not read counts as zero. A line of an
    // item that is not 55 characters long stops the filling with the engine's
    // message.
    void preencher(ColecaoRendimentosPF& meses);

private:
    DocumentoImportacaoTXT documento_;
};

}  // namespace orva
