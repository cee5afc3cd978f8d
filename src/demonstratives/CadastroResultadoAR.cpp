/*
 * Computes the rural-activity result lines of each place by chaining them. resultadoI comes from
 * the receipt totals, and resultadoAposCompensacao from it and the typed loss of previous years.
 * arbitramento follows, then resultadoTributavel chooses between those two, and
 * resultadoNaoTributavel is built from all of them. Each line recomputes the lines before it and,
 * when a memory is given, records them there too, with the figure and field chosen by place. The
 * typed records come from one store per place; the receipts and expenses come from the two
 * registers passed in.
 */
#include "demonstratives/CadastroResultadoAR.hpp"

#include <algorithm>

#include "core/TClasseStr.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "model/ContaExplicada.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

namespace {

// In these helpers any place other than Brazil is treated as abroad.
constexpr auto kBrasil = LocalAtividadeRural::Brasil;

using C = ContaExplicada;
using F = FiguraCalculo;
using O = OrigemOperando;

F porLugar(LocalAtividadeRural local, F brasil, F exterior) {
    return local == kBrasil ? brasil : exterior;
}
IdFicha fichaReceitas(LocalAtividadeRural local) {
    return local == kBrasil ? IdFicha::ReceitasDespesasARBrasil : IdFicha::ReceitasDespesasARExterior;
}
IdFicha fichaResultado(LocalAtividadeRural local) {
    return local == kBrasil ? IdFicha::ResultadoARBrasil : IdFicha::ResultadoARExterior;
}

// Sum of one line over both places.
template <class Linha>
double somaLugares(Linha linha) {
    double soma = 0.0;
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares) soma += linha(local);
    return soma;
}

}  // namespace

void CadastroResultadoAR::salvar(const IdDeclaracao& id) const {
    // Brazil is saved first, then abroad.
    brasil_.salvar(id);
    exterior_.salvar(id);
}

double CadastroResultadoAR::receitaBruta(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return local == kBrasil ? receitasBrasil_.totalReceitas(id) : receitasExterior_.totalReceitas(id);
}

double CadastroResultadoAR::despesas(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return local == kBrasil ? receitasBrasil_.totalDespesas(id) : receitasExterior_.totalDespesas(id);
}

double CadastroResultadoAR::resultadoI(const IdDeclaracao& id, LocalAtividadeRural local,
                                       MemoriaCalculo* m) const {
    // In Brazil the expenses operand is subtracted. For example, receipts 50000 and expenses 30000
    // give 20000.
    if (local == kBrasil)
        return C::soma(
            m, F::ResultadoIARBrasil,
            {{receitaBruta(id, local), O::deCampo(IdCampo::ReceitasDespesasARReceitas, fichaReceitas(local))},
             {despesas(id, local), O::deCampo(IdCampo::ReceitasDespesasARDespesas, fichaReceitas(local)),
              true}},
            false);
    // Abroad the countries' dollar results are summed and multiplied by the rate: 1000 dollars
    // give 2888.40.
    return C::produto(m, F::ResultadoIARExterior,
                      {receitasExterior_.totalResultadoDolar(id),
                       O::deCampo(IdCampo::ReceitasDespesasExteriorARResultado, fichaReceitas(local))},
                      kCotacaoDolar);
}

double CadastroResultadoAR::resultadoAposCompensacao(const IdDeclaracao& id, LocalAtividadeRural local,
                                                     MemoriaCalculo* m) const {
    // The typed loss is subtracted, so the result may go negative. For example, 20000 less 5000
    // gives 15000.
    return C::soma(
        m, porLugar(local, F::ResultadoAposCompensacaoARBrasil, F::ResultadoAposCompensacaoARExterior),
        {C::de(porLugar(local, F::ResultadoIARBrasil, F::ResultadoIARExterior), resultadoI(id, local, m)),
         {recuperar(id, local).prejuizoExercicioAnterior(),
          O::deCampo(IdCampo::ResultadoARPrejuizo, fichaResultado(local)), true}},
        false);
}

double CadastroResultadoAR::arbitramento(const IdDeclaracao& id, LocalAtividadeRural local,
                                         MemoriaCalculo* m) const {
    // In Brazil 20% of the gross receipts: 50000 gives 10000. Without receipts this is zero,
    // meaning no arbitration.
    if (local == kBrasil)
        return C::produto(
            m, F::ArbitramentoARBrasil,
            {receitaBruta(id, local), O::deCampo(IdCampo::ReceitasDespesasARReceitas, fichaReceitas(local))},
            kPercentualArbitramento);
    // Abroad the typed option is copied unchanged, with the place's result ficha as its origin.
    return C::copia(m, F::ArbitramentoARExterior,
                    {recuperar(id, local).opcaoArbitramento(), O::deFicha(fichaResultado(local))});
}

