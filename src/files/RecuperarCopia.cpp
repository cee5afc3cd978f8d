/*
 * Builds the restore dialog's file filter: four name patterns joined by semicolons.
 */
#include "files/RecuperarCopia.hpp"

namespace orva {

std::string RecuperarCopia::filtro() {
    std::string filtro;
    for (const char* final : {"-ORIGI.DBK", "-RETIF.DBK", "-ORIGI.DEC", "-RETIF.DEC"})
        filtro += (filtro.empty() ? "" : ";") + std::string(11, '?') + "-ORVA-2004-2003" + final;
    return filtro;
}

}  // namespace orva
