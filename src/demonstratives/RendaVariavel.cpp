#include "demonstratives/RendaVariavel.hpp"

#include <string>

#include "core/Excecoes.hpp"
#include "core/Validador.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

constexpr int kJaneiro = 1;

// The amount check without the sign: gains and losses are both amounts here.
void verificarValor(ColetorPendencias& c, std::string_view campo, double valor) {
    try {
        Validador::validarValorSemSinal(valor);
    } catch (const EValorMonetarioInvalido& e) {
        c.erro(campo, e.what());
    }
}

void verificarMercados(ColetorPendencias& c, std::string_view tipo, const GanhosLiquidosPerdas& ganhos) {
    for (const MercadoRV mercado : GanhosLiquidosPerdas::kOrdem)
        verificarValor(c, std::string(tipo) + std::string(GanhosLiquidosPerdas::nomePendencia(mercado)),
                       ganhos.valor(mercado));
}

}  // namespace

bool RendaVariavel::preenchido() const {
    // Values never typed are exactly zero.
    if (irFonteDayTradeMes_ != 0.0 || impostoPago_ != 0.0) return true;
    if (mes_ == kJaneiro &&
        (resultadoNegativoAnteriorComum_ != 0.0 || resultadoNegativoAnteriorDayTrade_ != 0.0))
        return true;
    return comuns_.temValores() || dayTrade_.temValores();
}

void RendaVariavel::verificarPendencias(ListaPendencias& lista) const {
    ColetorPendencias c(lista, kFicha, mes_);
    verificarValor(c, "IR Fonte de Day-Trade no Mês", irFonteDayTradeMes_);
    verificarValor(c, "Imposto Pago", impostoPago_);
    verificarValor(c, "Operações Comuns - Resultado Negativo até Mês Anterior",
                   resultadoNegativoAnteriorComum_);
    verificarValor(c, "Operações Day-Trade - Resultado Negativo até Mês Anterior",
                   resultadoNegativoAnteriorDayTrade_);
    verificarMercados(c, "Operações Comuns - ", comuns_);
    verificarMercados(c, "Operações Day-Trade - ", dayTrade_);
}

}  // namespace orva
