#pragma once
// Builds the records of the declaration file from a return, and a return from
// the records of a file read back. Every field of every record takes the value
// of the same meaning from the return; the typed values are read back, while
// totals and computed lines are written only (the return computes them again).
// The return is reached only through the facade.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/ContextoRegistrosTXT.hpp"
#include "files/TRegistroORVATXT.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class FabricaDeclaracaoCentralTXT {
public:
    // A record of the declaration files for (family, type code).
    static std::unique_ptr<TRegistroORVATXT> criarRegistro(int familia, const std::string& tipo,
                                                           bool somenteComDados = false);

    // Takes one group of records, used up before the call returns.
    using Adicionar = std::function<void(const DocumentoTXT::ProximoRegistro&)>;
    // The records of the return, group by group in file order, each handed over
    // as soon as it is made: the header, then the data records up to the
    // foreign-currency gains (the trailer is the document's). Each group is
    // appended on its own, so that the trailer counts it.
    static void registrosDeclaracao(const ContextoRegistrosTXT& contexto, const Adicionar& adicionar);
    // The receipt data that close a delivery file: "HR", "DR" and "R9".
    static DocumentoTXT::ListaRegistros registrosRecibo(const ContextoRegistrosTXT& contexto);

    // The record types a return is read from, in reading order.
    static std::span<const std::string_view> tiposLidos();
    // Creates the return of the identity through the facade (of the identity's
    // model), fills every ficha from the records and hands it to the facade to
    // store. The identity takes the name, the rectifying answer and the written
    // mark of record "16".
    static void lerDeclaracao(const ContextoRegistrosTXT& contexto, const RegistrosPorTipo& registros);

    // The identity a header describes: CPF (also its identifier), name, model,
    // rectifying or original, written mark and the stored receipt text.
    static IdDeclaracao identidadeDoHeader(const TRegistroTXT& header);
};

}  // namespace orva
