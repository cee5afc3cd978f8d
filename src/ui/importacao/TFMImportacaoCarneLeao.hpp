#pragma once
// The introduction of the import of the monthly-tax program (Mensalino 2003)
// into the holder's income from individuals and from abroad; over a filled
// ficha the user is asked first.
#include "ui/importacao/TFMImportacaoIntroducao.hpp"

namespace orva {

class TFMImportacaoCarneLeao : public TFMImportacaoIntroducao {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 4010;
    TFMImportacaoCarneLeao(QWidget* pai, const IdDeclaracao& id);

protected:
    std::unique_ptr<TFMImportacaoTelaSelecaoGenerica> criarSelecao() override;
};

}  // namespace orva
