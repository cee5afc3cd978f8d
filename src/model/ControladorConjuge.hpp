#pragma once
// Forwards the spouse of a return, saving it and the spouse's figure carried to
// the summary.
#include "model/CadastroConjuges.hpp"
#include "model/Conjuge.hpp"
#include "model/ControladorUnico.hpp"

namespace orva {

class ControladorConjuge : public ControladorUnico<CadastroConjuges, Conjuge> {
public:
    using ControladorUnico::ControladorUnico;

    double resultado(const IdDeclaracao& id) const;
};

}  // namespace orva
