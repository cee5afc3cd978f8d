#pragma once
// Foreign-currency gains on assets, rights and investments acquired with
// income in foreign currency ("Rend. Auferidos em Moeda Estrangeira"). Tabs
// "Identificação", "Apuração".
#include <memory>

#include "demonstratives/VariacaoCambialMEstrangeira.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"

namespace orva {

class TfmVarCambialAlienacaoMoedaEstrangeira : public TFichaVariacaoCambial {
    Q_OBJECT
public:
    TfmVarCambialAlienacaoMoedaEstrangeira();
    void liberar() override;

protected:
    QList<LinhaLista> listar() override;
    bool abrirItem(const QString& numero) override;

private:
    std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMEstrangeira>> operacoes_;
    const VariacaoCambialMEstrangeira* operacao_ = nullptr;
};

}  // namespace orva
