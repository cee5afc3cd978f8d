/*
 * Keeps a QTableWidget in step with amounts reached through the Acesso callbacks. mostrar reads
 * every data row with ler, writes the texts through formatar and fills the optional totals row
 * with each column's sum. A cell the user types comes back through itemChanged to celulaAlterada,
 * which stores it with gravar, redisplays the grid and calls alterado only for an accepted change.
 * The flag mostrando_ marks the grid's own writes so they are not taken as typing.
 */
#include "ui/base/TGradeAR.hpp"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "ui/base/TEditorCelulaAR.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

namespace {

// The headings of a monthly grid: the columns' row in the heading style, the
// rows' captions read-only, "Total:" bold.
class CabecalhoMensal : public QHeaderView {
public:
    CabecalhoMensal(Qt::Orientation orientacao, QWidget* pai) : QHeaderView(orientacao, pai) {}

protected:
    // Maps a header section onto monthly-grid coordinates: column heading s becomes row 0, column
    // s + 1, and row caption s becomes row s + 1, column 0. The caption of data row 12 lands on
    // row 13, kLinhaTotal, so the bold totals caption falls right only in a grid of twelve data
    // rows.
    void paintSection(QPainter* pintor, const QRect& retangulo, int secao) const override {
        const QString texto = model()->headerData(secao, orientation(), Qt::DisplayRole).toString();
        const bool colunas = orientation() == Qt::Horizontal;
        TGUITools::pintarCelulaMensal(*pintor, retangulo, colunas ? 0 : secao + 1, colunas ? secao + 1 : 0,
                                      static_cast<int>(EstiloCelula::Normal), true,
                                      colunas ? AlinhamentoCelula::Centro : AlinhamentoCelula::Esquerda, texto);
    }
};

}  // namespace

// The row count given here stays in linhasDados_; setLinhaTotal only adds or removes the one
// totals row below it.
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
    // The corner between the headings selects nothing here; named all the same.
    setCornerButtonEnabled(false);
    for (auto* canto : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        canto->setAccessibleName(QStringLiteral("Canto da grade"));
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { celulaAlterada(item); });
}

void TGradeAR::setLinhaTotal(bool total) {
    // With twelve data rows, true gives 13 rows and a "Total:" caption on row 12, and false
    // shrinks back to 12; the totals cells appear on the next mostrar.
    if (total == total_) return;
    total_ = total;
    setRowCount(linhasDados_ + (total ? 1 : 0));
    if (total) setVerticalHeaderItem(linhasDados_, new QTableWidgetItem(QStringLiteral("Total:")));
}

void TGradeAR::setAceitaNegativo(bool aceita) {
    aceitaNegativo_ = aceita;
    // The cast relies on the constructor's delegate still being the grid's delegate.
    static_cast<TEditorCelulaAR*>(itemDelegate())->setAceitaNegativo(aceita);
}

void TGradeAR::setDesenhoMensal() {
    static_cast<TEditorCelulaAR*>(itemDelegate())->setDesenhoMensal(true);
    // The captions are read before the header views are replaced and are put back afterwards; each
    // column got one in the constructor.
    const QStringList colunas = [this] {
        QStringList c;
        for (int i = 0; i < columnCount(); ++i) c << horizontalHeaderItem(i)->text();
        return c;
    }();
    setHorizontalHeader(new CabecalhoMensal(Qt::Horizontal, this));  // owned by the grid
    setVerticalHeader(new CabecalhoMensal(Qt::Vertical, this));      // owned by the grid
    // New header views start with default resize modes, so these are set again; the heading row
    // fits two lines of text and the caption column fits "Total:".
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setMinimumHeight(2 * fontMetrics().height() + 8);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Total:")) + 12);
    setHorizontalHeaderLabels(colunas);
    setGridStyle(Qt::NoPen);
}

