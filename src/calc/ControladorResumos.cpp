/*
 * Copies figures from a stored return into the three summary snapshots, and replays those copies
 * under a recording memory to explain them. Each fill looks the return up by the snapshot's
 * identity and casts it to the model it needs. When the cast fails, the fill returns without
 * writing. The balance is read once and split into its paying and refunding parts through
 * ContaExplicada. Refund abroad is left to RegrasRestituicao, and the return is saved only when
 * that rule applies.
 */
#include "calc/ControladorResumos.hpp"

#include "calc/RegrasRestituicao.hpp"
#include "model/CadastroDeclaracoes.hpp"
#include "model/ContaExplicada.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/DeclaracaoSimplificada.hpp"

namespace orva {

namespace {

using beneficiario::kDependentes;
using beneficiario::kTitular;

// The balance splits into tax to pay (positive) and refund (negative).
double aPagar(const Declaracao& d, double saldo) {
    // Both helpers give the split the return's memoria() and the balance tagged as SaldoImposto,
    // so a recorded explanation shows each part as derived from that one balance.
    return ContaExplicada::parteAPagar(d.memoria(), FiguraCalculo::ImpostoAPagar,
                                       ContaExplicada::de(FiguraCalculo::SaldoImposto, saldo));
}
double aRestituir(const Declaracao& d, double saldo) {
    return ContaExplicada::parteARestituir(d.memoria(), FiguraCalculo::ImpostoARestituir,
                                           ContaExplicada::de(FiguraCalculo::SaldoImposto, saldo));
}

}  // namespace

// The snapshot stays all zero when the identity names a simplified return, because the cast to
// DeclaracaoCompleta gives null.
void ControladorResumos::preencherResumoCompleta(CalculosResumoCompleta& r) const {
    const auto* d = dynamic_cast<const DeclaracaoCompleta*>(&declaracoes_.recuperarDeclaracao(r.id));
    if (!d) return;
    r.baseCalculo = d->baseCalculo();
    r.carneLeao = d->carneLeaoTotal();
    r.dependentes = d->deducaoDependentes();
    r.instrucao = d->deducaoInstrucao();
    r.despesasMedicas = d->deducaoDespesasMedicas();
    r.deducaoIncentivo = d->deducaoIncentivo();
    r.livroCaixa = d->livroCaixaTotal();
    r.pensaoAlimenticia = d->deducaoPensaoAlimenticia();
    r.previdenciaOficial = d->deducaoPrevidenciaOficial();
    r.previdenciaPrivadaFAPI = d->deducaoPrevidenciaPrivada();
    r.totalDeducoes = d->totalDeducoes();
    r.impostoPagoMoedaEstrangeiraBens = d->impostoPagoMoedaEstrangeiraBens();
    r.impostoRetidoFonteTitular = d->impostoRetidoPJ(kTitular);
    // Must follow the baseCalculo line: the tax by the table is computed from the value just
    // copied into the snapshot.
    r.imposto = d->impostoPelaTabela(r.baseCalculo);
    r.impostoComplementar = d->impostoComplementar();
    r.impostoDevido = d->impostoDevido();
    r.impostoGanhoCapitalMoedaEspecie = d->impostoPagoMoedaEstrangeiraEspecie();
    // Read once, so the paying and refunding parts come from the same balance.
    const double saldo = d->saldoImposto();
    r.saldoImpostoPagar = aPagar(*d, saldo);
    r.totalImpostoPago = d->totalImpostoPago();
    r.impostoPagoExterior = d->impostoPagoExterior();
    r.impostoPagoGanhosCapital = d->impostoPagoGanhosCapital();
    r.impostoPagoRendaVariavel = d->impostoPagoRendaVariavel();
    r.impostoRestituir = aRestituir(*d, saldo);
    r.informacoesConjuge = d->informacoesConjuge();
    r.resultadoTributavelAtividadeRural = d->resultadoTributavelAtividadeRural();
    r.rendimentosExteriorTitular = d->rendimentosExterior(kTitular);
    r.rendimentosExteriorDependentes = d->rendimentosExterior(kDependentes);
    r.rendimentosIsentos = d->totalIsentos();
    r.rendimentosPFTitular = d->rendimentosPF(kTitular);
    r.rendimentosPFDependentes = d->rendimentosPF(kDependentes);
    r.tributacaoExclusiva = d->totalTributacaoExclusiva();
    r.totalRendimentosTributaveis = d->totalRendimentosTributaveis();
    r.bensAnoAnterior = d->totalBensAnoAnterior();
    r.dividasAnoAnterior = d->totalDividasAnoAnterior();
    r.bensAnoAtual = d->totalBensAnoAtual();
    r.dividasAnoAtual = d->totalDividasAnoAtual();
    r.rendimentosPJDependentes = d->rendimentosPJ(kDependentes);
    r.impostoRetidoFonteDependentes = d->impostoRetidoPJ(kDependentes);
    r.rendimentosPJTitular = d->rendimentosPJ(kTitular);
}

// Like the complete fill, but the cast is to DeclaracaoSimplificada, so a complete return leaves
// this snapshot at zero. The discount field takes the return's totalDeducoes.
void ControladorResumos::preencherResumoSimples(CalculosResumoSimples& r) const {
    const auto* d = dynamic_cast<const DeclaracaoSimplificada*>(&declaracoes_.recuperarDeclaracao(r.id));
    if (!d) return;
    r.baseCalculo = d->baseCalculo();
    r.carneLeaoEComplementar = d->carneLeaoEComplementar();
    r.descontoSimplificado = d->totalDeducoes();
    r.impostoDevido = d->impostoDevido();
    const double saldo = d->saldoImposto();
    r.saldoImpostoPagar = aPagar(*d, saldo);
    r.impostoPagarGanhoCapitalMoedaEspecie = d->impostoPagoMoedaEstrangeiraEspecie();
    r.impostoRetidoFonteTitular = d->impostoRetidoPJ(kTitular);
    r.rendimentosIsentos = d->totalIsentos();
    r.tributacaoExclusiva = d->totalTributacaoExclusiva();
    r.totalRendimentosTributaveis = d->totalRendimentosTributaveis();
    r.impostoRestituir = aRestituir(*d, saldo);
    r.impostoRetidoFonteDependentes = d->impostoRetidoPJ(kDependentes);
    r.rendimentosPJDependentes = d->rendimentosPJ(kDependentes);
    r.resultadoTributavelAtividadeRural = d->resultadoTributavelAtividadeRural();
    r.rendimentosPFExterior = d->rendimentosPFExterior();
    r.rendimentosPJTitular = d->rendimentosPJ(kTitular);
}

// Only a simplified return fills the transports. The subtotals come from the return's own subtotal
// methods and are not summed here from the lines.
void ControladorResumos::preencherTransportes(CalculosTransporte& t) const {
    const auto* d = dynamic_cast<const DeclaracaoSimplificada*>(&declaracoes_.recuperarDeclaracao(t.id));
    if (!d) return;
    t.ganhosLiquidosRendaVariavel = d->ganhosLiquidosRendaVariavel();
    t.resultadoTributavelAtividadeRural = d->resultadoTributavelAtividadeRural();
    t.subtotalExclusivos = d->subtotalExclusivosTransportados();
    t.ganhosCapital = d->ganhosCapitalExclusivos();
    t.parcelaIsentaGanhosCapital = d->parcelaIsentaGanhosCapital();
    t.subtotalIsentos = d->subtotalIsentosTransportados();
    t.parcelaIsentaAtividadeRural = d->parcelaIsentaAtividadeRural();
    t.parcelaIsentaMoedaEstrangeira = d->parcelaIsentaMoedaEstrangeira();
    t.ganhosMoedaEstrangeiraEspecie = d->ganhosMoedaEstrangeiraEspecie();
    t.ganhosMoedaEstrangeiraBens = d->ganhosMoedaEstrangeiraBens();
}

// The Memorizando guard ties the memory to the return while it lives, so each figure the fills
// below ask of the return is recorded. The snapshots themselves are thrown away.
MemoriaCalculo ControladorResumos::explicar(const IdDeclaracao& id) const {
    MemoriaCalculo memoria;
    const Declaracao& d = declaracoes_.recuperarDeclaracao(id);
    const Declaracao::Memorizando memorizando(d, memoria);
    // A complete return needs only its summary fill, which already reads its asset and debt
    // totals.
    if (id.completa()) {
        CalculosResumoCompleta resumo(id);
        preencherResumoCompleta(resumo);
        return memoria;
    }
    CalculosResumoSimples resumo(id);
    preencherResumoSimples(resumo);
    CalculosTransporte transporte(id);
    preencherTransportes(transporte);
    // The results are discarded: these calls are made only so that a simplified return's asset and
    // debt totals enter the memory, since its summary fill never reads them.
    d.totalBensAnoAnterior();
    d.totalBensAnoAtual();
    d.totalDividasAnoAnterior();
    d.totalDividasAnoAtual();
    return memoria;
}

// Takes the return mutably because the rule sets the refund account on it. The save runs only on
// that path, so a taxpayer in Brazil leaves the store untouched.
bool ControladorResumos::restituicaoNoExterior(const IdDeclaracao& id) const {
    Declaracao& d = declaracoes_.recuperarDeclaracao(id);
    if (!RegrasRestituicao::restituicaoNoExterior(d)) return false;
    declaracoes_.salvarDeclaracao(id);
    return true;
}

}  // namespace orva
