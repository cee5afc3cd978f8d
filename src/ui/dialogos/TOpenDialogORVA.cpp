/*
 * File dialogs in the program's language, on Qt's own widgets. escolher opens one or more existing
 * files through a name filter and returns their paths, empty on cancel. escolherPasta picks a
 * folder. acomodarTextos widens the list and the places panel, and it is shared with the PDF
 * dialog of SaidaImpressao.
 */
#include "ui/dialogos/TOpenDialogORVA.hpp"

#include <QHeaderView>
#include <QKeySequence>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

TOpenDialogORVA::TOpenDialogORVA(QWidget* pai, const QString& titulo, const QString& nomeFiltro,
                                 const QString& padroes, const QString& botao, int topico, const QString& pasta)
    : QFileDialog(pai, titulo, pasta) {
    setObjectName(QStringLiteral("OpenDialogORVA"));
    // Qt's own dialog, so the labels and the children searched by acomodarTextos exist.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    // Several existing files can be chosen at once, and escolher returns them all.
    setFileMode(QFileDialog::ExistingFiles);
    setAcceptMode(QFileDialog::AcceptOpen);
    // Qt separates the patterns of a filter with blanks.
    setNameFilter(nomeFiltro + QStringLiteral(" (") + QString(padroes).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                  QLatin1Char(')'));
    setLabelText(QFileDialog::Accept, botao);
    // Qt's own words, in the program's language.
    setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("&Nome do arquivo:"));
    setLabelText(QFileDialog::FileType, QStringLiteral("Arquivos do tipo:"));
    setLabelText(QFileDialog::Reject, QStringLiteral("&Cancelar"));
    TfmAjuda::ligar(*this, topico);
    // Wide enough for a whole file name: CPF, exercise and kind.
    resize(760, 440);
    // It reads the dialog's width, so it must run after the resize above.
    acomodarTextos(*this);
}

void TOpenDialogORVA::acomodarTextos(QFileDialog& dialogo) {
    constexpr int kLarguraLugares = 150;
    // The children are found by their object names in Qt's dialog. When one is absent, nothing
    // changes.
    if (auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView")))
        lista->header()->setStretchLastSection(true);
    if (auto* divisor = dialogo.findChild<QSplitter*>(QStringLiteral("splitter")))
        divisor->setSizes({kLarguraLugares, std::max(0, dialogo.width() - kLarguraLugares)});
}

std::vector<std::string> TOpenDialogORVA::escolher(QWidget* pai, const QString& titulo, const QString& nomeFiltro,
                                                   const QString& padroes, const QString& botao, int topico,
                                                   const QString& pasta) {
    TOpenDialogORVA dialogo(pai, titulo, nomeFiltro, padroes, botao, topico, pasta);
    std::vector<std::string> arquivos;
    if (dialogo.exec() != QDialog::Accepted) return arquivos;
    for (const QString& arquivo : dialogo.selectedFiles()) arquivos.push_back(arquivo.toStdString());
    return arquivos;
}

std::string TOpenDialogORVA::escolherPasta(QWidget* pai, const QString& titulo, int topico, const QString& pasta) {
    QFileDialog dialogo(pai, titulo, pasta);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    dialogo.setFileMode(QFileDialog::Directory);
    TfmAjuda::ligar(dialogo, topico);
    acomodarTextos(dialogo);
    // An empty string when the user cancels or nothing is selected.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().front().toStdString();
}

}  // namespace orva
