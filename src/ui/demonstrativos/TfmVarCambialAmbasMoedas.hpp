#pragma once
// Foreign-currency gains on assets, rights and investments acquired with
// income in reais and in foreign currency ("Rend. Auferidos em Reais e em
// Moeda Estrangeira"): each part computed in its currency and the tax
// consolidated by date. Tabs "Identificação", "Apuração-Reais",
// "Ajuste-Reais", "Apuração-M. estrang.", "Imp. consolidado".
#include <memory>

#include "demonstratives/VariacaoCambialMista.hpp"
#include "ui/demonstrativos/TFichaPorNumero.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"

namespace orva {

class TfmVarCambialAmbasMoedas : public TFichaPorNumero<TFichaVariacaoCambial, VariacaoCambialMista> {
    Q_OBJECT
public:
    TfmVarCambialAmbasMoedas();

protected:
    std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMista>> buscar() override;
    const std::string& descricao(const VariacaoCambialMista& item) const override;
    void preparar(const VariacaoCambialMista& item) override;

private:
    void criarConsolidado();
};

}  // namespace orva
