#pragma once
// The search of a list ficha: two radio buttons choose whether the list is
// walked by entry number or by kind code (the registry's sort index), the edit
// under "  N° do Item:" shows the item of that number and the drop-down under
// the code's caption shows the first item of the kind chosen. The ficha says
// what each choice does; the controls and their wiring live here once.
#include <QGroupBox>
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace orva {

class PesquisaLista : public QGroupBox {
    Q_OBJECT
public:
    struct Acoes {
        std::function<void(int)> ordenar;                    // kOrdemDocumento or kOrdemCodigo
        std::function<void(int)> mostrarNumero;              // a position from 1
        std::function<void(const std::string&)> mostrarCodigo;
    };

    // `opcaoCodigo` is the radio button's caption ("Código do Bem"), `legendaCodigo`
    // the drop-down's ("código do bem:").
    PesquisaLista(QWidget* pai, const QString& opcaoCodigo, const QString& legendaCodigo, Acoes acoes);

    QComboBox* codigos() const { return cbCodigo_; }

private:
    void ordemEscolhida(int ordem);

    Acoes acoes_;
    QRadioButton* rbPorNumero_;
    QRadioButton* rbPorCodigo_;
    QLineEdit* edNumero_;
    QComboBox* cbCodigo_;
};

}  // namespace orva
