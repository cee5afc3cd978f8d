#pragma once
// The computation in reais of a foreign-currency operation: its instalments and,
// once the last instalment was received, the final adjustment of the gain and
// of the tax.
#include "demonstratives/ApuracaoVC.hpp"
#include "demonstratives/ColecaoPropria.hpp"
#include "demonstratives/PrazoVC.hpp"

namespace orva {

using ColecaoPrazoVCReal = ColecaoPropria<PrazoVC>;

class ApuracaoVCReal : public ApuracaoVC {
public:
    ApuracaoVCReal() = default;

    bool indUltimaParcela() const { return indUltimaParcela_; }
    const Data& dataUltimaParcela() const { return dataUltimaParcela_; }
    double reducaoAjuste() const { return reducaoAjuste_; }
    double ganhoCapital4() const { return ganhoCapital4_; }
    double impostoAjuste() const { return impostoAjuste_; }
    double saldoImpostoAjuste() const { return saldoImpostoAjuste_; }
    double impostoPagoAjuste() const { return impostoPagoAjuste_; }
    // The adjustment page was filled: it gives the final figures of the last instalment.
    bool indFichaAjuste() const { return indFichaAjuste_; }
    const ColecaoPrazoVCReal& prazos() const { return prazos_; }

    void setIndUltimaParcela(bool v) { indUltimaParcela_ = v; }
    void setDataUltimaParcela(const Data& v) { dataUltimaParcela_ = v; }
    void setReducaoAjuste(double v) { reducaoAjuste_ = v; }
    void setGanhoCapital4(double v) { ganhoCapital4_ = v; }
    void setImpostoAjuste(double v) { impostoAjuste_ = v; }
    void setSaldoImpostoAjuste(double v) { saldoImpostoAjuste_ = v; }
    void setImpostoPagoAjuste(double v) { impostoPagoAjuste_ = v; }
    void setIndFichaAjuste(bool v) { indFichaAjuste_ = v; }
    void incluirPrazo(PrazoVC prazo) { prazos_.incluir(std::move(prazo)); }

private:
    bool indUltimaParcela_ = false;
    Data dataUltimaParcela_;
    double reducaoAjuste_ = 0.0;
    double ganhoCapital4_ = 0.0;
    double impostoAjuste_ = 0.0;
    double saldoImpostoAjuste_ = 0.0;
    double impostoPagoAjuste_ = 0.0;
    bool indFichaAjuste_ = false;
    ColecaoPrazoVCReal prazos_;
};

}  // namespace orva
