/*
 * Computes the monthly variable-income chain from the typed months held by the store.
 * apuracaoAnual walks January to December. Each month takes its losses carried in and its
 * withholding to compensate from the month before, while January takes the values typed for it.
 * Every monthly and yearly accessor recomputes the whole year through that walk. The apurar
 * methods rebuild the same sums into a MemoriaCalculo, with each month as an operand's origin, and
 * fall back to the plain totals when no memory is given.
 */
#include "demonstratives/CadastroRendaVariavel.hpp"

#include "model/ContaExplicada.hpp"

#include <algorithm>
#include <cmath>

#include "core/TClasseStr.hpp"

namespace orva {

namespace {

constexpr int kMesJaneiro = 1;
constexpr int kDezembro = 12;

using A = ApuracaoRendaVariavel;
using Operacoes = ApuracaoRendaVariavel::Operacoes;

// One kind of operation in a month: the loss carried in is set against the
// month's result; what is left is the base, or the loss carried on.
Operacoes apurarOperacoes(double resultado, double perdaAnterior) {
    Operacoes o;
    o.resultado = resultado;
    o.perdaAnterior = perdaAnterior;
    // The loss is typed as a positive amount; a negative one read from a file
    // still counts as a loss, in the base and in what is carried on alike.
    const double perda = std::fabs(perdaAnterior);
    // Only one of base and prejuizo can be positive. Result 1000 with loss 300 gives base 700 and
    // loss 0. Result 200 with loss 500 gives base 0 and loss 300. A negative result adds to the
    // loss: -400 with 100 gives loss 500.
    o.base = std::max(0.0, TClasseStr::arredondar(resultado - perda));
    o.prejuizo = std::max(0.0, TClasseStr::arredondar(perda - resultado));
    // The rate applies to the rounded base, and the product is rounded again: a base of 700 gives
    // 140.
    o.imposto = TClasseStr::arredondar(o.base * CadastroRendaVariavel::kAliquota);
    return o;
}

// The month after `anterior` (or January, with no `anterior`), from its typed values.
ApuracaoRendaVariavel apurarMes(const RendaVariavel& r, const ApuracaoRendaVariavel* anterior) {
    ApuracaoRendaVariavel a;
    a.mes = r.mes();
    // After January the loss carried in is the previous month's leftover loss, so a loss typed on
    // a later month takes no part.
    a.comum = apurarOperacoes(r.comuns().resultado(),
                              anterior ? anterior->comum.prejuizo : r.resultadoNegativoAnteriorComum());
    a.dayTrade = apurarOperacoes(r.dayTrade().resultado(), anterior ? anterior->dayTrade.prejuizo
                                                                    : r.resultadoNegativoAnteriorDayTrade());
    a.impostoDevido = a.comum.imposto + a.dayTrade.imposto;
    a.irFonteMes = r.irFonteDayTradeMes();
    a.irFonteAnterior = anterior ? anterior->irFonteACompensar : r.irFonteDayTradeMesesAnteriores();
    // Withholding of the month and of earlier months is set against the tax due. For example, 5 +
    // 10 - 40 = -25 gives 25 to pay and nothing to compensate, while 5 + 10 - 10 = 5 carries 5 on.
    const double saldo = a.irFonteMes + a.irFonteAnterior - a.impostoDevido;
    a.irFonteACompensar = std::max(0.0, saldo);
    a.impostoAPagar = saldo < 0.0 ? -saldo : 0.0;
    // The typed tax paid is only copied; it does not reduce impostoAPagar here.
    a.impostoPago = r.impostoPago();
    return a;
}

}  // namespace

// The lookup is left to the collection, which gives the month as held in the store.
RendaVariavel* CadastroRendaVariavel::mes(const IdDeclaracao& id, int m) const { return meses(id)->mes(m); }

std::array<ApuracaoRendaVariavel, CadastroRendaVariavel::kMeses> CadastroRendaVariavel::apuracaoAnual(
    const IdDeclaracao& id) const {
    const auto colecao = meses(id);
    std::array<ApuracaoRendaVariavel, kMeses> ano;
    for (int m = kMesJaneiro; m <= kDezembro; ++m) {
        // A month missing from the store counts as a month with nothing typed.
        const RendaVariavel vazio(m);
        const RendaVariavel* r = colecao->mes(m);
        const auto i = static_cast<std::size_t>(m - 1);
        // ano[i - 1] was filled on the previous pass, so the loop must run upward from January.
        // The pointer stays valid because std::array never moves its elements.
        ano[i] = apurarMes(r ? *r : vazio, m == kMesJaneiro ? nullptr : &ano[i - 1]);
    }
    return ano;
}

ApuracaoRendaVariavel CadastroRendaVariavel::apuracao(const IdDeclaracao& id, int m) const {
    // Guards the index below; a month out of range gets a default-constructed value instead.
    if (m < kMesJaneiro || m > kDezembro) return {};
    // The whole year is computed even for one month, since month m depends on every month before
    // it.
    return apuracaoAnual(id)[static_cast<std::size_t>(m - 1)];
}

template <class Linha>
double CadastroRendaVariavel::linhaDoMes(const IdDeclaracao& id, int m, Linha linha) const {
    return linha(apuracao(id, m));
}

template <class Linha>
double CadastroRendaVariavel::somaAnual(const IdDeclaracao& id, Linha linha) const {
    double soma = 0.0;
    // Sums all twelve computed months, including those missing from the store, which count as
    // empty.
    for (const ApuracaoRendaVariavel& a : apuracaoAnual(id)) soma += linha(a);
    return soma;
}

double CadastroRendaVariavel::resultadoComum(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.comum.resultado; });
}
double CadastroRendaVariavel::resultadoDayTrade(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.dayTrade.resultado; });
}
double CadastroRendaVariavel::perdaAnteriorComum(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.comum.perdaAnterior; });
}
double CadastroRendaVariavel::perdaAnteriorDayTrade(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.dayTrade.perdaAnterior; });
}
double CadastroRendaVariavel::baseComum(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.comum.base; });
}
double CadastroRendaVariavel::baseDayTrade(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.dayTrade.base; });
}
double CadastroRendaVariavel::prejuizoComum(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.comum.prejuizo; });
}
double CadastroRendaVariavel::prejuizoDayTrade(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.dayTrade.prejuizo; });
}
double CadastroRendaVariavel::impostoComum(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.comum.imposto; });
}
double CadastroRendaVariavel::impostoDayTrade(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.dayTrade.imposto; });
}
double CadastroRendaVariavel::impostoDevidoMes(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.impostoDevido; });
}
double CadastroRendaVariavel::irFonteACompensar(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.irFonteACompensar; });
}
double CadastroRendaVariavel::impostoAPagarMes(const IdDeclaracao& id, int m) const {
    return linhaDoMes(id, m, [](const A& a) { return a.impostoAPagar; });
}

