#pragma once
// The ficha "Dívidas e Ônus Reais": one debt at a time, walked with the record
// navigator, with the totals of the whole list for both years.
#include <memory>

#include "model/ColecaoDividas.hpp"
#include "model/Divida.hpp"
#include "ui/fichas/TFichaLista.hpp"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace orva {

class CampoCodigo;

class TfmDividas : public TFichaLista<Divida, ColecaoDividas> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3070;

    TfmDividas();

    void carregar(const IdDeclaracao& id) override;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mostrarItem(Divida& item) override;
  void campoAlterado() override;

private:
    void criarControles();
    void mostrarTotais();
    void discriminacaoDeixada();

    QLabel* lbNumero_ = nullptr;
    CampoCodigo* codigo_ = nullptr;
    QPlainTextEdit* edDiscriminacao_ = nullptr;
    QLineEdit* edAnterior_ = nullptr;
    QLineEdit* edAtual_ = nullptr;
    QLabel* lbTotalAnterior_ = nullptr;
    QLabel* lbTotalAtual_ = nullptr;
};

}  // namespace orva
