#pragma once
// The ficha "Apuração do Resultado" of Brazil and of abroad: the lines of the
// rural result, computed by the registry of the results, with the typed lines
// among them (the previous loss, in the complete model only; the receipts for
// a future delivery; the advance; abroad, the option for the arbitration).
// Every change shows every line again. A simplified return with a negative
// taxable result is offered the complete model when the ficha is shown.
#include <QString>
#include <vector>

#include "demonstratives/LugarAtividadeRural.hpp"
#include "ui/base/TFrameGenerico.hpp"

class QLabel;
class QLineEdit;

namespace orva {

class TfmResultadoAR : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3220;
    TfmResultadoAR();

    void escolherFicha(IdFicha ficha) override;
    void carregar(const IdDeclaracao& id) override;
    void ativar(QWidget* pai, const IdDeclaracao& id) override;
    void gravar() override;

    // The figure shown on the line of that caption (Brazil's captions); empty when hidden.
    QString linha(const QString& legendaBrasil) const;

protected:
    void campoAlterado() override;

private:
    struct Linha {
        const char* numeroBrasil;    // empty: not shown for Brazil
        const char* legendaBrasil;
        const char* numeroExterior;  // empty: not shown abroad
        const char* legendaExterior;
        QLabel* numero = nullptr;
        QLabel* legenda = nullptr;
        QWidget* valor = nullptr;  // a read-only figure, or the edit of a typed line
    };
    void criarControles();
    void mostrarLinhas();
    double valorDaLinha(std::size_t indice);
    void perguntarPrejuizo();

    IdDeclaracao id_;
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
    std::vector<Linha> linhas_;
    QLineEdit* edPrejuizo_ = nullptr;
    QLineEdit* edArbitramento_ = nullptr;
};

}  // namespace orva
