#pragma once
// "PARCELAMENTO": the balance of tax to pay, the number of quotas (up to six)
// and the value of one quota. Placed inside the panel of another page (the tax
// computation summary, the quotas dialog of the delivery file).
#include "calc/AvisoJurosQuotas.hpp"
#include "ui/base/TFrameGenerico.hpp"

class QLabel;
class QSpinBox;

namespace orva {

class CampoQuotas;

class TfrParcelamentoImposto : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3360;
    static constexpr const char* kClasse = "TfrParcelamentoImposto";
    static constexpr const char* kMensagemSelic = AvisoJurosQuotas::kMensagem;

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
    IdDeclaracao id_;
    CampoQuotas* campoQuotas_ = nullptr;
    QLabel* saldo_ = nullptr;
    QSpinBox* quotas_ = nullptr;
    QLabel* valorQuota_ = nullptr;
};

}  // namespace orva
