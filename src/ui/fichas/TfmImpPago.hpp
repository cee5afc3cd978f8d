#pragma once
// The ficha "Imposto Pago" of the complete model: the complementary tax and
// the tax paid abroad, typed; a tax paid abroad above the legal limit is kept
// as typed and the user is told that the computation uses the limit.
#include "model/IdDeclaracao.hpp"
#include "ui/base/TFrameGenerico.hpp"

class QWidget;

namespace orva {

class DeclaracaoCompleta;

class TfmImpPago : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3035;
    static constexpr const char* kAjudaComplementar =
        "Informe a soma do campo 7 dos Darf correspondentes ao Imposto Complementar (Mensalão) pago de 01/01/2003 a "
        "31/12/2003 (código 0246).";

    TfmImpPago();

    void carregar(const IdDeclaracao& id) override;
    void gravar() override;

private:
    DeclaracaoCompleta& declaracao();
    void exteriorDigitado(double valor);

    IdDeclaracao id_;
    QWidget* edComplementar_ = nullptr;
};

}  // namespace orva
