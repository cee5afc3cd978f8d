#pragma once
// Foreign-currency gains on assets, rights and investments acquired with
// income in reais and in foreign currency ("Rend. Auferidos em Reais e em
// Moeda Estrangeira"): each part computed in its currency and the tax
// consolidated by date. Tabs "Identificação", "Apuração-Reais",
// "Ajuste-Reais", "Apuração-M. estrang.", "Imp. consolidado".
#include <memory>

#include "demonstratives/VariacaoCambialMista.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"

namespace orva {

class TfmVarCambialAmbasMoedas : public TFichaVariacaoCambial {
    Q_OBJECT
public:
    TfmVarCambialAmbasMoedas();
    void liberar() override;

protected:
    QList<LinhaLista> listar() override;
    bool abrirItem(const QString& numero) override;

private:
    void criarConsolidado();

    std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMista>> operacoes_;
    const VariacaoCambialMista* operacao_ = nullptr;
};

}  // namespace orva
