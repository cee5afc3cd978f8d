#pragma once
// The editor of a cell of the grids of amounts: a money edit, where the "-"
// key does nothing, unless the grid holds gains and losses and takes a leading
// "-". In a monthly grid it also paints the cells as the monthly grids are
// painted (the totals row read-only).
#include <QStyledItemDelegate>

namespace orva {

class TEditorCelulaAR : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TEditorCelulaAR(QObject* pai, bool aceitaNegativo = false)
        : QStyledItemDelegate(pai), aceitaNegativo_(aceitaNegativo) {}
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

    void setDesenhoMensal(bool mensal) { mensal_ = mensal; }
    void setAceitaNegativo(bool aceita) { aceitaNegativo_ = aceita; }

protected:
    // Enter stores the cell and closes the editor saying so, for the grid to go on to the next cell.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool aceitaNegativo_;
    bool mensal_ = false;
};

}  // namespace orva
