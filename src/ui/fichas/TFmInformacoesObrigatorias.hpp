#pragma once
// The ficha "Outras Informações Obrigatórias": three questions answered "Sim"
// or "Não" (address changed, joint return, rectifying return) and, for a
// rectifying return, the receipt of the return it corrects. Each answer is
// stored and saved as soon as it is given; leaving the ficha checks them.
#include <array>

#include "core/TresValores.hpp"
#include "model/IdDeclaracao.hpp"
#include "ui/base/TFrameGenerico.hpp"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace orva {

class Declaracao;

class TFmInformacoesObrigatorias : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3010;

    enum Pergunta { MudancaEndereco = 0, Conjunta = 1, Retificadora = 2 };

    TFmInformacoesObrigatorias();

    void carregar(const IdDeclaracao& id) override;
    void gravar() override;
    void liberar() override;

    // The answer buttons of a question: "Sim" and "Não".
    QRadioButton* botaoSim(Pergunta pergunta) const;
    QRadioButton* botaoNao(Pergunta pergunta) const;

private:
    void responder(Pergunta pergunta, TresValores resposta);
    void mostrarRecibo(bool mostrar);
    void salvar();
    Declaracao& declaracao();

    IdDeclaracao id_;
    std::array<QButtonGroup*, 3> respostas_{};
    QLabel* lbRecibo_ = nullptr;
    QLineEdit* edRecibo_ = nullptr;
};

}  // namespace orva
