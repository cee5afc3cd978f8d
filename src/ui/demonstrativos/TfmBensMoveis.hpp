#pragma once
// "Ganhos de Capital - Bens Móveis": the movable assets disposed of, as
// imported. Tabs "Identificação", "Apuração", "Cálculo do imposto".
#include <memory>

#include "demonstratives/BemMovelGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaPorNumero.hpp"

namespace orva {

class TfmBensMoveis : public TFichaPorNumero<TFichaGanhoCapital, BemMovelGanhoCapital> {
    Q_OBJECT
public:

    TfmBensMoveis();

protected:
    std::shared_ptr<const ColecaoPorNumeroItem<BemMovelGanhoCapital>> buscar() override;
    const std::string& descricao(const BemMovelGanhoCapital& item) const override;
    void preparar(const BemMovelGanhoCapital& item) override;
};

}  // namespace orva