double CadastroRendaVariavel::totalBases(const IdDeclaracao& id) const {
    return somaAnual(id, [](const A& a) { return a.comum.base + a.dayTrade.base; });
}

double CadastroRendaVariavel::ganhosLiquidosExclusivos(const IdDeclaracao& id) const {
    // Negative totals are floored before subtracting. For example, bases 1000, tax paid 150 and
    // withholding 20 give 830, and a result below zero gives 0.
    const double impostoPago = std::max(0.0, totalImpostoPago(id));
    const double irFonte = std::max(0.0, totalIRFonte(id));
    return std::max(0.0, totalBases(id) - impostoPago - irFonte);
}

double CadastroRendaVariavel::apurarGanhosLiquidos(const IdDeclaracao& id, MemoriaCalculo* m) const {
    // Without a memory the plain totals give the same number with nothing recorded.
    if (!m) return ganhosLiquidosExclusivos(id);
    using F = FiguraCalculo;
    const auto ano = apuracaoAnual(id);
    // Builds one operand per month, January first. IdCampo::Fim marks a computed line with no
    // typed field, so its origin is the month's whole ficha.
    const auto meses = [&](F figura, IdCampo campo, auto linha) {
        std::vector<Operando> operandos;
        for (const A& a : ano)
            operandos.push_back(
                {linha(a), campo == IdCampo::Fim
                               ? OrigemOperando::deFicha(IdFicha::RendaVariavel, a.mes)
                               : OrigemOperando::deCampo(campo, IdFicha::RendaVariavel, a.mes)});
        return ContaExplicada::soma(m, figura, operandos, false);
    };
    // The bases are computed, not typed, so their origin is each month's ficha rather than a
    // field.
    const double bases =
        meses(F::BasesRendaVariavel, IdCampo::Fim, [](const A& a) { return a.comum.base + a.dayTrade.base; });
    const double impostoPago = meses(F::ImpostoPagoRendaVariavel, IdCampo::RendaVariavelImpostoPago,
                                     [](const A& a) { return a.impostoPago; });
    const double irFonte = meses(F::IRFonteRendaVariavel, IdCampo::RendaVariavelIrFonteDayTrade,
                                 [](const A& a) { return a.irFonteMes; });
    // The tax paid and the withholding take part only when positive.
    return ContaExplicada::soma(m, F::GanhosLiquidosRendaVariavel,
                                {ContaExplicada::de(F::BasesRendaVariavel, bases),
                                 ContaExplicada::sePositivo(F::ImpostoPagoRendaVariavel, impostoPago, true),
                                 ContaExplicada::sePositivo(F::IRFonteRendaVariavel, irFonte, true)},
                                false, true);
}

