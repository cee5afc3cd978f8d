#pragma once
// "Rendimentos Tributáveis e Deduções" of the complete model: the taxable
// income and the deductions of the summary.
#include <optional>

#include "calc/CalculosResumoCompleta.hpp"
#include "ui/resumo/TfmResumo.hpp"

namespace orva {

class TfmResumoCompleta : public TfmResumo {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3300;

    TfmResumoCompleta();
    void carregar(const IdDeclaracao& id) override;

private:
    std::optional<CalculosResumoCompleta> resumo_;  // only while the page is filled
};

}  // namespace orva
