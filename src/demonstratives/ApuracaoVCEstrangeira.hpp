#pragma once
// The computation in US dollars of a foreign-currency operation: the spot
// exchange rate, the first gain converted to reais and the instalments.
#include "demonstratives/ApuracaoVC.hpp"
#include "demonstratives/ColecaoPropria.hpp"
#include "demonstratives/PrazoVCEstrangeira.hpp"

namespace orva {

using ColecaoPrazoVCEstrangeira = ColecaoPropria<PrazoVCEstrangeira>;

class ApuracaoVCEstrangeira : public ApuracaoVC {
public:
    ApuracaoVCEstrangeira() = default;

    double cotacaoVista() const { return cotacaoVista_; }  // US$ / R$
    double ganhoCapital1Reais() const { return ganhoCapital1Reais_; }
    const ColecaoPrazoVCEstrangeira& prazos() const { return prazos_; }

    void setCotacaoVista(double v) { cotacaoVista_ = v; }
    void setGanhoCapital1Reais(double v) { ganhoCapital1Reais_ = v; }
    void incluirPrazo(PrazoVCEstrangeira prazo) { prazos_.incluir(std::move(prazo)); }

private:
    double cotacaoVista_ = 0.0;
    double ganhoCapital1Reais_ = 0.0;
    ColecaoPrazoVCEstrangeira prazos_;
};

}  // namespace orva
