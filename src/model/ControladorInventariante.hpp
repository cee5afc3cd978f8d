#pragma once
// Forwards the estate administrator of a return and saving it. The factory
// creates the administrators' registry together with this controller.
#include "model/CadastroInventariantes.hpp"
#include "model/ControladorUnico.hpp"
#include "model/Inventariante.hpp"

namespace orva {

class ControladorInventariante : public ControladorUnico<CadastroInventariantes, Inventariante> {
public:
    explicit ControladorInventariante(IRepositorioInventariante& repositorio);
};

}  // namespace orva
