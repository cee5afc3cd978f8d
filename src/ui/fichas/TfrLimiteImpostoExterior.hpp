#pragma once
// "Limite de imposto pago no exterior": shown when the tax paid abroad typed
// exceeds the legal limit, with the tax due with and without the income from
// abroad and their difference. The typed value is kept; the computation uses
// the limit.
#include "ui/dialogos/TfrLimiteDeducao.hpp"

namespace orva {

class TfrLimiteImpostoExterior : public TfrLimiteDeducao {
    Q_OBJECT
public:
    TfrLimiteImpostoExterior(double comExterior, double semExterior, double limite, QWidget* pai = nullptr);

    // Shows the dialog modally until "&OK".
    static void mostrar(double comExterior, double semExterior, double limite, QWidget* pai);
};

}  // namespace orva
