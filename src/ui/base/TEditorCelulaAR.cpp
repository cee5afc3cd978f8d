/*
 * An item delegate for grid cells: editing uses the program's value edit, Return or Enter commit
 * and close it, and monthly grids are painted with the shared monthly cell painter.
 * `aceitaNegativo_` chooses the editor's validator and `mensal_` chooses the painting.
 */
#include "ui/base/TEditorCelulaAR.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QPainter>

#include "ui/base/TGUITools.hpp"

namespace orva {

QWidget* TEditorCelulaAR::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const {
    QLineEdit* edit = TGUITools::criarEditValor(pai, QStringLiteral("edCelula"));
    edit->setFrame(false);
    // Replaces the validator of the value edit: an optional leading minus, then digits, dots and
    // commas, so "-1.234,5" can be typed.
    if (aceitaNegativo_) {
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.,]*")), edit));
    }
    return edit;
}

bool TEditorCelulaAR::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Return and Enter are consumed here: the data are committed first, then the editor closes
        // with `SubmitModelCache`.
        if (auto* editor = qobject_cast<QWidget*>(objeto); editor && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}

void TEditorCelulaAR::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
    if (!mensal_) {
        QStyledItemDelegate::paint(pintor, opcao, indice);
        return;
    }
    // The grid's headings are its header views: the cell of data (l, c) is
    // the monthly grid's (l + 1, c + 1).
    const bool selecionada = opcao.state & QStyle::State_Selected;
    const auto estilo = selecionada ? EstiloCelula::Selecionada : EstiloCelula::Normal;
    // The offset applies the mapping above: data cell (0, 0) is painted as monthly cell (1, 1).
    TGUITools::pintarCelulaMensal(*pintor, opcao.rect, indice.row() + 1, indice.column() + 1, static_cast<int>(estilo),
                                  true, AlinhamentoCelula::Direita, indice.data().toString());
    // The custom painting draws no focus itself, so a dotted rectangle is drawn one pixel inside
    // the cell.
    if (opcao.state & QStyle::State_HasFocus) {
        pintor->save();
        pintor->setPen(QPen(opcao.palette.color(QPalette::Text), 1, Qt::DotLine));
        pintor->drawRect(opcao.rect.adjusted(1, 1, -2, -2));
        pintor->restore();
    }
}

}  // namespace orva
