#pragma once
// The ficha "Bens e Direitos": one asset at a time, walked with the record
// navigator, with the totals of the whole list for both years. Only the asset
// shown has controls, so a list of thousands opens as fast as a list of one.
#include <memory>

#include "model/Bem.hpp"
#include "model/ColecaoBens.hpp"
#include "ui/base/TFichaLista.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace orva {

class CampoCodigo;

class TfmBens : public TFichaLista<Bem, ColecaoBens> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3060;

    TfmBens();
    ~TfmBens() override;

    void carregar(const IdDeclaracao& id) override;

    Bem* bemAtual() const { return itemAtual(); }

protected:
    void mostrarItem(Bem& bem) override;
    void campoAlterado() override;

private:
    void criarControles();
    void manterOrdem();
    void aplicarCodigo();
    void localizacaoEscolhida(int localizacao);
    void paisEscolhido();
    void repetir();

    CampoCodigo* codigo_ = nullptr;
    QRadioButton* rbBrasil_ = nullptr;
    QRadioButton* rbExterior_ = nullptr;
    QComboBox* cbPais_ = nullptr;
    QLabel* lbPais_ = nullptr;
    QLineEdit* edAtual_ = nullptr;
    QComboBox* cbProcuraCodigo_ = nullptr;
};

}  // namespace orva
