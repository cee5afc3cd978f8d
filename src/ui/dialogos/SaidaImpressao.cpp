/*
 * Sends report pages and the bar-code slip out of the program. entregar takes one of three ways in
 * order: a replacement installed through instalar, then the print preview when a default printer
 * exists, then a PDF file. The preview paints the pages through PaginacaoRelatorio. Its toolbar
 * gains a "save as PDF" action that reuses gravarPdf. The slip goes through ImpressaoDarf, and
 * without a printer the GUIABAR_PDF environment variable names the PDF file for it.
 */
#include "ui/dialogos/SaidaImpressao.hpp"

#include <stdlib.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QToolBar>
#include <utility>

#include "core/TMsgErro.hpp"
#include "print/DestinoImpressao.hpp"
#include "print/ImpressaoDarf.hpp"
#include "print/PaginacaoRelatorio.hpp"
#include "ui/dialogos/TOpenDialogORVA.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

namespace {

// A function-local static is built on first use, so instalar works before any printing. An empty
// std::function means the program's own way out.
SaidaImpressao::Entrega& entregaInstalada() {
    static SaidaImpressao::Entrega entrega;
    return entrega;
}

SaidaImpressao::EntregaDarf& entregaDarfInstalada() {
    static SaidaImpressao::EntregaDarf entrega;
    return entrega;
}

// A null default printer means no default printer is set up. The output then falls back to PDF.
bool temImpressora() { return !QPrinterInfo::defaultPrinter().isNull(); }

// Where no printer is installed the pages go to a PDF file; F1 in the dialog
// tells what to do when printing is difficult.
QString pedirPdf(QWidget* pai, const std::string& nomeTrabalho) {
    QFileDialog dialogo(pai, QStringLiteral("Salvar como PDF"),
                        QString::fromStdString(SaidaImpressao::pdfSugerido(nomeTrabalho)),
                        QStringLiteral("Documentos PDF (*.pdf)"));
    dialogo.setObjectName(QStringLiteral("dlgSalvarPdf"));
    // Qt's own dialog is used so that the labels below and the child widgets searched by
    // acomodarTextos exist.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // Qt's own words, in the program's language.
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Salvar em:"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("&Nome do arquivo:"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Salvar como tipo:"));
    dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("&Salvar"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancelar"));
    dialogo.resize(760, 440);
    TOpenDialogORVA::acomodarTextos(dialogo);
    TfmAjuda::ligar(dialogo, SaidaImpressao::kAjudaDificuldade);
    // An empty QString on cancel or on an empty selection. Callers take it as the user giving up.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().front();
}

}  // namespace

SaidaImpressao::Entrega SaidaImpressao::instalar(Entrega entrega) {
    // The previous way out is returned, so a test can put it back afterwards.
    return std::exchange(entregaInstalada(), std::move(entrega));
}

SaidaImpressao::EntregaDarf SaidaImpressao::instalarDarf(EntregaDarf entrega) {
    return std::exchange(entregaDarfInstalada(), std::move(entrega));
}

std::string SaidaImpressao::pdfSugerido(const std::string& nomeTrabalho) {
    // The documents folder where there is one, else the user's own.
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (pasta.isEmpty() || !QDir(pasta).exists()) pasta = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return (pasta + QStringLiteral("/") + QString::fromStdString(nomeTrabalho) + QStringLiteral(".pdf")).toStdString();
}

bool SaidaImpressao::entregar(QWidget* pai, const std::vector<DocumentoRelatorio>& documentos) {
    // An empty list ends here with nothing shown. This guard keeps the front() reads in
    // previsualizar and gravarPdf on a non-empty list.
    if (documentos.empty()) return false;
    if (entregaInstalada()) return entregaInstalada()(pai, documentos);
    if (temImpressora()) return previsualizar(pai, documentos);
    return gravarPdf(pai, documentos);
}

bool SaidaImpressao::entregarDarf(QWidget* pai, const DarfAdaptor& darf) {
    if (entregaDarfInstalada()) return entregaDarfInstalada()(pai, darf);
    return imprimirDarf(pai, darf);
}

bool SaidaImpressao::previsualizar(QWidget* pai, const std::vector<DocumentoRelatorio>& documentos) {
    QPrinter impressora(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    // Full page with zero margins on portrait A4, so the pagination places everything from the
    // paper's edge.
    impressora.setFullPage(true);
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    impressora.setDocName(QString::fromStdString(documentos.front().nomeTrabalho));
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setWindowTitle(QStringLiteral("Visualizar impressão - ") +
                          QString::fromStdString(documentos.front().nomeTrabalho));
    TfmAjuda::ligar(previa, SaidaImpressao::kAjudaDificuldade);
    // The pages that could not be made were said at once; printed, they are no success.
    bool falhou = false;
    // paintRequested can fire at every preview refresh and at printing. The locals caught by
    // reference outlive exec, and once any paint fails, falhou stays true.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [&documentos, &falhou](QPrinter* p) {
        try {
            PaginacaoRelatorio::imprimir(documentos, *p);
        } catch (const std::exception& e) {
            falhou = true;
            TMsgErro::mostrarErro("%s", std::string(e.what()));
        }
    });
    // Without a toolbar the preview simply lacks the PDF action.
    if (QToolBar* barra = previa.findChild<QToolBar*>()) {
        QAction* pdf = barra->addAction(QStringLiteral("Salvar como PDF..."));
        pdf->setObjectName(QStringLiteral("acSalvarPdf"));
        QObject::connect(pdf, &QAction::triggered, &previa, [&previa, &documentos] {
            // A saved file accepts the preview, which makes exec return Accepted. A cancel or a
            // failure keeps the preview open.
            if (gravarPdf(&previa, documentos)) previa.accept();
        });
    }
    // The preview closes accepted when it printed or saved; closed otherwise, nothing went out.
    return previa.exec() == QDialog::Accepted && !falhou;
}

bool SaidaImpressao::gravarPdf(QWidget* pai, const std::vector<DocumentoRelatorio>& documentos) {
    const QString arquivo = pedirPdf(pai, documentos.front().nomeTrabalho);
    if (arquivo.isEmpty()) return false;
    // A writer's exception is shown to the user and answered false. A cancel is answered false
    // silently.
    try {
        DestinoImpressao::gravarPdf(documentos, arquivo.toStdString());
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        return false;
    }
    return true;
}

bool SaidaImpressao::imprimirDarf(QWidget* pai, const DarfAdaptor& darf) {
    // With a printer the library prints at once, and no file is asked for.
    if (temImpressora()) return ImpressaoDarf().imprimir(darf);
    // Without a printer the library writes the page into the file GUIABAR_PDF names.
    const QString arquivo = pedirPdf(pai, darf.cpfCnpj + "-Darf-ORVA 2004");
    if (arquivo.isEmpty()) return false;
    // The variable is process-wide and overwritten if already set. It is removed right after the
    // print, so a later print on a printer is not sent to the file.
    setenv("GUIABAR_PDF", arquivo.toLocal8Bit().constData(), 1);
    const bool impresso = ImpressaoDarf().imprimir(darf);
    unsetenv("GUIABAR_PDF");
    return impresso;
}

}  // namespace orva
