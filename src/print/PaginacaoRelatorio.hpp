#pragma once
// Lays a report out on pages and draws it, in two passes: the first measures
// every band in the device's own fonts and places it on its page (keeping
// together what must stay together, repeating column heads on the pages a
// list runs on to); the second draws the pages, now that their count is known
// for the footer "Página n de N".
#include <QString>
#include <span>

#include "print/DocumentoRelatorio.hpp"

class QPagedPaintDevice;

namespace orva {

class PaginacaoRelatorio {
  public:
    // The footer of each page.
    static QString rodape(int pagina, int paginas);

    // Draws the report on the device (whose page must be A4 without margins,
    // the origin at the sheet's corner); answers the number of pages.
    // Raises EErroOrva when the device cannot be painted on.
    static int imprimir(const DocumentoRelatorio& documento, QPagedPaintDevice& dispositivo);
    // Several reports one after the other on the same device (each with its
    // own page count); answers the number of pages of all of them.
    static int imprimir(std::span<const DocumentoRelatorio> documentos, QPagedPaintDevice& dispositivo);
};

}  // namespace orva
