#pragma once
// "PARCELAMENTO": the balance of tax to pay, the number of quotas (up to six)
// and the value of one quota. Placed inside the panel of another page (the tax
// computation summary, the quotas dialog of the delivery file).
#include "ui/fichas/TFrameGenerico.hpp"

class QLabel;
class QSpinBox;

namespace orva {

class TfrParcelamentoImposto : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr const char* kClasse = "TfrParcelamentoImposto";
    static constexpr const char* kMensagemSelic =
        "O pagamento da primeira quota ou quota única até a data de vencimento não sofre qualquer acréscimo. Nas "
        "demais quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de 01/05/2004 "
        "até o mês anterior ao do pagamento e 1% no mês do pagamento.";

    TfrParcelamentoImposto();
    // The one object of the class, with one more holder.
    static TfrParcelamentoImposto& obter();

    void carregar(const IdDeclaracao& id) override;
    void gravar() override;
    void setQuotasHabilitadas(bool habilitadas);

    QSpinBox* campoQuotas() const { return quotas_; }
    QLabel* valorQuota() const { return valorQuota_; }
    QLabel* saldo() const { return saldo_; }

private:
    void aoMudarQuotas(int digitado);

    IdDeclaracao id_;
    bool preenchendo_ = false;
    QLabel* saldo_ = nullptr;
    QSpinBox* quotas_ = nullptr;
    QLabel* valorQuota_ = nullptr;
};

}  // namespace orva
