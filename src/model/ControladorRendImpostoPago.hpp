#pragma once
// Forwards the "Demais Rendimentos e Imposto Pago" record of a simplified
// return, whether the return has one yet, and saving it.
#include "model/CadastroRendImpostoPago.hpp"
#include "model/ControladorUnico.hpp"
#include "model/RendImpostoPago.hpp"

namespace orva {

class ControladorRendImpostoPago : public ControladorUnico<CadastroRendImpostoPago, RendImpostoPago> {
public:
    using ControladorUnico::ControladorUnico;

    bool existe(const IdDeclaracao& id) const;
};

}  // namespace orva
