#pragma once
// Import of the foreign-currency gains program's file (Lucrino Cambial 2003):
// the file takes the place of the return's whole foreign-currency demonstrative.
#include <string>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;
class PerguntasImportacao;

class ImportadorVariacaoCambial {
  public:
    // The file is read and checked whole (program and CPF of a header, the
    // control number of every line) before the demonstrative is started afresh
    // and filled, each operation with the records of its origin and item; a
    // file that fails leaves the return as it was. A file without records (the
    // header is optional) passes every check and leaves the demonstrative empty.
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
