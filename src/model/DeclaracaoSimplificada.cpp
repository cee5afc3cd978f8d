/*
 * Computes the simplified model's figures from the typed totals of the "Demais Rendimentos e
 * Imposto Pago" ficha, the income from legal entities and the demonstratives. Each sum goes
 * through ContaExplicada, so that while a memory is set it records its operands and where each
 * came from. Nothing is cached: every total calls the figures it depends on, so totalDeducoes
 * reads all the income fichas again through totalRendimentosTributaveis. The "Demais Rendimentos"
 * ficha is optional: when it is absent its values count as zero, and verifying and saving skip it.
 */
#include "model/DeclaracaoSimplificada.hpp"

#include <algorithm>

#include "core/TClasseStr.hpp"
#include "model/CadastroRendImpostoPago.hpp"
#include "model/ContaExplicada.hpp"

namespace orva {

namespace {

// The standard discount's rate and cap, applied to the taxable income: 30000 gives a discount of
// 6000, while for 60000 the 20% would be 12000 and the cap brings it down to 9400.
constexpr double kDescontoSimplificado = 0.20;
constexpr double kDescontoMaximo = 9400.00;

using beneficiario::kDependentes;
using beneficiario::kTitular;

using C = ContaExplicada;
using F = FiguraCalculo;
using O = OrigemOperando;

constexpr auto kNoBrasil = LocalAtividadeRural::Brasil;
constexpr auto kNoExterior = LocalAtividadeRural::Exterior;

// A value of the ficha "Demais Rendimentos e Imposto Pago"; a missing ficha counts as zero.
template <class Valor>
double valorDe(const RendImpostoPago* ficha, Valor valor) {
    // The accessor runs only when the ficha exists, so none of the lambdas below is ever called on
    // a null ficha.
    return ficha ? valor(*ficha) : 0.0;
}

}  // namespace

const RendImpostoPago* DeclaracaoSimplificada::demaisRendimentos() const {
    auto& cadastro = cadastros().rendImpostoPago;
    // existe is tested before recuperar, so a return without the ficha yields null and the callers
    // count its values as zero.
    return cadastro.existe(id()) ? &cadastro.recuperar(id()) : nullptr;
}

double DeclaracaoSimplificada::rendimentosPFExterior() const {
    const RendImpostoPago* r = demaisRendimentos();
    // The holder's operand points at the total field of the holder's ficha and the dependents'
    // operand at their ficha as a whole, so the memory leads each value back to where it is typed.
    return C::soma(memoria(), F::RendimentosPFExterior,
                   {{valorDe(r, [](const RendImpostoPago& d) { return d.rendTribPF(); }),
                     O::deCampo(IdCampo::RendImpPagoTotalPF, IdFicha::RendImpPagoTitular)},
                    {valorDe(r, [](const RendImpostoPago& d) { return d.rendTribPFDependentes(); }),
                     O::deFicha(IdFicha::RendImpPagoDependentes)}});
}

double DeclaracaoSimplificada::carneLeaoEComplementar() const {
    const RendImpostoPago* r = demaisRendimentos();
    return C::soma(memoria(), F::CarneLeaoEComplementar,
                   {{valorDe(r, [](const RendImpostoPago& d) { return d.impComplementar(); }),
                     O::deFicha(IdFicha::RendImpPagoTitular)},
                    {valorDe(r, [](const RendImpostoPago& d) { return d.impComplementarDependentes(); }),
                     O::deFicha(IdFicha::RendImpPagoDependentes)}});
}

double DeclaracaoSimplificada::totalRendimentosTributaveis() const {
    // The rural result enters floored at zero, so a rural loss never lowers the other taxable
    // income.
    return C::soma(memoria(), F::TotalRendimentosTributaveis,
                   {C::de(F::RendimentosPJTitular, rendimentosPJ(kTitular)),
                    C::de(F::RendimentosPJDependentes, rendimentosPJ(kDependentes)),
                    C::de(F::ResultadoTributavelAtividadeRural, resultadoTributavelAtividadeRural()),
                    C::de(F::RendimentosPFExterior, rendimentosPFExterior())});
}

double DeclaracaoSimplificada::totalImpostoRetido() const {
    // A rounded sum that is not recorded in the memory; in this file only the spouse's summary
    // uses it.
    return arredondar(impostoRetidoPJ(kTitular) + impostoRetidoPJ(kDependentes));
}

double DeclaracaoSimplificada::totalDeducoes() const {
    // Recomputes the taxable income in full and records it as the operand from which the discount
    // is taken.
    return C::descontoLimitado(memoria(), F::DescontoSimplificado,
                               C::de(F::TotalRendimentosTributaveis, totalRendimentosTributaveis()),
                               kDescontoSimplificado, kDescontoMaximo);
}

double DeclaracaoSimplificada::impostoDevido() const {
    // This overload records the tax under ImpostoDevido, made from the base recorded under
    // BaseCalculo.
    return impostoPelaTabela(baseCalculo(), F::ImpostoDevido, F::BaseCalculo);
}

double DeclaracaoSimplificada::totalImpostoPago() const {
    // Not rounded: each part already is.
    return C::soma(memoria(), F::TotalImpostoPago,
                   {C::de(F::ImpostoRetidoPJTitular, impostoRetidoPJ(kTitular)),
                    C::de(F::CarneLeaoEComplementar, carneLeaoEComplementar()),
                    C::de(F::ImpostoRetidoPJDependentes, impostoRetidoPJ(kDependentes))},
                   false);
}

Conjuge DeclaracaoSimplificada::resumoParaConjuge() const {
    // Starts from the base summary, then sets the withheld tax and the carnê-leão separately and
    // marks the summary as simplified, so the spouse's return receives the two figures apart.
    Conjuge resumo = Declaracao::resumoParaConjuge();
    resumo.setEhSimplificada(kSim);
    resumo.setImpostoRetidoFonte(totalImpostoRetido());
    resumo.setCarneLeao(carneLeaoEComplementar());
    return resumo;
}

double DeclaracaoSimplificada::totalIsentos() const {
    const RendImpostoPago* r = demaisRendimentos();
    // The typed exempt income of the holder and of the dependents, plus the carried-over subtotal,
    // added without rounding as in totalImpostoPago.
    return C::soma(
        memoria(), F::RendimentosIsentos,
        {{valorDe(r, [](const RendImpostoPago& d) { return d.rendIsentosNaoTributaveis(); }),
          O::deFicha(IdFicha::RendImpPagoTitular)},
         {valorDe(r, [](const RendImpostoPago& d) { return d.rendIsentosNaoTributaveisDependentes(); }),
          O::deFicha(IdFicha::RendImpPagoDependentes)},
         C::de(F::SubtotalIsentos, subtotalIsentosTransportados())},
        false);
}

double DeclaracaoSimplificada::totalTributacaoExclusiva() const {
    const RendImpostoPago* r = demaisRendimentos();
    return C::soma(memoria(), F::TributacaoExclusiva,
                   {{valorDe(r, [](const RendImpostoPago& d) { return d.totalTribExclusivaTitular(); }),
                     O::deCampo(IdCampo::RendImpPagoExclusiva, IdFicha::RendImpPagoTitular)},
                    {valorDe(r, [](const RendImpostoPago& d) { return d.totalTribExclusivaDependentes(); }),
                     O::deFicha(IdFicha::RendImpPagoDependentes)},
                    C::de(F::SubtotalExclusivos, subtotalExclusivosTransportados())},
                   false);
}

double DeclaracaoSimplificada::parcelaIsentaAtividadeRural() const {
    const auto& rural = cadastros().atividadeRural;
    // The memory is passed to the rural registry, so it can record how each non-taxable result, of
    // Brazil and of abroad, is made.
    return C::soma(memoria(), F::ParcelaIsentaAtividadeRural,
                   {C::de(F::ResultadoNaoTributavelARBrasil,
                          rural.apurarResultadoNaoTributavel(id(), kNoBrasil, memoria())),
                    C::de(F::ResultadoNaoTributavelARExterior,
                          rural.apurarResultadoNaoTributavel(id(), kNoExterior, memoria()))});
}

double DeclaracaoSimplificada::parcelaIsentaGanhosCapital() const {
    const auto& ganhos = cadastros().ganhosCapital;
    // All three exempt parts are traced to the same demonstrative, the capital gains on real
    // estate.
    const auto demonstrativo = O::deFicha(IdFicha::GanhosCapitalImoveis);
    return C::soma(memoria(), F::ParcelaIsentaGanhosCapital,
                   {{ganhos.totalPequenoValor(id()), demonstrativo},
                    {ganhos.totalUnicoImovel(id()), demonstrativo},
                    {ganhos.totalReducao(id()), demonstrativo}});
}

double DeclaracaoSimplificada::parcelaIsentaMoedaEstrangeira() const {
    // A single value, recorded under its own figure with the foreign-currency demonstrative as its
    // origin.
    return C::copia(
        memoria(), F::ParcelaIsentaMoedaEstrangeira,
        {cadastros().moedaEstrangeira.isentoBens(id()), O::deFicha(IdFicha::MoedaEstrangeiraReais)});
}

double DeclaracaoSimplificada::subtotalIsentosTransportados() const {
    // Each part is first recorded under its own figure, so the memory of the subtotal names each
    // of the three lines it adds.
    return C::soma(memoria(), F::SubtotalIsentos,
                   {C::de(F::ParcelaIsentaAtividadeRural, parcelaIsentaAtividadeRural()),
                    C::de(F::ParcelaIsentaGanhosCapital, parcelaIsentaGanhosCapital()),
                    C::de(F::ParcelaIsentaMoedaEstrangeira, parcelaIsentaMoedaEstrangeira())},
                   false);
}

double DeclaracaoSimplificada::ganhosCapitalExclusivos() const {
    return C::copia(
        memoria(), F::GanhosCapital,
        {cadastros().ganhosCapital.totalExclusivo(id()), O::deFicha(IdFicha::GanhosCapitalImoveis)});
}

double DeclaracaoSimplificada::ganhosMoedaEstrangeiraBens() const {
    return C::copia(
        memoria(), F::GanhosMoedaEstrangeiraBens,
        {cadastros().moedaEstrangeira.exclusivoBens(id()), O::deFicha(IdFicha::MoedaEstrangeiraReais)});
}

double DeclaracaoSimplificada::ganhosMoedaEstrangeiraEspecie() const {
    return C::copia(
        memoria(), F::GanhosMoedaEstrangeiraEspecie,
        {cadastros().moedaEstrangeira.exclusivoEspecie(id()), O::deFicha(IdFicha::MoedaEstrangeiraEspecie)});
}

double DeclaracaoSimplificada::ganhosLiquidosRendaVariavel() const {
    return C::copia(
        memoria(), F::GanhosLiquidosRendaVariavel,
        {cadastros().rendaVariavel.ganhosLiquidosExclusivos(id()), O::deFicha(IdFicha::RendaVariavel)});
}

double DeclaracaoSimplificada::subtotalExclusivosTransportados() const {
    // Added without rounding, and the exclusive total that uses it also adds without rounding.
    return C::soma(memoria(), F::SubtotalExclusivos,
                   {C::de(F::GanhosCapital, ganhosCapitalExclusivos()),
                    C::de(F::GanhosMoedaEstrangeiraBens, ganhosMoedaEstrangeiraBens()),
                    C::de(F::GanhosMoedaEstrangeiraEspecie, ganhosMoedaEstrangeiraEspecie()),
                    C::de(F::GanhosLiquidosRendaVariavel, ganhosLiquidosRendaVariavel())},
                   false);
}

void DeclaracaoSimplificada::verificarPendencias(ListaPendencias& lista) const {
    Declaracao::verificarPendencias(lista);
    // Checked only when the ficha exists, so a return without it adds no issues from it.
    if (cadastros().rendImpostoPago.existe(id()))
        cadastros().rendImpostoPago.verificarPendencias(id(), lista);
}

void DeclaracaoSimplificada::salvarTudo() const {
    Declaracao::salvarTudo();
    // Saved only when the ficha exists, as in verificarPendencias.
    if (cadastros().rendImpostoPago.existe(id())) cadastros().rendImpostoPago.salvar(id());
}

void DeclaracaoSimplificada::carregarTudo() const {
    Declaracao::carregarTudo();
    // Called only so that recuperar brings the ficha into memory when it exists; the pointer it
    // returns is dropped.
    demaisRendimentos();
}

}  // namespace orva
