#pragma once
// The grid of the rural fichas with fixed rows (the months, the species):
// each row a record, each column one of its amounts; a column may be computed
// (read-only) and the grid may end with a row of totals. Typing into a cell
// stores it when the cell is left; a refused value shows the entity's message
// and the cell shows the stored value again. The "-" key does nothing in a
// cell, except in a grid of gains and losses. Arrows and Enter move from cell to cell; Tab leaves the grid.
#include <QTableWidget>
#include <functional>

namespace orva {

class TGradeAR : public QTableWidget {
    Q_OBJECT
public:
    struct Acesso {
        std::function<double(int linha, int coluna)> ler;
        std::function<void(int linha, int coluna, double valor)> gravar;  // raises the entity's message
        std::function<void()> alterado;
        std::function<QString(double)> formatar;  // the amounts as shown
    };

    TGradeAR(QWidget* pai, const QString& nomeObjeto, const QStringList& linhas, const QStringList& colunas,
             Acesso acesso);

    // A column shown but never typed (a result of the others).
    void setColunaCalculada(int coluna) { calculadas_.push_back(coluna); }
    // Losses are typed with a leading "-".
    void setAceitaNegativo(bool aceita);
    // A last row "Total:" with the sum of each column.
    void setLinhaTotal(bool total);
    // Delete on a row of data: the ficha asks and clears the row's values.
    void setExclusaoLinha(std::function<void(int linha)> excluir) { excluirLinha_ = std::move(excluir); }
    // Painted as the monthly grids are: the headings row in the heading style,
    // the row captions and the totals read-only, the totals' caption bold.
    void setDesenhoMensal();
    // The label each column's amounts carry in verification: the accessible
    // description of its heading and of its cells.
    void setRotulosColunas(const QStringList& rotulos);
    // Every cell from the records.
    void mostrar();
    int linhasDeDados() const { return linhasDados_; }
    bool celulaEditavel(int linha, int coluna) const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) override;

private:
    void celulaAlterada(QTableWidgetItem* item);
    // The next cell of data to the right, then on the next row; stays on the last.
    void avancar();

    Acesso acesso_;
    std::function<void(int)> excluirLinha_;
    QStringList rotulos_;
    std::vector<int> calculadas_;
    int linhasDados_;
    bool total_ = false;
    bool aceitaNegativo_ = false;
    bool mostrando_ = false;
};

}  // namespace orva
