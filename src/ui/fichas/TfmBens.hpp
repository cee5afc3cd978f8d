#pragma once
// The ficha "Bens e Direitos": one asset at a time, walked with the record
// navigator, with the totals of the whole list for both years. Only the asset
// shown has controls, so a list of thousands opens as fast as a list of one.
#include <memory>

#include "model/Bem.hpp"
#include "model/ColecaoBens.hpp"
#include "ui/fichas/TFichaLista.hpp"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orva {

class TfmBens : public TFichaLista<Bem, ColecaoBens> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3060;

    TfmBens();
    ~TfmBens() override;

    void carregar(const IdDeclaracao& id) override;

    Bem* bemAtual() const { return itemAtual(); }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mostrarItem(Bem& bem) override;
  void campoAlterado() override;

private:
    void criarControles();
    void mostrarTotais();
    void codigoDigitado();
    void aplicarCodigo();
    void localizacaoEscolhida(int localizacao);
    void paisEscolhido();
    void repetir();

    QLabel* lbNumero_ = nullptr;
    QComboBox* cbCodigo_ = nullptr;
    QLabel* lbCodigo_ = nullptr;
    QRadioButton* rbBrasil_ = nullptr;
    QRadioButton* rbExterior_ = nullptr;
    QButtonGroup* grupoLocal_ = nullptr;
    QComboBox* cbPais_ = nullptr;
    QLabel* lbPais_ = nullptr;
    QPlainTextEdit* edDiscriminacao_ = nullptr;
    QLineEdit* edAnterior_ = nullptr;
    QLineEdit* edAtual_ = nullptr;
    QPushButton* btRepetir_ = nullptr;
    QLabel* lbTotalAnterior_ = nullptr;
    QLabel* lbTotalAtual_ = nullptr;
    QLabel* lbAnoAnterior_ = nullptr;
    QLabel* lbAnoAtual_ = nullptr;
    QComboBox* cbProcuraCodigo_ = nullptr;
};

}  // namespace orva
