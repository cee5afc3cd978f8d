#pragma once
// "Transportes" of the simplified model: the totals that the rural activity,
// the capital gains and the variable income carry into the return. Nothing
// here is typed.
#include <optional>

#include "calc/CalculosTransporte.hpp"
#include "ui/resumo/TfmResumo.hpp"

namespace orva {

class TfmTransportes : public TfmResumo {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3340;

    TfmTransportes();
    void carregar(const IdDeclaracao& id) override;

private:
    std::optional<CalculosTransporte> transporte_;  // only while the page is filled
};

}  // namespace orva
