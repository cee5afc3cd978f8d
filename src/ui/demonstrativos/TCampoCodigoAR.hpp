#pragma once
// A code field of the rural fichas: an editable drop-down grid of a reference
// table with the code's description beside it. Typing a code and leaving, or
// choosing a row, stores the code; an unknown code shows the entity's message
// beside the field and in an error dialog.
#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QWidget;

namespace orva {

class TCampoCodigoAR : public QObject {
    Q_OBJECT
public:
    struct Acesso {
        std::function<QString()> ler;                 // the entity's code as shown
        std::function<void(const QString&)> gravar;  // stores a typed code
        std::function<void()> validar;                // raises the entity's message
        std::function<void()> alterado;               // after a new code was stored
    };

    TCampoCodigoAR(QWidget* pai, const QString& nomeObjeto, Acesso acesso);

    QComboBox* grade() const { return grade_; }
    QLabel* descricao() const { return descricao_; }
    // Shows the entity's code and its description.
    void mostrar();

private:
    void digitado();

    QComboBox* grade_;
    QLabel* descricao_;
    Acesso acesso_;
    bool mostrando_ = false;
};

}  // namespace orva
