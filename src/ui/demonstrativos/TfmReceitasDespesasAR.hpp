#pragma once
// The ficha "Receitas e Despesas - Brasil": the twelve months of gross
// receipts and of operating and investment expenses of the rural activity in
// Brazil, typed in a grid with a row of totals.
#include "ui/base/TFichaGradeAR.hpp"

namespace orva {

class TfmReceitasDespesasAR : public TFichaGradeAR {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3210;
    static constexpr int kColunaReceitas = 0;
    static constexpr int kColunaDespesas = 1;

    TfmReceitasDespesasAR();

    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    void gravar() override;

private:
};

}  // namespace orva
