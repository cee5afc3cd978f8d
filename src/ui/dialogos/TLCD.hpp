#pragma once
// A seven-segment display: each character of its value in one digit cell
// (digits, "-", ":", "/" and letters), "," and "." as a dot between cells, the
// comma with a tail. The calculator shows its figures on one.
#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace orva {

class TLCD : public QWidget {
    Q_OBJECT
public:
    explicit TLCD(QWidget* pai = nullptr);

    int digitos() const { return digitos_; }
    void setDigitos(int digitos);
    void setEspacamento(int pixels);  // between digit cells
    void setMargens(int horizontal, int vertical);
    void setTamanhoSegmento(int pixels);
    QColor corAcesa() const { return corAcesa_; }
    void setCorAcesa(const QColor& cor);
    void setCorApagada(const QColor& cor);
    void setCorFundo(const QColor& cor);

    // The value is kept as the display can hold it (see Calculadora::textoVisor):
    // an unacceptable text leaves the display empty.
    const QString& valor() const { return valor_; }
    void setValor(const QString& texto);

    QSize sizeHint() const override { return {92, 34}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void desenharCelula(QPainter& pintor, const QRectF& celula, QChar caractere) const;

    int digitos_ = 4;
    int espacamento_ = 5;
    int margemHorizontal_ = 2;
    int margemVertical_ = 2;
    int segmento_ = 2;
    QColor corAcesa_ = Qt::green;
    QColor corApagada_ = QColor(24, 24, 24);
    QColor corFundo_ = Qt::black;
    QString valor_;
};

}  // namespace orva
