#pragma once
// Import of the monthly-tax program's file (carnê-leão) into the holder's
// twelve months of income from individuals and from abroad.
#include <string>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class ImportarCarneLeao {
public:
    // The months take the file's values, over what they held: a value the file
    // does not give stays as it was. The file is read whole before the return
    // changes; a file that fails leaves the return as it was.
    static void importar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo);
    // As the import screen does it: when the holder's months hold any value the
    // user is asked first (mensagens_importacao::kFichaPreenchida); false when
    // the answer was no and nothing was imported.
    static bool importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo);
};

}  // namespace orva
