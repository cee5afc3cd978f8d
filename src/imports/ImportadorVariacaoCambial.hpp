#pragma once
// Import of the foreign-currency gains program's file (Lucrino Cambial 2003):
// the file takes the place of the return's whole foreign-currency demonstrative.
#include <string>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class ImportadorVariacaoCambial {
public:
    // The file is read and checked whole (program and CPF of a header, the
    // control number of every line) before the demonstrative is started afresh
    // and filled, each operation with the records of its origin and item; a
    // file that fails leaves the return as it was. A file without records (the
    // header is optional) passes every check and leaves the demonstrative empty.
    static void importar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo);
    // As the import screen does it: over a filled demonstrative the user is
    // asked first (mensagens_importacao::kVariacaoCambialPreenchida); false when
    // the answer was no and nothing was imported.
    static bool importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo);
};

}  // namespace orva
