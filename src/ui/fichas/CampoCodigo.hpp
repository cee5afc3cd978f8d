#pragma once
// A kind code of a list ficha: an editable drop-down of the reference table with
// the kind's description beside it. Typing a code of the table's width, or
// choosing a row, stores it in the item and shows its description; an unknown
// code shows the item's own message beside the field and in an error dialog.
#include <QObject>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QWidget;

namespace orva {

class CampoCodigo : public QObject {
    Q_OBJECT
public:
    struct Acesso {
        std::function<std::string()> ler;
        std::function<void(const std::string&)> gravar;
        std::function<void()> validar;  // raises the item's message for a bad code
    };

    // `alterado` runs after a different code was stored.
    CampoCodigo(QWidget* pai, const QString& nomeObjeto, int largura, Acesso acesso, std::function<void()> alterado);

    QComboBox* grade() const { return grade_; }
    QLabel* descricao() const { return descricao_; }
    // The item's code and its description, without storing anything.
    void mostrar();

private:
    void digitado();

    QComboBox* grade_;
    QLabel* descricao_;
    int largura_;
    Acesso acesso_;
    std::function<void()> alterado_;
    bool mostrando_ = false;
};

}  // namespace orva
