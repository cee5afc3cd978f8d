#pragma once
// One instalment of an operation computed in US dollars: the amount received,
// its cost and its first gain are in dollars; the instalment's exchange rate
// turns that gain into reais.
#include "demonstratives/PrazoVC.hpp"

namespace orva {

class PrazoVCEstrangeira : public PrazoVC {
public:
    double cotacaoDolar() const { return cotacaoDolar_; }
    double ganhoCapital1Real() const { return ganhoCapital1Real_; }

    void setCotacaoDolar(double v) { cotacaoDolar_ = v; }
    void setGanhoCapital1Real(double v) { ganhoCapital1Real_ = v; }

private:
    double cotacaoDolar_ = 0.0;
    double ganhoCapital1Real_ = 0.0;
};

}  // namespace orva
