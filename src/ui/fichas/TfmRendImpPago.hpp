#pragma once
// The ficha "Demais Rendimentos e Imposto Pago do Titular" of the simplified
// model: five amounts of one record, each stored and saved as the user leaves
// it. A carnê-leão equal to the tax withheld by the legal entities of the same
// people is confirmed before it is stored.
#include "model/Beneficiario.hpp"
#include "model/IdDeclaracao.hpp"
#include "ui/base/TFrameGenerico.hpp"

namespace orva {

class RendImpostoPago;

class TfmRendImpPago : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3040;
    static constexpr const char* kPerguntaCarneLeao =
        "Carnê-leão informado é igual ao valor do imposto retido na fonte.%lVocê confirma?";

    TfmRendImpPago();

    void carregar(const IdDeclaracao& id) override;
    void gravar() override;

protected:
    TfmRendImpPago(IdFicha ficha, Beneficiario quem, int topicoAjuda);
    void campoAlterado() override;

private:
    void criarControles();
    RendImpostoPago& registro();
    // A carnê-leão equal to the tax withheld is stored only when the user confirms it.
    bool confirmarCarneLeao(double valor);

    IdDeclaracao id_;
    Beneficiario quem_;
};

}  // namespace orva
