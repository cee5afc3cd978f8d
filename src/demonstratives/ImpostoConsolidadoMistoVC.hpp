#pragma once
// The tax of a mixed foreign-currency operation on one date of receipt: the tax
// due on the part acquired in reais, on the part acquired in dollars, and their
// sum as the companion program gave it.
#include "core/Data.hpp"

namespace orva {

class ImpostoConsolidadoMistoVC {
public:
    const Data& data() const { return data_; }  // empty until given
    double imposto1() const { return imposto1_; }
    double imposto2() const { return imposto2_; }
    double impostoConsolidado() const { return impostoConsolidado_; }

    void setData(const Data& v) { data_ = v; }
    void setImposto1(double v) { imposto1_ = v; }
    void setImposto2(double v) { imposto2_ = v; }
    void setImpostoConsolidado(double v) { impostoConsolidado_ = v; }

private:
    Data data_;
    double imposto1_ = 0.0;
    double imposto2_ = 0.0;
    double impostoConsolidado_ = 0.0;
};

}  // namespace orva
