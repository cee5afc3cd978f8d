#pragma once
// "Cálculo do Imposto" of the complete model: the tax due, the tax paid, the
// refund with its bank account, the balance to pay with its quotas (the quotas
// frame, in its panel) and the tax on gains in foreign currency. The page is
// saved whenever it is left: it keeps the bank account and the number of quotas.
#include <QPointer>
#include <optional>

#include "calc/CalculosResumoCompleta.hpp"
#include "ui/dialogos/TfrParcelamentoImposto.hpp"
#include "ui/resumo/TfmResumo.hpp"

namespace orva {

class Declaracao;
class QuadroBancario;

class TfmResumoCalculo : public TfmResumo {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3310;

    TfmResumoCalculo();
    ~TfmResumoCalculo() override;

    void carregar(const IdDeclaracao& id) override;
    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    void gravar() override;
    void liberar() override;

    QuadroBancario& quadroBancario() const { return *bancario_; }
    // The quotas frame, once the page was shown.
    TfrParcelamentoImposto* quotas() const { return quotas_; }

protected:
    // Each bank field saves the return when it is left.
    void campoAlterado() override;

private:
    Declaracao& declaracao() const;

    IdDeclaracao id_;
    std::optional<CalculosResumoCompleta> resumo_;  // while the page is shown
    bool contribuinteExterior_ = false;
    QuadroBancario* bancario_ = nullptr;
    QWidget* painelQuotas_ = nullptr;
    QPointer<TfrParcelamentoImposto> quotas_;
    bool quotasAtivas_ = false;
};

}  // namespace orva
