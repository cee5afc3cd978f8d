/*
 * Creates each cell editor as a frameless money edit. Only when negatives are accepted does it
 * attach a validator allowing a leading minus before digits, dots and commas.
 */
#include "ui/demonstrativos/TEditorCelulaAR.hpp"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "ui/fichas/TGUITools.hpp"

namespace orva {

QWidget* TEditorCelulaAR::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const {
    QLineEdit* edit = TGUITools::criarEditValor(pai, QStringLiteral("edCelula"));
    edit->setFrame(false);
    if (aceitaNegativo_) {
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.,]*")), edit));
    }
    return edit;
}

}  // namespace orva
