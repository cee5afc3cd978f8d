#pragma once
// Import of the rural cash-book program's file into the rural activity: the
// months of receipts and expenses in Brazil, the advances and sales for future
// delivery of its result, and the countries of the activity abroad, which the
// file replaces whole.
#include <string>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;
class PerguntasImportacao;

class ImportarAtividadeRural {
  public:
    // The file is read whole before the return changes; a file that fails leaves
    // the return as it was.
    static void importar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo);
    // Over data of its kind already in the return, the user's consent
    // (PerguntasImportacao::substituirPreenchidos); true when there is nothing
    // to replace.
    static bool confirmar(IFachadaORVA& fachada, const IdDeclaracao& id, PerguntasImportacao& perguntas);
    // As the import screen does it: the consent, then the import; false when
    // the answer was no and nothing was imported.
    static bool importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo,
                                    PerguntasImportacao& perguntas);
};

}  // namespace orva
