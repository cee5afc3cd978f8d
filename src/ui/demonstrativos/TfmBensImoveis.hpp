#pragma once
// "Ganhos de Capital - Bens Imóveis": the properties disposed of, as imported.
// Opening it shows the notice that the demonstrative comes from the companion
// program. Tabs "Identificação", "Apuração", "Redução", "Cálculo do imposto".
#include <memory>

#include "demonstratives/BemImovelGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaGanhoCapital.hpp"

namespace orva {

class TfmBensImoveis : public TFichaGanhoCapital {
    Q_OBJECT
public:
    static constexpr const char* kNome = "Ganhos de Capital - Bens Imóveis";

    TfmBensImoveis();
    void liberar() override;

protected:
    void avisar() override;
    QList<LinhaLista> listar() override;
    bool abrirItem(const QString& numero) override;

private:
    void criarIdentificacao();
    void criarReducao();
    // The first reduction, which holds the single percentage.
    const ReducaoImovelGanhoCapital* primeiraReducao() const { return imovel_->reducoes().primeiro(); }

    std::shared_ptr<const ColecaoPorNumeroItem<BemImovelGanhoCapital>> bens_;
    const BemImovelGanhoCapital* imovel_ = nullptr;
};

}  // namespace orva
