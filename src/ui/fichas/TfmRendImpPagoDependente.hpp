#pragma once
// The ficha "Demais Rendimentos e Imposto Pago dos Dependentes": the holder's
// ficha over the dependents' amounts.
#include "ui/fichas/TfmRendImpPago.hpp"

namespace orva {

class TfmRendImpPagoDependente : public TfmRendImpPago {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3041;

    TfmRendImpPagoDependente();
};

}  // namespace orva
