#pragma once
// The ficha "Dívidas Vinculadas à Atividade Rural" of Brazil and of abroad:
// one debt at a time with what was borrowed up to 2002, in 2003 and what was
// paid in 2003, and the totals of the place.
#include "demonstratives/ColecaoDividasAR.hpp"
#include "ui/demonstrativos/TFichaListaAR.hpp"

class QLineEdit;

namespace orva {

class TfmDividasAR : public TFichaListaAR<DividaAR, ColecaoDividasAR> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3250;
    TfmDividasAR();
    void carregar(const IdDeclaracao& id) override;

  protected:
    void mostrarItem(DividaAR& item) override;
    void campoAlterado() override;

private:
    void mostrarTotais();

    QLineEdit* edDiscriminacao_ = nullptr;
    QLineEdit* edAnterior_ = nullptr;
    QLineEdit* edAtual_ = nullptr;
    QLineEdit* edPaga_ = nullptr;
    QLabel* lbTotalAnterior_ = nullptr;
    QLabel* lbTotalAtual_ = nullptr;
    QLabel* lbTotalPaga_ = nullptr;
};

}  // namespace orva
