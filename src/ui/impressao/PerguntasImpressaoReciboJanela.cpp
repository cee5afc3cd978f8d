/*
 * Gives the receipt printing's question interface a window form. Notices go to the message
 * service's boxes, ocupado holds a wait cursor while true, and aCadaArquivo processes pending
 * events so the window repaints between files.
 */
#include "ui/impressao/PerguntasImpressaoReciboJanela.hpp"

#include <QApplication>

#include "ui/base/CursorTemporario.hpp"
#include "usecases/AvisosMensagens.hpp"

namespace orva {

PerguntasImpressaoReciboJanela::PerguntasImpressaoReciboJanela() = default;

// Defined here, where CursorTemporario is complete, because a unique_ptr member of an incomplete
// type needs its destructor defined where the type is known.
PerguntasImpressaoReciboJanela::~PerguntasImpressaoReciboJanela() = default;

void PerguntasImpressaoReciboJanela::informar(const Aviso& aviso) { AvisosMensagens::mostrar(aviso); }

void PerguntasImpressaoReciboJanela::ocupado(bool ocupado) {
    if (ocupado)
        ampulheta_ = std::make_unique<CursorTemporario>(Qt::WaitCursor);
    else
        ampulheta_.reset();
}

void PerguntasImpressaoReciboJanela::aCadaArquivo() { QApplication::processEvents(); }

}  // namespace orva
