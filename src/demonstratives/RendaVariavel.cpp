/*
 * Decides whether a month holds data and reports its issues. Every amount, the month's four own
 * values and each market of both kinds, goes through the same unsigned check, and a failure
 * becomes an error on that field rather than an exception.
 */
#include "demonstratives/RendaVariavel.hpp"

#include <string>

#include "core/Excecoes.hpp"
#include "core/Validador.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

constexpr int kJaneiro = 1;

// The amount check without the sign: gains and losses are both amounts here.
void verificarValor(ColetorPendencias& c, IdCampo campo, double valor) {
    // Only EValorMonetarioInvalido is caught; any other exception leaves verificarPendencias.
    try {
        Validador::validarValorSemSinal(valor);
    } catch (const EValorMonetarioInvalido& e) {
        c.erro(campo, e.what());
    }
}

void verificarMercados(ColetorPendencias& c, bool dayTrade, const GanhosLiquidosPerdas& ganhos) {
    for (const MercadoRV mercado : GanhosLiquidosPerdas::kOrdem)
        verificarValor(c, GanhosLiquidosPerdas::campo(dayTrade, mercado), ganhos.valor(mercado));
}

}  // namespace

bool RendaVariavel::preenchido() const {
    // Values never typed are exactly zero.
    if (irFonteDayTradeMes_ != 0.0 || impostoPago_ != 0.0) return true;
    // The carried-over negative results count only in January; in any other month they do not make
    // the month filled.
    if (mes_ == kJaneiro &&
        (resultadoNegativoAnteriorComum_ != 0.0 || resultadoNegativoAnteriorDayTrade_ != 0.0))
        return true;
    return comuns_.temValores() || dayTrade_.temValores();
}

void RendaVariavel::verificarPendencias(ListaPendencias& lista) const {
    // The month is the item, so January's issues are numbered 1.
    ColetorPendencias c(lista, IdFicha::RendaVariavel, mes_);
    verificarValor(c, IdCampo::RendaVariavelIrFonteDayTrade, irFonteDayTradeMes_);
    verificarValor(c, IdCampo::RendaVariavelImpostoPago, impostoPago_);
    verificarValor(c, IdCampo::RendaVariavelNegativoComum, resultadoNegativoAnteriorComum_);
    verificarValor(c, IdCampo::RendaVariavelNegativoDayTrade, resultadoNegativoAnteriorDayTrade_);
    verificarMercados(c, false, comuns_);
    verificarMercados(c, true, dayTrade_);
}

}  // namespace orva
