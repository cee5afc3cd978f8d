/*
 * Builds the estate administrators' registry over the given repository and hands its ownership to
 * ControladorUnico.
 */
#include "model/ControladorInventariante.hpp"

#include <memory>

namespace orva {

ControladorInventariante::ControladorInventariante(IRepositorioInventariante& repositorio)
    : ControladorUnico(std::make_unique<CadastroInventariantes>(repositorio)) {}

}  // namespace orva
