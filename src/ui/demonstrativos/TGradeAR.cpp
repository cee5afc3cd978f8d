/*
 * A numeric grid whose cells read and write through an Acesso (ler, gravar, formatar, alterado).
 * It has a fixed number of data rows and an optional total row. The total row and any column
 * listed in calculadas_ are read-only. mostrar refills every cell from the Acesso, and
 * celulaAlterada writes an edit, redisplays the grid and notifies. The mostrando_ flag stops the
 * redisplay from being taken for edits.
 */
#include "ui/demonstrativos/TGradeAR.hpp"

#include <QAbstractButton>
#include <QHeaderView>
#include <algorithm>

#include "ui/demonstrativos/TEditorCelulaAR.hpp"
#include "ui/fichas/TGUITools.hpp"

namespace orva {

TGradeAR::TGradeAR(QWidget* pai, const QString& nomeObjeto, const QStringList& linhas, const QStringList& colunas,
                   Acesso acesso)
    : QTableWidget(static_cast<int>(linhas.size()), static_cast<int>(colunas.size()), pai),
      acesso_(std::move(acesso)),
      linhasDados_(static_cast<int>(linhas.size())) {
    setObjectName(nomeObjeto);
    setVerticalHeaderLabels(linhas);
    setHorizontalHeaderLabels(colunas);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setItemDelegate(new TEditorCelulaAR(this));  // owned by the grid
    // Typing starts editing; Tab leaves the grid, the arrows walk it.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The corner button would select every cell: here it does nothing, and a
    // screen reader still finds it named.
    setCornerButtonEnabled(false);
    for (QAbstractButton* canto : findChildren<QAbstractButton*>()) {
        canto->setAccessibleName(QStringLiteral("Canto da grade"));
    }
    // itemChanged also fires for every setText made by mostrar, which is why celulaAlterada
    // ignores changes while mostrando_ is set.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { celulaAlterada(item); });
}

void TGradeAR::setLinhaTotal(bool total) {
    if (total == total_) return;
    total_ = total;
    // For example, with 4 data rows, turning the total on makes 5 rows and turning it off drops
    // row 5 again.
    setRowCount(linhasDados_ + (total ? 1 : 0));
    if (total) setVerticalHeaderItem(linhasDados_, new QTableWidgetItem(QStringLiteral("Total:")));
}

void TGradeAR::setAceitaNegativo(bool aceita) {
    aceitaNegativo_ = aceita;
    setItemDelegate(new TEditorCelulaAR(this, aceita));  // owned by the grid
}

bool TGradeAR::celulaEditavel(int linha, int coluna) const {
    return linha < linhasDados_ && std::find(calculadas_.begin(), calculadas_.end(), coluna) == calculadas_.end();
}

void TGradeAR::mostrar() {
    mostrando_ = true;
    for (int c = 0; c < columnCount(); ++c) {
        double soma = 0.0;
        for (int l = 0; l < rowCount(); ++l) {
            // Data rows read from the Acesso. The total row shows the running sum of its column,
            // for example 10 and 20 give 30.
            const double valor = l < linhasDados_ ? acesso_.ler(l, c) : soma;
            soma += l < linhasDados_ ? valor : 0.0;
            QTableWidgetItem* celula = item(l, c);
            if (!celula) {
                celula = new QTableWidgetItem;  // owned by the grid
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (!celulaEditavel(l, c)) celula->setFlags(celula->flags() & ~Qt::ItemIsEditable);
                setItem(l, c, celula);
            }
            celula->setText(acesso_.formatar(valor));
        }
    }
    mostrando_ = false;
}

void TGradeAR::celulaAlterada(QTableWidgetItem* celula) {
    if (mostrando_ || !celulaEditavel(celula->row(), celula->column())) return;
    const int linha = celula->row();
    const int coluna = celula->column();
    const double antes = acesso_.ler(linha, coluna);
    // A leading minus counts only when negatives are accepted. Otherwise the value is lerValor's
    // result as it stands.
    const bool perda = aceitaNegativo_ && celula->text().trimmed().startsWith(QLatin1Char('-'));
    const double valor = (perda ? -1.0 : 1.0) * TGUITools::lerValor(celula->text());
    // An unchanged value skips gravar. Otherwise acceptance is whatever aplicar reports for the
    // write.
    const bool aceito = valor == antes || TGUITools::aplicar([&] { acesso_.gravar(linha, coluna, valor); });
    // The grid is always redisplayed, so a refused value reverts to the stored one and the total
    // row is recomputed.
    mostrar();
    // alterado fires only for an accepted write that changed the stored value.
    if (aceito && valor != antes) acesso_.alterado();
}

}  // namespace orva
