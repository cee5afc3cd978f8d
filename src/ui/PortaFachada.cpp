/*
 * Keeps the installed door in a function-local static pointer that starts null and changes only
 * through instalar.
 */
#include "ui/PortaFachada.hpp"

namespace orva {

namespace {
PortaFachada*& instalada() {
    static PortaFachada* porta = nullptr;
    return porta;
}
}  // namespace

PortaFachada* PortaFachada::obter() { return instalada(); }

void PortaFachada::instalar(PortaFachada* porta) { instalada() = porta; }

}  // namespace orva
