#pragma once
// The receiving end of the calculator's "&Transportar": the value on its
// display, dragged in a format of the program's own, lands in the money edits
// and in the editable grid cells of the fichas that install this receptor. Any
// other control refuses it (the drag carries no plain text), and so do a
// read-only or disabled edit, a field the ficha marks as refusing, a cell of
// the fixed rows and columns, an error on the display and a negative value
// (amounts are never typed negative).
#include <QObject>
#include <QString>
#include <optional>

class QEvent;
class QLineEdit;
class QMimeData;
class QPointF;
class QTableWidget;
class QWidget;

namespace orva {

class ReceptorCalculadora : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kFormato = "application/x-orva-valor-calculadora";

    // What the calculator's drag carries: the display's text.
    static QMimeData* criarDados(const QString& visor);
    // The amount as the field receives it (blanks removed), when the data are
    // the calculator's and hold a positive amount or zero.
    static std::optional<QString> valorDe(const QMimeData* dados);

    // The money edit takes the value as if typed: its text is replaced and its
    // exit handling runs (editingFinished).
    static void instalar(QLineEdit& edit);
    // The grid's cells from that row and column on take the value: the cell
    // under the mouse becomes current and gets the text (cellChanged follows).
    static void instalar(QTableWidget& grade, int primeiraLinha, int primeiraColuna);
    // The field refuses the value from now on, though it is a money edit.
    static void recusar(QWidget& campo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    ReceptorCalculadora(QObject* pai, QLineEdit* edit, QTableWidget* grade, int primeiraLinha, int primeiraColuna);
    bool aceita(const QMimeData* dados, const QPointF& posicao) const;
    void soltar(const QString& valor, const QPointF& posicao);

    QLineEdit* edit_ = nullptr;
    QTableWidget* grade_ = nullptr;
    int primeiraLinha_ = 0;
    int primeiraColuna_ = 0;
};

}  // namespace orva
