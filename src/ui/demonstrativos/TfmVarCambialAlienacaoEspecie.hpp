#pragma once
// "Moeda Estrangeira - Espécie": the foreign currencies disposed of in cash, as
// imported. A currency shows one disposal at a time, walked with the record
// navigator, and its consolidated gain and tax. Tabs "Custo/Alienação",
// "Consolidação da moeda".
#include <memory>

#include "demonstratives/Especie.hpp"
#include "ui/base/TORVANavigator.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"

namespace orva {

class TfmVarCambialAlienacaoEspecie : public TFichaVariacaoCambial {
    Q_OBJECT
public:

    TfmVarCambialAlienacaoEspecie();
    void liberar() override;

    // What tests look at.
    TORVANavigator* navegador() const { return navegador_; }
    const CustoAlienacaoEspecie* alienacaoAtual() const { return alienacao_; }

protected:
    QList<LinhaLista> listar() override;
    bool abrirItem(const QString& numero) override;

private:
    void criarAlienacao();
    void irPara(TORVANavigator::Botao botao);

    std::shared_ptr<const ColecaoPorNumeroItem<Especie>> moedas_;
    const Especie* moeda_ = nullptr;
    const CustoAlienacaoEspecie* alienacao_ = nullptr;
    TORVANavigator* navegador_ = nullptr;
};

}  // namespace orva
