/*
 * An event filter that takes the calculator's drag on one line edit or one table grid. Each
 * instance is owned by its control and holds either `edit_` or `grade_`, with the other null.
 * `eventFilter` handles DragEnter, DragMove and Drop only when they carry `kFormato`. It asks
 * `aceita` whether the target may take the value, and on a drop `soltar` writes it. Drags of any
 * other format go on to the control's own handling.
 */
#include "ui/base/ReceptorCalculadora.hpp"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QTableWidget>

namespace orva {

ReceptorCalculadora::ReceptorCalculadora(QObject* pai, QLineEdit* edit, QTableWidget* grade, int primeiraLinha,
                                         int primeiraColuna)
    : QObject(pai), edit_(edit), grade_(grade), primeiraLinha_(primeiraLinha), primeiraColuna_(primeiraColuna) {}

QMimeData* ReceptorCalculadora::criarDados(const QString& visor) {
    auto* dados = new QMimeData;  // owned by the drag
    // Only the program's format is set, as UTF-8 bytes; no plain text is offered to other
    // controls.
    dados->setData(QString::fromLatin1(kFormato), visor.toUtf8());
    return dados;
}

std::optional<QString> ReceptorCalculadora::valorDe(const QMimeData* dados) {
    if (!dados || !dados->hasFormat(QString::fromLatin1(kFormato))) return std::nullopt;
    QString valor = QString::fromUtf8(dados->data(QString::fromLatin1(kFormato)));
    // Blanks are removed before matching: "1 234,56" becomes "1234,56".
    valor.remove(QLatin1Char(' '));
    // Digits and dots with at least one digit, then an optional comma and decimals. "1.234,56",
    // "0" and "5," match; "-5", ",5", "" and text fail.
    static const QRegularExpression montante(QStringLiteral("^[0-9.]*[0-9][0-9.]*(,[0-9]*)?$"));
    if (!montante.match(valor).hasMatch()) return std::nullopt;
    return valor;
}

void ReceptorCalculadora::instalar(QLineEdit& edit) {
    edit.setAcceptDrops(true);
    // Parented to the edit, so it is destroyed with it and `recusar` finds it as a direct child.
    edit.installEventFilter(new ReceptorCalculadora(&edit, &edit, nullptr, 0, 0));  // owned by the edit
}

void ReceptorCalculadora::instalar(QTableWidget& grade, int primeiraLinha, int primeiraColuna) {
    grade.setAcceptDrops(true);
    // Drag events reach the viewport and not the table, so the viewport accepts drops and carries
    // the filter, while the grid owns it.
    grade.viewport()->setAcceptDrops(true);
    grade.viewport()->installEventFilter(
        new ReceptorCalculadora(&grade, nullptr, &grade, primeiraLinha, primeiraColuna));  // owned by the grid
}

void ReceptorCalculadora::recusar(QWidget& campo) {
    // Each filter is removed from the widget and, for a grid, from its viewport before it is
    // deleted.
    for (auto* receptor : campo.findChildren<ReceptorCalculadora*>(Qt::FindDirectChildrenOnly)) {
        campo.removeEventFilter(receptor);
        if (auto* grade = qobject_cast<QTableWidget*>(&campo)) grade->viewport()->removeEventFilter(receptor);
        delete receptor;
    }
}

bool ReceptorCalculadora::aceita(const QMimeData* dados, const QPointF& posicao) const {
    if (!valorDe(dados)) return false;
    // For an edit the drop position does not matter.
    if (edit_) return edit_->isEnabled() && !edit_->isReadOnly();
    if (!grade_->isEnabled()) return false;
    const QModelIndex indice = grade_->indexAt(posicao.toPoint());
    // Cells before the first row or column are refused; with `primeiraLinha` 1, row 0 never takes
    // a value.
    if (!indice.isValid() || indice.row() < primeiraLinha_ || indice.column() < primeiraColuna_) return false;
    const QTableWidgetItem* item = grade_->item(indice.row(), indice.column());
    // An empty cell (no item yet) accepts; an existing item needs the editable flag.
    return !item || (item->flags() & Qt::ItemIsEditable);
}

void ReceptorCalculadora::soltar(const QString& valor, const QPointF& posicao) {
    if (edit_) {
        edit_->setText(valor);
        // The edit is marked modified and both signals are emitted, so its handlers store the
        // value as if it had been typed.
        edit_->setModified(true);
        Q_EMIT edit_->textEdited(valor);
        Q_EMIT edit_->editingFinished();
        return;
    }
    const QModelIndex indice = grade_->indexAt(posicao.toPoint());
    // The cell becomes current before its text changes.
    grade_->setCurrentCell(indice.row(), indice.column());
    // An empty cell gets a new item, owned by the grid.
    if (QTableWidgetItem* item = grade_->item(indice.row(), indice.column()))
        item->setText(valor);
    else
        grade_->setItem(indice.row(), indice.column(), new QTableWidgetItem(valor));  // owned by the grid
}

bool ReceptorCalculadora::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* arraste = static_cast<QDragMoveEvent*>(evento);
            // Another format falls through to the default handling, so the control's own drops
            // still work.
            if (!arraste->mimeData()->hasFormat(QString::fromLatin1(kFormato))) break;
            if (aceita(arraste->mimeData(), arraste->position()))
                arraste->acceptProposedAction();
            else
                arraste->ignore();
            // The event is consumed either way; `ignore` tells the drag this spot refuses.
            return true;
        }
        case QEvent::Drop: {
            auto* soltura = static_cast<QDropEvent*>(evento);
            if (!soltura->mimeData()->hasFormat(QString::fromLatin1(kFormato))) break;
            if (aceita(soltura->mimeData(), soltura->position())) {
                // `aceita` returned true only when `valorDe` held a value, so the optional is set
                // here.
                soltar(*valorDe(soltura->mimeData()), soltura->position());
                soltura->acceptProposedAction();
            } else {
                soltura->ignore();
            }
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(objeto, evento);
}

}  // namespace orva
