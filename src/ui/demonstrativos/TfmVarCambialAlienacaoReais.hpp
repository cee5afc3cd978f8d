#pragma once
// Foreign-currency gains on assets, rights and investments acquired with
// income in reais ("Rend. Auferidos em Reais"). Opening it shows the notice
// that the demonstrative comes from the companion program. Tabs
// "Identificação", "Apuração", "Ajuste".
#include <memory>

#include "demonstratives/VariacaoCambialReais.hpp"
#include "ui/demonstrativos/TFichaPorNumero.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"

namespace orva {

class TfmVarCambialAlienacaoReais : public TFichaPorNumero<TFichaVariacaoCambial, VariacaoCambialReais> {
    Q_OBJECT
public:
    TfmVarCambialAlienacaoReais();

protected:
    void avisar() override;
    std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialReais>> buscar() override;
    const std::string& descricao(const VariacaoCambialReais& item) const override;
    void preparar(const VariacaoCambialReais& item) override;
};

}  // namespace orva
