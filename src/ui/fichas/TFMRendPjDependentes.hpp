#pragma once
// The ficha "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes": the
// holder's ficha over the dependents' list, with the CPF of the dependent who
// received each income.
#include "ui/fichas/TFMRendPJ.hpp"

namespace orva {

class TFMRendPjDependentes : public TFMRendPJ {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3021;

    TFMRendPjDependentes();
};

}  // namespace orva
