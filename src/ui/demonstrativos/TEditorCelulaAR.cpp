#include "ui/demonstrativos/TEditorCelulaAR.hpp"

#include <QLineEdit>

#include "ui/fichas/TGUITools.hpp"

namespace orva {

QWidget* TEditorCelulaAR::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const {
    QLineEdit* edit = TGUITools::criarEditValor(pai, QStringLiteral("edCelula"));
    edit->setFrame(false);
    return edit;
}

}  // namespace orva
