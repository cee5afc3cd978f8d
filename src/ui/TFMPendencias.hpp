#pragma once
// The window "Verificação de Pendências": the issues of the open return, errors
// first marked apart from warnings, each one taking the user to its ficha and
// field when clicked. The same list may live in the main window's right panel
// instead of a window of its own (preference PendenciaAberta).
#include <QWidget>

#include "model/IdDeclaracao.hpp"

namespace orva {

class TFMPrincipal;

class TFMPendencias : public QWidget {
    Q_OBJECT
public:
    // Runs the verification of the return and shows its issues, in the main
    // window's panel when naJanela, otherwise in a window of their own.
    static void verificar(TFMPrincipal& janela, const IdDeclaracao& id, bool naJanela);

    explicit TFMPendencias(TFMPrincipal& janela, QWidget* pai = nullptr);

private:
    TFMPrincipal& janela_;
};

}  // namespace orva
