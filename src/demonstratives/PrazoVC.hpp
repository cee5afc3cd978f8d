/*
 * Holds one instalment's figures with no checks or arithmetic of its own: every setter overwrites
 * a single field and every getter reads it back, with all numbers starting at zero.
 * PrazoVCEstrangeira derives from this class and adds the dollar rate and the gain in reais, so a
 * field added here reaches both kinds of instalment.
 */
#pragma once
// One instalment received for a foreign-currency operation: when it came, what
// was received and what it cost, the gain before and after the reduction and
// the tax.
#include "core/Data.hpp"

namespace orva {

class PrazoVC {
public:
    const Data& dataRecebimentoParcela() const { return dataRecebimentoParcela_; }
    // Zero until set, as no constructor assigns it.
    int numeroOrdem() const { return numeroOrdem_; }
    double recebidoParcela() const { return recebidoParcela_; }
    double custoParcela() const { return custoParcela_; }
    // The gain before the reduction (1) and after it (2). The class never derives one from the
    // other, so callers must keep them consistent with reducaoParcela.
    double ganhoCapital1Parcela() const { return ganhoCapital1Parcela_; }
    double reducaoParcela() const { return reducaoParcela_; }
    double ganhoCapital2Parcela() const { return ganhoCapital2Parcela_; }
    double impostoDevidoParcela() const { return impostoDevidoParcela_; }
    double impostoPagoParcela() const { return impostoPagoParcela_; }

    void setDataRecebimentoParcela(const Data& v) { dataRecebimentoParcela_ = v; }
    void setNumeroOrdem(int v) { numeroOrdem_ = v; }
    void setRecebidoParcela(double v) { recebidoParcela_ = v; }
    void setCustoParcela(double v) { custoParcela_ = v; }
    void setGanhoCapital1Parcela(double v) { ganhoCapital1Parcela_ = v; }
    void setReducaoParcela(double v) { reducaoParcela_ = v; }
    void setGanhoCapital2Parcela(double v) { ganhoCapital2Parcela_ = v; }
    void setImpostoDevidoParcela(double v) { impostoDevidoParcela_ = v; }
    void setImpostoPagoParcela(double v) { impostoPagoParcela_ = v; }

private:
    Data dataRecebimentoParcela_;
    int numeroOrdem_ = 0;
    double recebidoParcela_ = 0.0;
    double custoParcela_ = 0.0;
    double ganhoCapital1Parcela_ = 0.0;
    double reducaoParcela_ = 0.0;
    double ganhoCapital2Parcela_ = 0.0;
    double impostoDevidoParcela_ = 0.0;
    double impostoPagoParcela_ = 0.0;
};

}  // namespace orva
