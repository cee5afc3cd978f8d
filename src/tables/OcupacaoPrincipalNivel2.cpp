/*
 * Builds one level-2 occupation row by moving its group code, code and description into its
 * fields.
 */
#include "tables/OcupacaoPrincipalNivel2.hpp"

#include <utility>

namespace orva {

OcupacaoPrincipalNivel2::OcupacaoPrincipalNivel2(std::string codigoGrupo, std::string codigo, std::string descricao)
    : codigoGrupo_(std::move(codigoGrupo)), codigo_(std::move(codigo)), descricao_(std::move(descricao)) {}

}  // namespace orva
