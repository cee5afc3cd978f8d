#pragma once
// "Importação do Demonstrativo de Moeda Estrangeira": shown each time the
// foreign-currency ficha of assets acquired in reais is opened.
#include "ui/demonstrativos/TFmAvisoDemonstrativo.hpp"

namespace orva {

class TFmAvisoAbreGCME : public TFmAvisoDemonstrativo {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = "Importação do Demonstrativo de Moeda Estrangeira";

    explicit TFmAvisoAbreGCME(QWidget* pai = nullptr);
    // Shows the notice modally until "&OK".
    static void mostrar(QWidget* pai);
};

}  // namespace orva
