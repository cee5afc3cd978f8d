#pragma once
// The layout tables of each family of declaration files, one source file per
// family; CatalogoLayouts is the only reader.
#include <span>

#include "files/LayoutRegistro.hpp"

namespace orva {

std::span<const LayoutRegistro> layoutsFamilia1();
std::span<const LayoutRegistro> layoutsFamilia5();
std::span<const LayoutRegistro> layoutsFamilia6();
std::span<const LayoutRegistro> layoutsFamilia9();
std::span<const LayoutRegistro> layoutsFamilia10();

}  // namespace orva
