#pragma once
// The choice of the rural cash-book program's files (Ruralino 2003,
// "12345678.ae3"), imported into the rural activity of Brazil and abroad. The
// question over a filled activity is asked before this screen opens.
#include "ui/importacao/TFMImportacaoTelaSelecaoGenerica.hpp"

namespace orva {

class TFMImportacaoTelaSelecaoAtividadeRural : public TFMImportacaoTelaSelecaoGenerica {
    Q_OBJECT
public:
    TFMImportacaoTelaSelecaoAtividadeRural(QWidget* pai, const IdDeclaracao& id);
};

}  // namespace orva
