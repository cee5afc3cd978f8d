#pragma once
// Import of the monthly-tax program's file (carnê-leão) into the holder's
// twelve months of income from individuals and from abroad.
#include <string>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;
class PerguntasImportacao;

class ImportarCarneLeao {
  public:
    // The months take the file's values, over what they held: a value the file
    // does not give stays as it was. The file is read whole before the return
    // changes; a file that fails leaves the return as it was.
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