void TGradeAR::setRotulosColunas(const QStringList& rotulos) {
    rotulos_ = rotulos;
    for (int c = 0; c < columnCount() && c < rotulos.size(); ++c) {
        QTableWidgetItem* cabecalho = horizontalHeaderItem(c);
        // Whitespace is collapsed, so a heading broken over two lines is read as one. Cells take
        // rotulos_ only when mostrar creates them, so this call must come before the first
        // mostrar.
        cabecalho->setData(Qt::AccessibleTextRole, cabecalho->text().simplified());
        cabecalho->setData(Qt::AccessibleDescriptionRole, rotulos[c]);
    }
}

void TGradeAR::keyPressEvent(QKeyEvent* evento) {
    // The totals row and the state with no current cell (row -1) take neither key; Enter and
    // Delete never reach the base class.
    const bool dados = currentRow() >= 0 && currentRow() < linhasDados_;
    switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (dados && celulaEditavel(currentRow(), currentColumn())) edit(currentIndex());
            return;
        case Qt::Key_Delete:
            if (dados && excluirLinha_) excluirLinha_(currentRow());
            return;
        default:
            QTableWidget::keyPressEvent(evento);
    }
}

void TGradeAR::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) {
    QTableWidget::closeEditor(editor, dica);
    // Enter in a cell being typed stores it and goes on to the next.
    if (dica == QAbstractItemDelegate::SubmitModelCache) avancar();
}

void TGradeAR::avancar() {
    int linha = currentRow();
    int coluna = currentColumn() + 1;
    if (coluna >= columnCount()) {
        // The walk never enters the totals row: with 12 data rows and 3 columns, (4, 2) goes to
        // (5, 0) while (11, 2) stays put.
        if (linha + 1 >= linhasDados_) return;
        ++linha;
        coluna = 0;
    }
    setCurrentCell(linha, coluna);
}

bool TGradeAR::celulaEditavel(int linha, int coluna) const {
    return linha < linhasDados_ && std::find(calculadas_.begin(), calculadas_.end(), coluna) == calculadas_.end();
}

void TGradeAR::mostrar() {
    // Every setText below emits itemChanged, which celulaAlterada ignores while this is set.
    mostrando_ = true;
    for (int c = 0; c < columnCount(); ++c) {
        double soma = 0.0;
        for (int l = 0; l < rowCount(); ++l) {
            // Data rows add their value to soma; the totals row shows the sum without adding to
            // it, so 10, 20 and 5 show 35.
            const double valor = l < linhasDados_ ? acesso_.ler(l, c) : soma;
            soma += l < linhasDados_ ? valor : 0.0;
            QTableWidgetItem* celula = item(l, c);
            if (!celula) {
                // Alignment, flags and description are set only at creation, so columns must be
                // marked computed before the first call for the view to refuse editing them.
                celula = new QTableWidgetItem;  // owned by the grid
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (!celulaEditavel(l, c)) celula->setFlags(celula->flags() & ~Qt::ItemIsEditable);
                if (c < rotulos_.size()) celula->setData(Qt::AccessibleDescriptionRole, rotulos_[c]);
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
    // The sign comes from a leading "-" only in a grid that accepts losses.
    const bool perda = aceitaNegativo_ && celula->text().trimmed().startsWith(QLatin1Char('-'));
    const double valor = (perda ? -1.0 : 1.0) * TGUITools::lerValor(celula->text());
    // Kept before mostrar, which rewrites every cell from the records.
    const QString digitado = celula->text();
    // An unchanged value skips gravar; otherwise aplicar shows any thrown message and answers
    // false.
    const bool aceito = valor == antes || TGUITools::aplicar([&] { acesso_.gravar(linha, coluna, valor); });
    mostrar();
    if (!aceito) {
        // A refused value stays in its cell as typed, for the user to correct;
        // the totals show what the return holds.
        mostrando_ = true;
        celula->setText(digitado);
        mostrando_ = false;
    }
    if (aceito && valor != antes) acesso_.alterado();
}

}  // namespace orva