double CadastroRendaVariavel::apurarImpostoPago(const IdDeclaracao& id, MemoriaCalculo* m) const {
    if (!m) return totalImpostoPago(id);
    std::vector<Operando> operandos;
    // The year is walked only to pair each month's typed tax paid with its month number for the
    // origin.
    for (const A& a : apuracaoAnual(id))
        operandos.push_back({a.impostoPago, OrigemOperando::deCampo(IdCampo::RendaVariavelImpostoPago,
                                                                    IdFicha::RendaVariavel, a.mes)});
    return ContaExplicada::soma(m, FiguraCalculo::ImpostoPagoRendaVariavel, operandos, false);
}

double CadastroRendaVariavel::totalImpostoPago(const IdDeclaracao& id) const {
    return somaAnual(id, [](const A& a) { return a.impostoPago; });
}
double CadastroRendaVariavel::totalIRFonte(const IdDeclaracao& id) const {
    return somaAnual(id, [](const A& a) { return a.irFonteMes; });
}
double CadastroRendaVariavel::totalResultados(const IdDeclaracao& id) const {
    return somaAnual(id, [](const A& a) { return a.comum.resultado + a.dayTrade.resultado; });
}
double CadastroRendaVariavel::totalImpostoDevido(const IdDeclaracao& id) const {
    return somaAnual(id, [](const A& a) { return a.impostoDevido; });
}
double CadastroRendaVariavel::totalImpostoAPagar(const IdDeclaracao& id) const {
    return somaAnual(id, [](const A& a) { return a.impostoAPagar; });
}

double CadastroRendaVariavel::irFonteACompensarDezembro(const IdDeclaracao& id) const {
    // December's balance is the withholding still left to compensate when the year ends.
    return irFonteACompensar(id, kDezembro);
}
double CadastroRendaVariavel::prejuizoAcumulado(const IdDeclaracao& id) const {
    // December's leftover losses of both kinds are what the chain carries past the year.
    return linhaDoMes(id, kDezembro, [](const A& a) { return a.comum.prejuizo + a.dayTrade.prejuizo; });
}
double CadastroRendaVariavel::perdaAnteriorDezembro(const IdDeclaracao& id) const {
    // These are the losses carried into December, not those left after it.
    return linhaDoMes(id, kDezembro,
                      [](const A& a) { return a.comum.perdaAnterior + a.dayTrade.perdaAnterior; });
}

bool CadastroRendaVariavel::preenchido(const IdDeclaracao& id) const {
    const auto colecao = meses(id);
    // An empty collection gives false.
    return std::any_of(colecao->begin(), colecao->end(),
                       [](const RendaVariavel* r) { return r->preenchido(); });
}

void CadastroRendaVariavel::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    const auto colecao = meses(id);
    // Each month checks its own lines, in the collection's order.
    for (const RendaVariavel* r : *colecao) r->verificarPendencias(lista);
}

}  // namespace orva
