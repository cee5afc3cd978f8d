#pragma once
// The rural-activity records of the declaration file: "50" properties, "51"
// months of receipts and expenses in Brazil, "52" results, "53" herd, "54"
// assets, "55" debts (each for Brazil, then abroad) and "56" results abroad by
// country. Written only when they have data.
#include "files/ContextoRegistrosTXT.hpp"

namespace orva {

class RegistrosAtividadeRuralTXT {
public:
    // The records of the return, in file order.
    static DocumentoTXT::ListaRegistros escrever(const ContextoRegistrosTXT& contexto);
    // The typed values of the rural fichas from the records of a file; the
    // computed lines of the results and the final stock of the herd are not read.
    static void ler(const ContextoRegistrosTXT& contexto, const RegistrosPorTipo& registros);
};

}  // namespace orva
