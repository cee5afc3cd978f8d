#pragma once
// One month of a disposal paid in instalments: what was received in the month,
// the share of the gain deferred, the gain of the month (result 3) and its tax.
namespace orva {

class CalculoPrazoGanhoCapital {
public:
    CalculoPrazoGanhoCapital() = default;
    explicit CalculoPrazoGanhoCapital(int mes) : mesRecebimento_(mes) {}

    int mesRecebimento() const { return mesRecebimento_; }  // 1 to 12
    double recebido() const { return recebido_; }
    double percentDiferimento() const { return percentDiferimento_; }
    double ganhoCapital() const { return ganhoCapital_; }    // result 3 of the month
    double impostoDevido() const { return impostoDevido_; }  // 15% of the month's gain
    double impostoPago() const { return impostoPago_; }

    void setMesRecebimento(int v) { mesRecebimento_ = v; }
    void setRecebido(double v) { recebido_ = v; }
    void setPercentDiferimento(double v) { percentDiferimento_ = v; }
    void setGanhoCapital(double v) { ganhoCapital_ = v; }
    void setImpostoDevido(double v) { impostoDevido_ = v; }
    void setImpostoPago(double v) { impostoPago_ = v; }

private:
    int mesRecebimento_ = 0;
    double recebido_ = 0.0;
    double percentDiferimento_ = 0.0;
    double ganhoCapital_ = 0.0;
    double impostoDevido_ = 0.0;
    double impostoPago_ = 0.0;
};

}  // namespace orva
