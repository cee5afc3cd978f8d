#pragma once
// One month of the "Demonstrativo de Renda Variável": the net gains and losses
// of the common and of the day-trade operations, the day-trade tax withheld in
// the month, the tax paid, and (January only) what comes from before the year:
// the negative results of both kinds and the day-trade tax withheld in earlier
// months. Only typed values are kept; the month's tax is computed by the registry.
#include "demonstratives/GanhosLiquidosPerdas.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class RendaVariavel {
public:
    explicit RendaVariavel(int mes = 0) : mes_(mes) {}

    int mes() const { return mes_; }  // 1 to 12
    void setMes(int v) { mes_ = v; }

    GanhosLiquidosPerdas& comuns() { return comuns_; }
    const GanhosLiquidosPerdas& comuns() const { return comuns_; }
    GanhosLiquidosPerdas& dayTrade() { return dayTrade_; }
    const GanhosLiquidosPerdas& dayTrade() const { return dayTrade_; }

    double irFonteDayTradeMes() const { return irFonteDayTradeMes_; }
    double irFonteDayTradeMesesAnteriores() const { return irFonteDayTradeMesesAnteriores_; }  // January only
    double impostoPago() const { return impostoPago_; }
    // "Resultado Negativo até Mês Anterior" of each kind, January only.
    double resultadoNegativoAnteriorComum() const { return resultadoNegativoAnteriorComum_; }
    double resultadoNegativoAnteriorDayTrade() const { return resultadoNegativoAnteriorDayTrade_; }

    void setIrFonteDayTradeMes(double v) { irFonteDayTradeMes_ = v; }
    void setIrFonteDayTradeMesesAnteriores(double v) { irFonteDayTradeMesesAnteriores_ = v; }
    void setImpostoPago(double v) { impostoPago_ = v; }
    void setResultadoNegativoAnteriorComum(double v) { resultadoNegativoAnteriorComum_ = v; }
    void setResultadoNegativoAnteriorDayTrade(double v) { resultadoNegativoAnteriorDayTrade_ = v; }

    // The month is filled: its IR fonte or its tax paid, any market of either
    // kind, or (January only) one of the negative results.
    bool preenchido() const;

    // The issues of the month, numbered by the month: IR fonte, tax paid, the
    // two negative results, the common markets, the day-trade markets. Each
    // value is an amount that may be negative.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    int mes_;
    GanhosLiquidosPerdas comuns_;
    GanhosLiquidosPerdas dayTrade_;
    double irFonteDayTradeMes_ = 0.0;
    double irFonteDayTradeMesesAnteriores_ = 0.0;
    double impostoPago_ = 0.0;
    double resultadoNegativoAnteriorComum_ = 0.0;
    double resultadoNegativoAnteriorDayTrade_ = 0.0;
};

}  // namespace orva
