#pragma once
// What a ficha may ask of the window that shows it: one of the window's
// commands, run as its menu or button runs it (nothing while the command is
// not available), and opening a return again. The main window answers; a
// ficha shown anywhere else (a test's lone frame) finds no one to ask.
class QWidget;

namespace orva {

class IdDeclaracao;

class ComandosJanela {
  public:
    enum class Comando {
        Ajuda,                   // the help of the control with the focus
        ImportarLucrino,         // the capital gains of the companion program
        ImportarLucrinoCambial,  // its gains in foreign currency
    };

    virtual ~ComandosJanela() = default;

    virtual void executar(Comando comando) = 0;
    // Opens the return, closing the one open (after the event that asked, so
    // the ficha that asked is not released under itself).
    virtual void reabrirDeclaracao(const IdDeclaracao& id) = 0;

    // The commands of the window that shows `widget`; none outside it.
    static ComandosJanela* da(const QWidget* widget);
};

}  // namespace orva
