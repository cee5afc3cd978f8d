/*
 * Constructs the issues widget under its parent and keeps a reference to the main window.
 */
#include "ui/TFMPendencias.hpp"

#include "ui/TFMPrincipal.hpp"

namespace orva {

TFMPendencias::TFMPendencias(TFMPrincipal& janela, QWidget* pai) : QWidget(pai), janela_(janela) {}

void TFMPendencias::verificar(TFMPrincipal&, const IdDeclaracao&, bool) {}

}  // namespace orva
