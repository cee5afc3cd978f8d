#pragma once
// The ficha "Rendimentos Tributáveis Recebidos de PJ pelo Titular": one paying
// entity at a time, walked with the record navigator, with the totals of the
// list. Tax withheld with no taxable income is asked about when the item or
// the ficha is left; a "Sim" holds for the rest of the run.
#include <memory>
#include <vector>

#include "model/Beneficiario.hpp"
#include "model/ColecaoRendPJ.hpp"
#include "model/RendPJ.hpp"
#include "ui/base/TFichaLista.hpp"

class QWidget;

namespace orva {

class TFMRendPJ : public TFichaLista<RendPJ, ColecaoRendPJ> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3020;
    static constexpr const char* kPerguntaRetido =
        "Foi informado Imposto Retido na Fonte sem valor de Rendimento Tributável.Confirma a informação ?";

    TFMRendPJ();

    void carregar(const IdDeclaracao& id) override;
    bool podeSair() override;

    // The answer "Sim" to the question on tax withheld is kept for the run;
    // a new run (and each test) starts without it.
    static void esquecerConfirmacaoRetido();

protected:
    TFMRendPJ(const QString& nome, Beneficiario lista, int topicoAjuda);

    std::unique_ptr<RendPJ> criarItem() override;
    void mostrarItem(RendPJ& item) override;
    bool podeDeixarItem() override;
    void campoAlterado() override;

private:
    void criarControles();

    Beneficiario beneficiario_;
    QWidget* edRendimento_ = nullptr;
    std::vector<QWidget*> soCompleta_;
};

}  // namespace orva
