#pragma once
// The editor of a cell of the rural grids: a money edit, where the "-" key
// does nothing, unless the grid holds gains and losses and takes a leading "-".
#include <QStyledItemDelegate>

namespace orva {

class TEditorCelulaAR : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TEditorCelulaAR(QObject* pai, bool aceitaNegativo = false)
        : QStyledItemDelegate(pai), aceitaNegativo_(aceitaNegativo) {}
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
    bool aceitaNegativo_;
};

}  // namespace orva
