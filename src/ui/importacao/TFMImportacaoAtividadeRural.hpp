#pragma once
// The introduction of the import of the rural cash-book program (Ruralino 2003)
// into the rural activity of Brazil and abroad; over receipts or expenses
// already there the user is asked first.
#include "ui/importacao/TFMImportacaoIntroducao.hpp"

namespace orva {

class TFMImportacaoAtividadeRural : public TFMImportacaoIntroducao {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 17508;
    TFMImportacaoAtividadeRural(QWidget* pai, const IdDeclaracao& id);

protected:
    std::unique_ptr<TFMImportacaoTelaSelecaoGenerica> criarSelecao() override;
};

}  // namespace orva
