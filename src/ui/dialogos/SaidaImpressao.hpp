#pragma once
// Where the pages of the window's printouts go. The pages are first shown in a
// print preview, from which the user prints them on the default printer or
// saves them as a PDF file; with no printer installed they go straight to a
// PDF file, whose name the user confirms (the suggestion is the print job's
// name in the user's documents folder). The bar-code payment slip is printed by
// the payment-slip library, into a PDF file when there is no printer.
// Tests replace both ways out.
#include <functional>
#include <string>
#include <vector>

#include "print/DarfAdaptor.hpp"
#include "print/DocumentoRelatorio.hpp"

class QWidget;

namespace orva {

class SaidaImpressao {
  public:
    // The help on a difficulty in printing, offered by the preview and the
    // choice of the PDF file.
    static constexpr int kAjudaDificuldade = 17010;

    // true when the pages went out (printed, or saved as PDF); false when the
    // user gave up or a failure was shown.
    using Entrega = std::function<bool(QWidget* pai, const std::vector<DocumentoRelatorio>& documentos)>;
    using EntregaDarf = std::function<bool(QWidget* pai, const DarfAdaptor& darf)>;

    // The pages, in one preview (or one PDF file) for all the reports given;
    // whether they went out (a failure is shown here, a cancel says nothing).
    static bool entregar(QWidget* pai, const std::vector<DocumentoRelatorio>& documentos);
    // The bar-code slip: true when the library printed it.
    static bool entregarDarf(QWidget* pai, const DarfAdaptor& darf);

    // Each answers the way out it replaces; an empty one restores the program's own.
    static Entrega instalar(Entrega entrega);
    static EntregaDarf instalarDarf(EntregaDarf entrega);

    // The pages into a PDF file, the way out when there is no printer: asks
    // where to save it; false when the user gives up.
    static bool gravarPdf(QWidget* pai, const std::vector<DocumentoRelatorio>& documentos);

    // "<documents>/529.982.247-25-Declaração-ORVA 2004.pdf".
    static std::string pdfSugerido(const std::string& nomeTrabalho);

  private:
    static bool previsualizar(QWidget* pai, const std::vector<DocumentoRelatorio>& documentos);
    static bool imprimirDarf(QWidget* pai, const DarfAdaptor& darf);
};

}  // namespace orva
