#pragma once
// The notice shown each time the variable-income ficha opens: who must fill
// in the demonstrative. Modal over the window, closed with "&OK"; it does not
// hold the caller waiting, so the ficha finishes showing behind it.
#include <QDialog>
#include <functional>

namespace orva {

class TfrAvisoRendaVariavel : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = "DEMONSTRATIVO DE RENDA VARIÁVEL";

    explicit TfrAvisoRendaVariavel(QWidget* pai);

    // Opens the notice over the window; `aoFechar` runs once it is closed.
    static TfrAvisoRendaVariavel* abrir(QWidget* pai, std::function<void()> aoFechar);
};

}  // namespace orva
