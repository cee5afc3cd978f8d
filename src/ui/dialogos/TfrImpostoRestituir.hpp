#pragma once
// "Dados da Restituição": the bank account for the refund, asked while the
// delivery file is written. OK stays disabled until the bank code is one of the
// banks table, so an unknown bank never reaches the return. A taxpayer living
// abroad is not asked (GravacaoEntrega sets the fixed account of the New York
// branch).
#include <QDialog>

#include "model/IdDeclaracao.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orva {

class Declaracao;

class TfrImpostoRestituir : public QDialog {
    Q_OBJECT
public:
    TfrImpostoRestituir(const IdDeclaracao& id, QWidget* pai = nullptr);

    // The refund's account as the writing for delivery settles it (a taxpayer
    // abroad gets the fixed account, anyone else this dialog): true when the
    // bank data are settled (and saved), false when the user cancelled.
    static bool executar(const IdDeclaracao& id, QWidget* pai);

    QLineEdit* campoBanco() const { return banco_; }
    QLabel* nomeBanco() const { return nomeBanco_; }
    QPushButton* botaoOk() const { return ok_; }
    QComboBox* gradeBancos() const { return grade_; }

protected:
    void accept() override;

private:
    void aoDigitarBanco(const QString& texto);
    void aoSairDoBanco();
    void escolherBanco(int linha);
    // Stores the code and shows its bank when it is in the table.
    bool aplicarCodigo(const QString& codigo);

    IdDeclaracao id_;
    Declaracao& declaracao_;
    QLineEdit* banco_ = nullptr;
    QComboBox* grade_ = nullptr;
    QLabel* nomeBanco_ = nullptr;
    QLineEdit* agencia_ = nullptr;
    QLineEdit* dvAgencia_ = nullptr;
    QLineEdit* conta_ = nullptr;
    QLineEdit* dvConta_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace orva
