#pragma once
// One debt tied to the rural activity, in Brazil or abroad: what was borrowed
// up to the previous year, what was borrowed in the year and what was actually
// paid in the year, in reais.
#include <string>

#include "model/IDemonstrativoAtividadeRural.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class DividaAR {
public:
    LocalAtividadeRural lugar() const { return lugar_; }
    const std::string& discriminacao() const { return discriminacao_; }
    double contraidaAnoAnterior() const { return contraidaAnoAnterior_; }  // up to 2002
    double contraidaAnoAtual() const { return contraidaAnoAtual_; }        // in 2003
    double pagaAnoAtual() const { return pagaAnoAtual_; }                  // paid in 2003

    void setLugar(LocalAtividadeRural v) { lugar_ = v; }
    void setDiscriminacao(std::string v) { discriminacao_ = std::move(v); }
    void setContraidaAnoAnterior(double v) { contraidaAnoAnterior_ = v; }
    void setContraidaAnoAtual(double v) { contraidaAnoAtual_ = v; }
    void setPagaAnoAtual(double v) { pagaAnoAtual_ = v; }

    // Raises EErroOrva when the description is blank.
    void validarDiscriminacao() const;

    // The issues of this debt, numbered `item` in the list of the place.
    void verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local, int item) const;

private:
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
    std::string discriminacao_;
    double contraidaAnoAnterior_ = 0.0;
    double contraidaAnoAtual_ = 0.0;
    double pagaAnoAtual_ = 0.0;
};

}  // namespace orva
