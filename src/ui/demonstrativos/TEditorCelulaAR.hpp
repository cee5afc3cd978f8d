#pragma once
// The editor of a cell of the rural grids: a money edit, where the "-" key
// does nothing.
#include <QStyledItemDelegate>

namespace orva {

class TEditorCelulaAR : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
};

}  // namespace orva
