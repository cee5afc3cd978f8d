#pragma once
// The keys the main window answers wherever the focus is in it: F5 (on its
// release) runs the verification, Ctrl with Delete, Home, End, Up or Down works
// on the items of the ficha shown, Enter moves on as Tab does (except where it
// has a meaning of its own), and the ficha shown hears of Tab after Tab's own
// handling. Installed on the application, it looks at the window's keys only.
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace orva {

class TFrameGenerico;

class AtalhosPrincipal : public QObject {
  public:
    struct Janela {
        QWidget* janela;
        std::function<TFrameGenerico*()> frameAtual;  // none while no ficha is shown
        std::function<bool()> verificar;              // false when the verification is not available
        std::function<void()> avancar;                // the focus to the next control
    };

    explicit AtalhosPrincipal(Janela janela);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    bool teclaPressionada(QWidget* widget, const QKeyEvent& tecla);

    Janela janela_;
};

}  // namespace orva
