#pragma once
// The bank account for the refund on a summary page: the bank code with the
// bank's name from the banks table, the agency and its check digit, the
// account and its check digit. Enabled only while there is a refund; the
// taxpayer living abroad gets the fixed account of the New York branch, shown
// and not typed. A bank code not in the table never reaches the return.
#include <QGroupBox>
#include <functional>

class QComboBox;
class QLineEdit;

namespace orva {

class CampoCodigo;
class Declaracao;
class TabelaCampos;

class QuadroBancario : public QGroupBox {
    Q_OBJECT
public:
    // The captions shown: the box's title and those of the five fields (an
    // empty caption leaves the field under the caption before it).
    struct Legendas {
        QString titulo, banco, agencia, dvAgencia, conta, dvConta;
    };

    // The fields join the page's table; each stores what was typed in the
    // return when it is left, and `alterado` follows.
    QuadroBancario(QWidget* pai, const Legendas& legendas, TabelaCampos& campos,
                   std::function<Declaracao&()> declaracao, std::function<void()> alterado);

    // At each activation of the page: the rules of the refund account, then
    // the stored account shown. The flag is the page's own.
    void ativar(bool& contribuinteExterior);
    // The five fields into the return, as shown.
    void guardar();

    QComboBox* banco() const;
    QWidget* primeiroCampo() const;

private:
    std::function<Declaracao&()> declaracao_;
    CampoCodigo* banco_ = nullptr;
    QLineEdit* agencia_ = nullptr;
    QLineEdit* dvAgencia_ = nullptr;
    QLineEdit* conta_ = nullptr;
    QLineEdit* dvConta_ = nullptr;
};

}  // namespace orva
