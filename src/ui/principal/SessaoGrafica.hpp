#pragma once
// Whether the desktop program has a screen to open its window on. Without one,
// Qt would end the process inside its platform plugin with a message meant
// for developers; the program says instead, in one line, what to do.
namespace orva {

class SessaoGrafica {
public:
    // The line printed when there is no graphical session.
    static constexpr const char* kSemSessao =
        "O orva2002 precisa de uma sessão gráfica (DISPLAY ou WAYLAND_DISPLAY); sem ela use o orvacli, "
        "cujos comandos orvacli --help (ou ./run.sh --help) lista.";

    // A display of X or Wayland in the environment, or a platform chosen on
    // purpose (QT_QPA_PLATFORM, such as offscreen, or the -platform argument).
    static bool disponivel(int argc, char** argv);
};

}  // namespace orva
