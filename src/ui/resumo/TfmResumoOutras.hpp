#pragma once
// "Outras informações" of the complete model: the evolution of the assets and
// debts, the spouse's figure, the exempt and exclusive income and the taxes
// paid on gains.
#include <optional>

#include "calc/CalculosResumoCompleta.hpp"
#include "ui/resumo/TfmResumo.hpp"

namespace orva {

class TfmResumoOutras : public TfmResumo {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3320;

    TfmResumoOutras();
    void carregar(const IdDeclaracao& id) override;

private:
    std::optional<CalculosResumoCompleta> resumo_;  // only while the page is filled
};

}  // namespace orva
