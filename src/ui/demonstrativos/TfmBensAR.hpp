#pragma once
// The ficha "Bens da Atividade Rural" of Brazil and of abroad: one asset at a
// time with its kind, (abroad) its country, its description and its value, and
// the total of the place.
#include "demonstratives/ColecaoBensAR.hpp"
#include "ui/demonstrativos/TFichaListaAR.hpp"

class QLineEdit;

namespace orva {

class CampoCodigo;

class TfmBensAR : public TFichaListaAR<BemAR, ColecaoBensAR> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3240;
    TfmBensAR();
    void carregar(const IdDeclaracao& id) override;

  protected:
    void mostrarItem(BemAR& item) override;
    void campoAlterado() override;

private:
    CampoCodigo* codigo_ = nullptr;
    CampoCodigo* pais_ = nullptr;
    QWidget* legendaPais_ = nullptr;
    QLineEdit* edDiscriminacao_ = nullptr;
    QLineEdit* edValor_ = nullptr;
    QLabel* lbTotal_ = nullptr;
};

}  // namespace orva
