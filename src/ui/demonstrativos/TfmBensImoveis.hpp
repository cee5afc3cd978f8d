#pragma once
// "Ganhos de Capital - Bens Imóveis": the properties disposed of, as imported.
// Opening it shows the notice that the demonstrative comes from the companion
// program. Tabs "Identificação", "Apuração", "Redução", "Cálculo do imposto".
#include <memory>

#include "demonstratives/BemImovelGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaPorNumero.hpp"

namespace orva {

class TfmBensImoveis : public TFichaPorNumero<TFichaGanhoCapital, BemImovelGanhoCapital> {
    Q_OBJECT
public:

    TfmBensImoveis();

protected:
    void avisar() override;
    std::shared_ptr<const ColecaoPorNumeroItem<BemImovelGanhoCapital>> buscar() override;
    const std::string& descricao(const BemImovelGanhoCapital& item) const override;
    void preparar(const BemImovelGanhoCapital& item) override;

private:
    void criarIdentificacao();
    void criarReducao();
    // The first reduction, which holds the single percentage.
    const ReducaoImovelGanhoCapital* primeiraReducao() const { return atual_->reducoes().primeiro(); }
};

}  // namespace orva
