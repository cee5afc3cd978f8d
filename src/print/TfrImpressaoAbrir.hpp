#pragma once
// The printed list of the returns kept by the program, one row per return in
// the order the open dialog shows them: complete or not, written or not, CPF,
// name, transmitted or not and the receipt number with its check digits.
#include <string>
#include <vector>

#include "print/DocumentoRelatorio.hpp"

namespace orva {

class IdDeclaracao;

class TfrImpressaoAbrir {
  public:
    static constexpr const char* kTitulo = "RELAÇÃO DAS DECLARAÇÕES DO ORVA 2004";

    // The print job's name: "Lista de Declarações-ORVA 2004".
    static std::string nomeTrabalho();

    static DocumentoRelatorio preparar(const std::vector<const IdDeclaracao*>& declaracoes);
};

}  // namespace orva
