#pragma once
// The program's open-file dialog: the title, the one filter (its patterns
// separated by semicolons), the text of the accept button and the help topic
// of the command that asks, several files allowed. Drawn by Qt rather than by
// the desktop, so that it looks and reads the same everywhere.
#include <QFileDialog>
#include <string>
#include <vector>

namespace orva {

class TOpenDialogORVA : public QFileDialog {
    Q_OBJECT
public:
    TOpenDialogORVA(QWidget* pai, const QString& titulo, const QString& nomeFiltro, const QString& padroes,
                    const QString& botao, int topico, const QString& pasta);

    // The files chosen, in order; none when the user cancelled.
    static std::vector<std::string> escolher(QWidget* pai, const QString& titulo, const QString& nomeFiltro,
                                             const QString& padroes, const QString& botao, int topico,
                                             const QString& pasta);
    // A folder chosen in the same kind of dialog, with the help topic of the
    // window that asks; empty when the user cancelled.
    static std::string escolherPasta(QWidget* pai, const QString& titulo, int topico, const QString& pasta);
    // Room in a file dialog drawn by Qt for its Portuguese texts, longer than
    // the English ones: the list of places, and the last column of the list.
    static void acomodarTextos(QFileDialog& dialogo);
};

}  // namespace orva
