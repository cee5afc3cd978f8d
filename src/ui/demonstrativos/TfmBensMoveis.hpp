#pragma once
// "Ganhos de Capital - Bens Móveis": the movable assets disposed of, as
// imported. Tabs "Identificação", "Apuração", "Cálculo do imposto".
#include <memory>

#include "demonstratives/BemMovelGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaGanhoCapital.hpp"

namespace orva {

class TfmBensMoveis : public TFichaGanhoCapital {
    Q_OBJECT
public:
    static constexpr const char* kNome = "Ganhos de Capital - Bens Móveis";

    TfmBensMoveis();
    void liberar() override;

protected:
    QList<LinhaLista> listar() override;
    bool abrirItem(const QString& numero) override;

private:
    std::shared_ptr<const ColecaoPorNumeroItem<BemMovelGanhoCapital>> bens_;
    const BemMovelGanhoCapital* movel_ = nullptr;
};

}  // namespace orva
