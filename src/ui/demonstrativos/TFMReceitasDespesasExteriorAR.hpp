#pragma once
// The ficha "Receitas e Despesas - Exterior": the rural activity abroad, one
// country at a time, with the receipts and expenses in the country's
// currency, the result in that currency (computed) and the result typed in US
// dollars, and the totals of every country.
#include "demonstratives/ColecaoReceitasDespesasExteriorAR.hpp"
#include "ui/base/TFichaLista.hpp"

class QLabel;
class QLineEdit;

namespace orva {

class CampoCodigo;

class TFMReceitasDespesasExteriorAR : public TFichaLista<ReceitaDespesaExteriorAR, ColecaoReceitasDespesasExteriorAR> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3215;
    TFMReceitasDespesasExteriorAR();
    void carregar(const IdDeclaracao& id) override;

  protected:
    void mostrarItem(ReceitaDespesaExteriorAR& item) override;
    void campoAlterado() override;

private:
    void mostrarTotais();

    CampoCodigo* pais_ = nullptr;
    QLineEdit* edReceita_ = nullptr;
    QLineEdit* edDespesas_ = nullptr;
    QLabel* lbResultadoMoeda_ = nullptr;
    QLineEdit* edResultadoDolar_ = nullptr;
    QLabel* lbTotalReceita_ = nullptr;
    QLabel* lbTotalDespesas_ = nullptr;
    QLabel* lbTotalDolar_ = nullptr;
};

}  // namespace orva
