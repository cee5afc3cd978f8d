#pragma once
// The ficha "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do
// Exterior" of the holder: the twelve months in a grid of seven amounts (the
// income from individuals and from abroad, the month's deductions and the
// carnê-leão paid) with a row of totals. A cell is stored as it is left; the
// deduction for dependents must be a whole number of monthly quotas. Delete on
// a month with values clears the month once the user confirms it.
#include <memory>

#include "model/Beneficiario.hpp"
#include "ui/base/TFichaGradeAR.hpp"

namespace orva {

class ColecaoRendimentosPF;
class RendimentoPFExterior;

class TfmRendPF : public TFichaGradeAR {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3022;
    static constexpr const char* kPerguntaExclusao = "Confirma a exclusão da linha?";

    TfmRendPF();

    void carregar(const IdDeclaracao& id) override;
    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    void gravar() override;
    void liberar() override;
    // Ctrl+Delete: the current month's values.
    void excluirItem() override;

protected:
    TfmRendPF(Beneficiario quem, int topicoAjuda);
    Beneficiario quem() const { return quem_; }
    ColecaoRendimentosPF& meses();

private:
    RendimentoPFExterior* mes(int linha) const;
    // The month's values cleared after the question; a month without values asks nothing.
    void excluirLinha(int linha);

    Beneficiario quem_;
    std::shared_ptr<ColecaoRendimentosPF> meses_;
};

}  // namespace orva
