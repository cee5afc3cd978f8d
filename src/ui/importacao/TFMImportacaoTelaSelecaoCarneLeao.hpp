#pragma once
// The choice of the monthly-tax program's files (Mensalino 2003, "12345678.le3"),
// imported into the holder's twelve months of income from individuals and from
// abroad. The question over a filled ficha is asked before this screen opens.
#include "ui/importacao/TFMImportacaoTelaSelecaoGenerica.hpp"

namespace orva {

class TFMImportacaoTelaSelecaoCarneLeao : public TFMImportacaoTelaSelecaoGenerica {
    Q_OBJECT
public:
    TFMImportacaoTelaSelecaoCarneLeao(QWidget* pai, const IdDeclaracao& id);
};

}  // namespace orva
