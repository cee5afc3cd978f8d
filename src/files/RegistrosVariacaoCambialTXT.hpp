#pragma once
// The foreign-currency gain records of the declaration file, laid out as the
// companion program writes them: "70" the identification of an operation, "71"
// and "72" its computation and instalments in reais, "73" and "74" in US dollars,
// "75" the consolidated tax of a mixed operation, "76" the disposals of a
// currency in cash, "77" the summary of that currency and "78" the totals
// carried to the return. An operation's origin (CD_ORIGEM) tells the kind it
// belongs to: 1 acquired in reais, 2 in foreign currency, 3 mixed.
#include "files/ContextoRegistrosTXT.hpp"

namespace orva {

class RegistrosVariacaoCambialTXT {
public:
    static constexpr int kOrigemReais = 1;
    static constexpr int kOrigemEstrangeira = 2;
    static constexpr int kOrigemMista = 3;

    // Nothing when the return has no foreign-currency demonstrative; the records
    // sorted by type code, each type in the order of the operations.
    static DocumentoTXT::ListaRegistros escrever(const ContextoRegistrosTXT& contexto);
    // The demonstrative starts afresh and takes the operations of the records:
    // one in reais per "71", one in foreign currency per "73", one mixed per "70"
    // of origin 3, each with the records of its origin and item number, and one
    // currency in cash per "77" with the "76" records of that currency; the
    // totals carried to the return from the "78", zero without one. Records
    // none: the demonstrative is left empty (the import of a companion file).
    static void substituir(const ContextoRegistrosTXT& contexto, const RegistrosPorTipo& registros);
    // The same from a declaration file, which without any of these records
    // leaves the demonstrative alone.
    static void ler(const ContextoRegistrosTXT& contexto, const RegistrosPorTipo& registros);
};

}  // namespace orva
