#pragma once
// One year of the reduction of the gain on a property acquired before 1989:
// the instalment of cost paid in that year, its share of the total cost, the
// part of the gain open to reduction and the reduction itself.
#include <string>

namespace orva {

class ReducaoImovelGanhoCapital {
public:
    const std::string& ano() const { return ano_; }
    double parcela() const { return parcela_; }
    double coeficienteCusto() const { return coeficienteCusto_; }  // % of cost over total
    double passivelReducao() const { return passivelReducao_; }
    double percentualReducao() const { return percentualReducao_; }
    double reducao() const { return reducao_; }

    void setAno(std::string v) { ano_ = std::move(v); }
    void setParcela(double v) { parcela_ = v; }
    void setCoeficienteCusto(double v) { coeficienteCusto_ = v; }
    void setPassivelReducao(double v) { passivelReducao_ = v; }
    void setPercentualReducao(double v) { percentualReducao_ = v; }
    void setReducao(double v) { reducao_ = v; }

private:
    std::string ano_;
    double parcela_ = 0.0;
    double coeficienteCusto_ = 0.0;
    double passivelReducao_ = 0.0;
    double percentualReducao_ = 0.0;
    double reducao_ = 0.0;
};

}  // namespace orva
