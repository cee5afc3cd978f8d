#pragma once
// Import of the capital-gains program's file (Lucrino 2003): the file takes the
// place of the return's whole capital-gains demonstrative.
#include <string>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class ImportadorGanhoCapital {
public:
    // The file is read and checked whole (program, CPF, the check of every line)
    // before the demonstrative is started afresh and filled; a file that fails
    // leaves the return as it was.
    static void importar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo);
    // As the import screen does it: over a filled demonstrative the user is
    // asked first (mensagens_importacao::kGanhoCapitalPreenchido); false when
    // the answer was no and nothing was imported.
    static bool importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo);
};

}  // namespace orva
