#include "guiabar/ImpressaoGuia.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "guiabar/AmbienteQt.hpp"
#include "guiabar/DesenhistaPagina.hpp"
#include "guiabar/Emblema.hpp"
#include "guiabar/PaginaDarf.hpp"
#include "guiabar/VerificacaoDados.hpp"

namespace orva {

namespace {

constexpr std::string_view kErroDados = "Erro nos dados - Impressão CANCELADA";
constexpr std::string_view kErroImagem = "Erro interno (BMP)";
constexpr std::string_view kErroImpressora = "Erro na impressora";

// Units of the page: tenths of a millimetre.
constexpr double kUnidadesPorPolegada = 254.0;

// The slip carries the taxpayer's data: its file is made readable by the owner
// only before the printer writes into it (the printer keeps the mode of a file
// it truncates), whatever the umask.
void reservarPrivado(const std::filesystem::path& arquivo) {
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;  // the printer reports the file it cannot write
    ::fchmod(fd, 0600);
    ::close(fd);
}

// Where the page goes: the default printer, or the PDF file that GUIABAR_PDF names. The
// PDF is written beside its final name and moved there only once complete, so a failed
// call never leaves half a file behind.
class Destino {
  public:
    explicit Destino(std::string_view titulo) {
        const char* pdf = std::getenv("GUIABAR_PDF");
        if (pdf != nullptr && *pdf != '\0') {
            final_ = std::filesystem::path(pdf);
            temporario_ = final_;
            temporario_ += ".parcial";
            reservarPrivado(temporario_);
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(QString::fromStdString(temporario_.string()));
            // The whole sheet is the printable area of a PDF.
            printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        } else {
            const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
            if (padrao.isNull()) return;
            printer_ = std::make_unique<QPrinter>(padrao, QPrinter::HighResolution);
            if (!printer_->isValid()) {
                printer_.reset();
                return;
            }
        }
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(QPageLayout::Portrait);
        printer_->setCopyCount(1);
        printer_->setColorMode(QPrinter::GrayScale);
        printer_->setDocName(QString::fromUtf8(titulo.data(), static_cast<qsizetype>(titulo.size())));
    }

    ~Destino() {
        if (!temporario_.empty()) {
            std::error_code ignorado;  // after a successful move there is nothing left to remove
            std::filesystem::remove(temporario_, ignorado);
        }
    }
    Destino(const Destino&) = delete;
    Destino& operator=(const Destino&) = delete;

    // False when there is no default printer.
    bool aberto() const { return printer_ != nullptr; }
    QPrinter& printer() { return *printer_; }

    // After the painter ended: puts the PDF in place; a printer job needs nothing more.
    bool concluir() {
        if (temporario_.empty()) return true;
        std::error_code erro;
        std::filesystem::rename(temporario_, final_, erro);
        return !erro;
    }

  private:
    std::unique_ptr<QPrinter> printer_;
    std::filesystem::path final_;
    std::filesystem::path temporario_;
};

// Draws the page; false when the printer refused the job.
bool desenhar(Destino& destino, const DadosDarf& dados, const QImage& emblema) {
    QPainter painter;
    if (!painter.begin(&destino.printer())) return false;
    const double escala = destino.printer().resolution() / kUnidadesPorPolegada;
    painter.scale(escala, escala);
    DesenhistaPagina(painter, emblema).desenhar(PaginaDarf::compor(dados));
    return painter.end();
}

}  // namespace

int ImpressaoGuia::imprimir(const DadosDarf& dados) {
    const AmbienteQt ambiente;
    if (!VerificacaoDados::valida(dados)) {
        ambiente.avisar(dados.titulo(), kErroDados);
        return 0;
    }
    if (!ambiente.podeDesenhar()) {
        ambiente.avisar(dados.titulo(), kErroImpressora);
        return 0;
    }
    const QImage emblema = Emblema::criar();
    if (emblema.isNull()) {
        ambiente.avisar(dados.titulo(), kErroImagem);
        return 0;
    }
    Destino destino(dados.titulo());
    if (!destino.aberto() || !desenhar(destino, dados, emblema) || !destino.concluir()) {
        ambiente.avisar(dados.titulo(), kErroImpressora);
        return 0;
    }
    return 1;
}

}  // namespace orva
