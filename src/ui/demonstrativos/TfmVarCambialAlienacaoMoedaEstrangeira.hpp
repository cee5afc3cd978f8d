#pragma once
// Foreign-currency gains on assets, rights and investments acquired with
// income in foreign currency ("Rend. Auferidos em Moeda Estrangeira"). Tabs
// "Identificação", "Apuração".
#include <memory>

#include "demonstratives/VariacaoCambialMEstrangeira.hpp"
#include "ui/demonstrativos/TFichaPorNumero.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"

namespace orva {

class TfmVarCambialAlienacaoMoedaEstrangeira
    : public TFichaPorNumero<TFichaVariacaoCambial, VariacaoCambialMEstrangeira> {
    Q_OBJECT
public:
    TfmVarCambialAlienacaoMoedaEstrangeira();

protected:
    std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMEstrangeira>> buscar() override;
    const std::string& descricao(const VariacaoCambialMEstrangeira& item) const override;
    void preparar(const VariacaoCambialMEstrangeira& item) override;
};

}  // namespace orva
