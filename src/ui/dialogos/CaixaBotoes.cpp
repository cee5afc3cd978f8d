/*
 * Builds a QMessageBox with the given buttons in order, all with ActionRole. The first button is
 * the default and the last is the escape button. The box runs modally and answers the index of the
 * button that was clicked.
 */
#include "ui/dialogos/CaixaBotoes.hpp"

#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

int CaixaBotoes::perguntar(QWidget* pai, const QString& titulo, const QString& texto, const QStringList& botoes,
                           const QList<int>& desabilitados) {
    QMessageBox caixa(pai);
    caixa.setIcon(QMessageBox::Question);
    caixa.setWindowTitle(titulo);
    caixa.setText(texto);
    caixa.setTextFormat(Qt::PlainText);
    caixa.setWindowModality(Qt::ApplicationModal);
    // The question belongs to the window that asks it: F1 shows that window's help.
    if (const int topico = TfmAjuda::topicoDe(pai)) TfmAjuda::ligar(caixa, topico);
    std::vector<QPushButton*> criados;
    for (int i = 0; i < botoes.size(); ++i) {
        QPushButton* botao = caixa.addButton(botoes[i], QMessageBox::ActionRole);
        // Buttons are disabled by their position in botoes.
        botao->setEnabled(!desabilitados.contains(i));
        criados.push_back(botao);
    }
    // botoes must hold at least one entry, because front() and back() of an empty vector are
    // undefined.
    caixa.setDefaultButton(criados.front());
    caixa.setEscapeButton(criados.back());
    caixa.exec();
    for (int i = 0; i < static_cast<int>(criados.size()); ++i) {
        if (caixa.clickedButton() == criados[static_cast<std::size_t>(i)]) return i;
    }
    // If no listed button was clicked, the answer is the last index, the same as for Esc.
    return static_cast<int>(criados.size()) - 1;
}

}  // namespace orva
