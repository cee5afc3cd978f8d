/*
 * Paginates report documents through PaginacaoRelatorio onto either an in-memory PDF or the
 * default printer, both on A4 portrait with no margins. Each entry point first creates an
 * AmbienteImpressao, so a Qt GUI application exists while painting. The single-document overloads
 * wrap the document in a one-element span. gravarPdf builds the PDF bytes in memory, then hands
 * them to GravacaoAtomica to write.
 */
#include "print/DestinoImpressao.hpp"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "print/AmbienteImpressao.hpp"
#include "print/PaginacaoRelatorio.hpp"

namespace orva {

namespace {

// Dots per inch of the PDF canvas.
constexpr int kResolucaoPdf = 600;

QString qtexto(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

std::string DestinoImpressao::pdf(const DocumentoRelatorio& documento, int* paginas) {
    return pdf(std::span<const DocumentoRelatorio>(&documento, 1), paginas);
}

std::string DestinoImpressao::pdf(std::span<const DocumentoRelatorio> documentos, int* paginas) {
    if (documentos.empty()) throw EErroOrva("Não há páginas a imprimir");
    // Only the first document's job name titles the PDF, though all of the documents are paginated
    // into it.
    const DocumentoRelatorio& documento = documentos.front();
    // Created before the writer so that painting has a Qt application, and it lives on past the
    // writer's block below.
    const AmbienteImpressao ambiente;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int total = 0;
    {
        // The writer is scoped so that the PDF is complete in the buffer before its bytes are read
        // below.
        QPdfWriter escritor(&buffer);
        escritor.setResolution(kResolucaoPdf);
        escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        escritor.setTitle(qtexto(documento.nomeTrabalho));
        escritor.setCreator(QStringLiteral("ORVA 2004"));
        total = PaginacaoRelatorio::imprimir(documentos, escritor);
    }
    // paginas may be null when the caller does not need the count.
    if (paginas != nullptr) *paginas = total;
    const QByteArray& bytes = buffer.data();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int DestinoImpressao::gravarPdf(const DocumentoRelatorio& documento, const std::string& caminho) {
    return gravarPdf(std::span<const DocumentoRelatorio>(&documento, 1), caminho);
}

int DestinoImpressao::gravarPdf(std::span<const DocumentoRelatorio> documentos, const std::string& caminho) {
    int paginas = 0;
    const std::string bytes = pdf(documentos, &paginas);
    GravacaoAtomica::gravar(caminho, bytes);
    return paginas;
}

int DestinoImpressao::imprimirNaImpressora(const DocumentoRelatorio& documento) {
    const AmbienteImpressao ambiente;
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull()) throw EErroOrva(kSemImpressora);
    QPrinter impressora(padrao, QPrinter::HighResolution);
    if (!impressora.isValid()) throw EErroOrva(kSemImpressora);
    impressora.setFullPage(true);
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    impressora.setDocName(qtexto(documento.nomeTrabalho));
    return PaginacaoRelatorio::imprimir(documento, impressora);
}

}  // namespace orva
