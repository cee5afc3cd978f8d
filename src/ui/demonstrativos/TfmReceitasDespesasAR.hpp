#pragma once
// The ficha "Receitas e Despesas - Brasil": the twelve months of gross
// receipts and of operating and investment expenses of the rural activity in
// Brazil, typed in a grid with a row of totals.
#include "ui/fichas/TFrameGenerico.hpp"

namespace orva {

class TGradeAR;

class TfmReceitasDespesasAR : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kColunaReceitas = 0;
    static constexpr int kColunaDespesas = 1;

    TfmReceitasDespesasAR();

    void carregar(const IdDeclaracao& id) override;
    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    void gravar() override;
    TGradeAR* grade() const { return grade_; }

private:
    IdDeclaracao id_;
    TGradeAR* grade_ = nullptr;
};

}  // namespace orva
