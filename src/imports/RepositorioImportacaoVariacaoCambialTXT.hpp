#pragma once
// The file the foreign-currency gains program (Lucrino Cambial 2003) exports for
// this program, named with the first 8 digits of the CPF and the extension
// "me3": possibly a header whose system word is "HLTM2003", then the records
// "70" to "78" laid out as in the declaration file, each ending in the control
// number the declaration file's records carry.
#include <string>
#include <string_view>

#include "files/ContextoRegistrosTXT.hpp"
#include "imports/DocumentoImportacaoTXT.hpp"

namespace orva {

class IdDeclaracao;

class RepositorioImportacaoVariacaoCambialTXT {
public:
    explicit RepositorioImportacaoVariacaoCambialTXT(std::string arquivo);

    // Reads the file; EInvalido "Arquivo de leitura inválido - <name>" when it cannot be.
    void abrir();
    // The file's bytes, as abrir would read them.
    void carregar(std::string_view bytes);

    // A header, when the file begins with one, names the program and the
    // return's CPF; every other line carries its control number. Each failure is
    // EInvalido with the program's message.
    void conferir(const IdDeclaracao& id) const;
    // The records "70" to "78" of the file, by type; a line of the wrong length
    // fails with the engine's message.
    RegistrosPorTipo ler();

private:
    bool temHeader() const;

    DocumentoImportacaoTXT documento_;
};

}  // namespace orva
