#pragma once
// Foreign-currency gains on assets, rights and investments acquired with
// income in reais ("Rend. Auferidos em Reais"). Opening it shows the notice
// that the demonstrative comes from the companion program. Tabs
// "Identificação", "Apuração", "Ajuste".
#include <memory>

#include "demonstratives/VariacaoCambialReais.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"

namespace orva {

class TfmVarCambialAlienacaoReais : public TFichaVariacaoCambial {
    Q_OBJECT
public:
    TfmVarCambialAlienacaoReais();
    void liberar() override;

protected:
    void avisar() override;
    QList<LinhaLista> listar() override;
    bool abrirItem(const QString& numero) override;

private:
    std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialReais>> operacoes_;
    const VariacaoCambialReais* operacao_ = nullptr;
};

}  // namespace orva
