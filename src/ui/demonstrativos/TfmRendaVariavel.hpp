#pragma once
// The "Demonstrativo de Renda Variável": one month at a time, chosen on the bar
// "JAN" to "DEZ". The thirteen markets' gains (positive) and losses (negative)
// of the common and the day-trade operations are typed in a grid; below, each
// kind's result, carried loss, base and tax, and the month's consolidation
// with the day-trade withholding and the tax paid; beside the grid, the
// year's totals. What comes from before the year (the negative results and the
// withholding of earlier months) is typed in January only; the other months
// show what the chain carries. Every figure is the facade's, recomputed after
// each field.
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

#include "model/IdDeclaracao.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/demonstrativos/TfrAvisoRendaVariavel.hpp"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;

namespace orva {

class RendaVariavel;
class TGradeAR;

class TfmRendaVariavel : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3290;

    TfmRendaVariavel();

    void carregar(const IdDeclaracao& id) override;
    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    void liberar() override;
    void gravar() override;

    // The month shown, 1 to 12; choosing one stores the field being edited first.
    int mes() const { return mes_; }
    void mostrarMes(int mes);
    TGradeAR* grade() const { return grade_; }
    // The notice shown over the ficha, while it is open.
    TfrAvisoRendaVariavel* aviso() const { return aviso_; }

protected:
    void campoAlterado() override;

private:
    struct Calculado {
        QLineEdit* comum;
        QLineEdit* dayTrade;
    };
    RendaVariavel& mesAtual() const;
    QLineEdit* criarCalculado(QWidget* pai, const QString& nome, const QString& legenda);
    QWidget* criarTotaisAno();
    QWidget* criarMeses();
    QWidget* criarApuracao();
    void mostrarCalculos();
    void abrirAviso();

    IdDeclaracao id_;
    int mes_ = 1;
    QButtonGroup* meses_ = nullptr;
    QLabel* lbMes_ = nullptr;
    TGradeAR* grade_ = nullptr;
    // The lines of each kind of operation, in the ficha's order.
    Calculado resultado_{}, base_{}, prejuizo_{}, imposto_{};
    QLineEdit* edNegativoComum_ = nullptr;
    QLineEdit* edNegativoDayTrade_ = nullptr;
    QLineEdit* edTotalDevido_ = nullptr;
    QLineEdit* edIRFonteMes_ = nullptr;
    QLineEdit* edIRFonteAnterior_ = nullptr;
    QLineEdit* edIRFonteACompensar_ = nullptr;
    QLineEdit* edImpostoAPagar_ = nullptr;
    QLineEdit* edImpostoPago_ = nullptr;
    std::vector<std::pair<QLabel*, std::function<double()>>> totais_;
    QPointer<TfrAvisoRendaVariavel> aviso_;
};

}  // namespace orva
