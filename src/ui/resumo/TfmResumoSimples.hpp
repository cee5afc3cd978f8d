#pragma once
// "Resumo da Declaração" of the simplified model: the taxable income and the
// standard discount, the tax with its refund (and the bank account) or its
// balance to pay (and the quotas), and the other information with the assets
// and debts. The page is saved whenever it is left.
#include <optional>

#include "calc/CalculosResumoSimples.hpp"
#include "ui/resumo/TfmResumo.hpp"

class QSpinBox;

namespace orva {

class CampoQuotas;
class Declaracao;
class QuadroBancario;

class TfmResumoSimples : public TfmResumo {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3330;

    TfmResumoSimples();

    void carregar(const IdDeclaracao& id) override;
    void gravar() override;
    void liberar() override;

    QuadroBancario& quadroBancario() const { return *bancario_; }
    QSpinBox* campoQuotas() const { return edQuotas_; }

private:
    Declaracao& declaracao() const;

    IdDeclaracao id_;
    std::optional<CalculosResumoSimples> resumo_;  // while the page is shown
    bool contribuinteExterior_ = false;
    QuadroBancario* bancario_ = nullptr;
    QSpinBox* edQuotas_ = nullptr;
    CampoQuotas* quotas_ = nullptr;
};

}  // namespace orva
