#pragma once
// Import of the rural cash-book program's file into the rural activity: the
// months of receipts and expenses in Brazil, the advances and sales for future
// delivery of its result, and the countries of the activity abroad, which the
// file replaces whole.
#include <string>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class ImportarAtividadeRural {
public:
    // The file is read whole before the return changes; a file that fails leaves
    // the return as it was.
    static void importar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo);
    // As the import screen does it: when the rural activity holds receipts or
    // expenses the user is asked first (mensagens_importacao::kFichaPreenchida);
    // false when the answer was no and nothing was imported.
    static bool importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo);
};

}  // namespace orva
