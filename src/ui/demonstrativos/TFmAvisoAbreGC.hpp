#pragma once
// "Importação do Demonstrativo de Ganhos de Capital": shown each time the
// real-estate ficha of the capital-gains demonstrative is opened.
#include "ui/demonstrativos/TFmAvisoDemonstrativo.hpp"

namespace orva {

class TFmAvisoAbreGC : public TFmAvisoDemonstrativo {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = "Importação do Demonstrativo de Ganhos de Capital";

    explicit TFmAvisoAbreGC(QWidget* pai = nullptr);
    // Shows the notice modally until "&OK".
    static void mostrar(QWidget* pai);
};

}  // namespace orva
