#pragma once
// The printout of a return's pending issues, in the order of the list window:
// the ficha's name as a bold heading whenever the ficha changes, then one row
// per issue with its kind ("ERRO  - " or "AVISO - ") and its message, and at
// the end the count of errors and of warnings.
#include <string>

#include "pending/Pendencia.hpp"
#include "print/DocumentoRelatorio.hpp"

namespace orva {

class IdDeclaracao;

class TfrImpressaoPendencias {
  public:
    static constexpr const char* kErro = "ERRO  - ";
    static constexpr const char* kAviso = "AVISO - ";

    // The print job's name: "529.982.247-25-Pendências-ORVA2004".
    static std::string nomeTrabalho(const IdDeclaracao& id);

    static DocumentoRelatorio preparar(const IdDeclaracao& id, const ListaPendencias& pendencias);
};

}  // namespace orva
