#pragma once
// The computation of the gain of a foreign-currency operation in one currency:
// the cost and the disposal, what was received and what it cost in
// instalments, the gains before and after the reduction, and the tax.
#include "demonstratives/VariacaoCambial.hpp"

namespace orva {

class ApuracaoVC : public VariacaoCambial {
public:
    double aquisicao() const { return aquisicao_; }  // cost, or the amount first invested
    double alienacao() const { return alienacao_; }  // disposal, liquidation or redemption
    double totalRecebidoParcelas() const { return totalRecebidoParcelas_; }
    double totalCustoParcelas() const { return totalCustoParcelas_; }
    double ganhoCapital1() const { return ganhoCapital1_; }
    double totalReducao() const { return totalReducao_; }
    double ganhoCapital2() const { return ganhoCapital2_; }
    double totalImpostoDevido() const { return totalImpostoDevido_; }
    double totalImpostoPago() const { return totalImpostoPago_; }
    double ganhoCapital3() const { return ganhoCapital3_; }

    void setAquisicao(double v) { aquisicao_ = v; }
    void setAlienacao(double v) { alienacao_ = v; }
    void setTotalRecebidoParcelas(double v) { totalRecebidoParcelas_ = v; }
    void setTotalCustoParcelas(double v) { totalCustoParcelas_ = v; }
    void setGanhoCapital1(double v) { ganhoCapital1_ = v; }
    void setTotalReducao(double v) { totalReducao_ = v; }
    void setGanhoCapital2(double v) { ganhoCapital2_ = v; }
    void setTotalImpostoDevido(double v) { totalImpostoDevido_ = v; }
    void setTotalImpostoPago(double v) { totalImpostoPago_ = v; }
    void setGanhoCapital3(double v) { ganhoCapital3_ = v; }

protected:
    ApuracaoVC() = default;

private:
    double aquisicao_ = 0.0;
    double alienacao_ = 0.0;
    double totalRecebidoParcelas_ = 0.0;
    double totalCustoParcelas_ = 0.0;
    double ganhoCapital1_ = 0.0;
    double totalReducao_ = 0.0;
    double ganhoCapital2_ = 0.0;
    double totalImpostoDevido_ = 0.0;
    double totalImpostoPago_ = 0.0;
    double ganhoCapital3_ = 0.0;
};

}  // namespace orva
