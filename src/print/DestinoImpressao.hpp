#pragma once
// Where a report's pages go: into a PDF file, written whole or not at all, or
// to the default printer of the system (CUPS on Linux), under the report's job
// name.
#include <span>
#include <string>

#include "print/DocumentoRelatorio.hpp"

namespace orva {

class DestinoImpressao {
  public:
    static constexpr const char* kSemImpressora =
        "Não há impressora padrão instalada. Grave a impressão em um arquivo PDF.";

    // Answers the number of pages; raises EInOutError when the file cannot be written.
    static int gravarPdf(const DocumentoRelatorio& documento, const std::string& caminho);
    // Several reports one after the other in one file (the first one names it).
    static int gravarPdf(std::span<const DocumentoRelatorio> documentos, const std::string& caminho);
    // Answers the number of pages; raises EErroOrva when there is no default printer.
    static int imprimirNaImpressora(const DocumentoRelatorio& documento);
    // The pages as the bytes of a PDF document.
    static std::string pdf(const DocumentoRelatorio& documento, int* paginas = nullptr);
    static std::string pdf(std::span<const DocumentoRelatorio> documentos, int* paginas = nullptr);
};

}  // namespace orva
