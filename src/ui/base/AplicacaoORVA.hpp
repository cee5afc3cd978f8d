#pragma once
// The application object of the desktop program: the regional conventions of
// the program whatever the system's, the title and icon, and the one place
// where an exception that no handler caught ends up (the main window installs
// what is done with it).
#include <QApplication>
#include <exception>
#include <functional>

namespace orva {

class AplicacaoORVA : public QApplication {
    Q_OBJECT
public:
    using Tratador = std::function<void(std::exception_ptr)>;

    AplicacaoORVA(int& argc, char** argv);

    // Title "ORVA2004" and the icon "nrx.ico" of the program's own folder.
    void prepararAplicacao();
    // Brazilian conventions ("." for thousands, "," for decimals, dd/MM/yyyy),
    // never the system's, and Qt's own texts in Portuguese where Qt's
    // translations are installed.
    static void aplicarConvencoesRegionais();

    // The handler of exceptions that escaped every event handler.
    static void instalarTratador(Tratador tratador);
    // Hands an exception that nobody caught to the installed handler.
    static void tratarExcecao(std::exception_ptr excecao);

    bool notify(QObject* receptor, QEvent* evento) override;
};

}  // namespace orva
