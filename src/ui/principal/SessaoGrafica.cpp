/*
 * Decides from the environment and the command line, before any Qt object exists, whether a
 * graphical platform is there; an empty variable counts as unset.
 */
#include "SessaoGrafica.hpp"

#include <cstdlib>
#include <string_view>

namespace orva {

namespace {

bool definida(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor != nullptr && *valor != '\0';
}

}  // namespace

bool SessaoGrafica::disponivel(int argc, char** argv) {
    if (definida("DISPLAY") || definida("WAYLAND_DISPLAY") || definida("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        if (argumento == "-platform" || argumento == "--platform") return true;
    }
    return false;
}

}  // namespace orva