double CadastroResultadoAR::resultadoTributavel(const IdDeclaracao& id, LocalAtividadeRural local,
                                                MemoriaCalculo* m) const {
    // Both candidates are computed with the memory first, so the memory records them before the
    // choice is made.
    const double aposCompensacao = resultadoAposCompensacao(id, local, m);
    const double arbitrado = arbitramento(id, local, m);
    // A zero arbitration is no arbitration at all (no receipts in Brazil, no
    // option typed abroad): it is exactly zero then.
    return C::arbitramento(
        m, porLugar(local, F::ResultadoTributavelARBrasil, F::ResultadoTributavelARExterior),
        C::de(porLugar(local, F::ResultadoAposCompensacaoARBrasil, F::ResultadoAposCompensacaoARExterior),
              aposCompensacao),
        C::de(porLugar(local, F::ArbitramentoARBrasil, F::ArbitramentoARExterior), arbitrado));
}

double CadastroResultadoAR::prejuizoACompensar(const IdDeclaracao& id, LocalAtividadeRural local) const {
    // The simplified model compensates no loss in later years.
    if (!id.completa()) return 0.0;
    // Computed without a memory. A taxable result of -3000 gives 3000 to carry, and any positive
    // result gives 0.
    return std::max(0.0, -resultadoTributavel(id, local));
}

double CadastroResultadoAR::resultadoNaoTributavel(const IdDeclaracao& id, LocalAtividadeRural local,
                                                   MemoriaCalculo* m) const {
    // A reference to the store's record, read for the typed lines below.
    const ResultadoAR& r = recuperar(id, local);
    const double tributavel = resultadoTributavel(id, local, m);
    // resultadoI is computed here a second time, apart from its use inside the taxable result. For
    // example, 20000 + 2000 future delivery - 1000 advance - 15000 taxable gives 6000.
    return C::soma(
        m, porLugar(local, F::ResultadoNaoTributavelARBrasil, F::ResultadoNaoTributavelARExterior),
        {C::de(porLugar(local, F::ResultadoIARBrasil, F::ResultadoIARExterior), resultadoI(id, local, m)),
         {r.receitaVendaEntregaFutura(), O::deCampo(IdCampo::ResultadoARVendaFutura, fichaResultado(local))},
         {r.valorAdiantamento(), O::deCampo(IdCampo::ResultadoARAdiantamento, fichaResultado(local)), true},
         // The taxable result takes part only when it is not a loss.
         C::sePositivo(porLugar(local, F::ResultadoTributavelARBrasil, F::ResultadoTributavelARExterior),
                       tributavel, true)},
        false, true);
}

bool CadastroResultadoAR::temValores(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return recuperar(id, local).temValores();
}

void CadastroResultadoAR::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares)
        recuperar(id, local).verificarPendencias(lista, local);
}

bool CadastroResultadoAR::temPrejuizoACompensar(const IdDeclaracao& id) const {
    // Returns as soon as either place shows a loss of the year or a typed loss of previous years.
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares)
        if (resultadoTributavel(id, local) < 0.0 || recuperar(id, local).prejuizoExercicioAnterior() > 0.0)
            return true;
    return false;
}

void CadastroResultadoAR::zerarPrejuizoExercicioAnterior(const IdDeclaracao& id) const {
    // Each place is zeroed and saved at once, abroad first, then Brazil.
    for (const LocalAtividadeRural local : {LocalAtividadeRural::Exterior, LocalAtividadeRural::Brasil}) {
        recuperar(id, local).setPrejuizoExercicioAnterior(0.0);
        salvar(id, local);
    }
}

double CadastroResultadoAR::ajusteSimulacaoSimplificada(const IdDeclaracao& id) const {
    const double arbitrado = somaLugares([&](LocalAtividadeRural l) { return arbitramento(id, l); });
    const double aposCompensacao =
        somaLugares([&](LocalAtividadeRural l) { return resultadoAposCompensacao(id, l); });
    // The comparison is strict, so equal sums still add the losses. For example, arbitrated 10000
    // against 15000 after compensation gives 0.
    if (arbitrado < aposCompensacao) return 0.0;
    return somaLugares([&](LocalAtividadeRural l) { return recuperar(id, l).prejuizoExercicioAnterior(); });
}

}  // namespace orva
