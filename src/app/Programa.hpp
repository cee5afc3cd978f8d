#pragma once
// The desktop program's life, from its start-up checks to the closing of its
// window: main() runs it as it is; a program for photographs or measurements
// runs it with something of its own added once the window is shown.
#include <QObject>
#include <functional>
#include <memory>

namespace orva {

class TFMPrincipal;

struct InicioPrograma {
    // Someone is there to close the welcome window (not so in a photograph).
    bool comPlateia = true;
    // Called once the main window is shown; what it returns lives until the
    // program's event loop ends, and goes before the window.
    std::function<std::unique_ptr<QObject>(TFMPrincipal&)> aoMostrar;
};

int executarOrva2002(int argc, char** argv, const InicioPrograma& inicio = {});

}  // namespace orva
