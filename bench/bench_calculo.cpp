// The year's tax and the verification run of a large complete return: 1,000
// items of income from legal entities, 1,000 payments, 300 dependents, 5,000
// assets and 1,000 debts. Targets: the whole computation behind the summaries
// under 1 ms (when nothing records how each figure was made), the verification
// under 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "DeclaracaoMemoria.hpp"

namespace {

using namespace orva;
using teste_declaracao::DeclaracaoMemoria;

// Short names for the two lists that every per-beneficiary figure is asked of, the titular's and
// the dependents'.
constexpr Beneficiario kTitular = Beneficiario::Titular;
constexpr Beneficiario kDependentes = Beneficiario::Dependentes;

// Sizes of the return's lists. kDependentesDeclarados also bounds the keys that education payments
// carry, which run from 1 to 300.
constexpr int kRendimentosPJ = 1000;
constexpr int kPagamentos = 1000;
constexpr int kDependentesDeclarados = 300;
constexpr int kBens = 5000;
constexpr int kDividas = 1000;

// Every payment code, in turn.
const char* const kCodigos[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"};

// Fills the in-memory return with the same dependents, incomes, payments, assets and debts for
// both models. Only the last part depends on `completa`: a complete return gets its monthly income
// and its foreign and complementary tax, and a simplified one gets the totals of its
// income-and-tax-paid holder.
void preencher(DeclaracaoMemoria& d, bool completa) {
    auto& amb = d.amb;
    const IdDeclaracao& id = d.id;
    // The dependents are added before any payment, so every key that a payment carries names one
    // already present.
    for (int i = 0; i < kDependentesDeclarados; ++i) amb.dependente(id, "FILHO DA SILVA");
    for (int i = 0; i < kRendimentosPJ; ++i) {
        // Every fifth item (i = 0, 5, 10, …) goes to the dependents' list, giving 200 there and
        // 800 to the titular. The amounts run from 1000.00 to 1999.00.
        auto& r = amb.rendimentoPJ(id, i % 5 == 0 ? kDependentes : kTitular, 1000.00 + i, 100.00);
        r.setDecimoTerceiro(80.00);
        r.setPrevidenciaOficial(110.00);
    }
    for (int i = 0; i < kPagamentos; ++i) {
        // The codes cycle through the 11 entries: i = 0 gives "01", i = 10 gives "11" and i = 11
        // gives "01" again.
        const std::string codigo = kCodigos[i % std::size(kCodigos)];
        // Education of dependents and recipients names one of them.
        const int chave = (codigo == "02" || codigo == "03") ? 1 + i % kDependentesDeclarados : 0;
        // The amount runs from 150.00 to 156.00 following i % 7. The fourth argument is 10.00 on
        // every third payment (i = 0, 3, 6, …) and 0.00 on the others.
        amb.pagamento(id, codigo, 150.00 + i % 7, i % 3 == 0 ? 10.00 : 0.00, chave);
    }
    for (int i = 0; i < kBens; ++i) {
        auto b = std::make_unique<Bem>();
        // Odd and even indices alternate the two codes, giving 2,500 assets each.
        b->setCodigo(i % 2 ? "11" : "12");
        b->setDiscriminacao("IMOVEL RESIDENCIAL NUMERO " + std::to_string(i));
        // Each asset grows by exactly 1,000.00 from one year to the next. Across 5,000 assets the
        // current-year total therefore exceeds the previous one by 5,000,000.00.
        b->setValorAnoAnterior(10000.00 + i);
        b->setValorAnoAtual(11000.00 + i);
        amb.bens.incluir(id, std::move(b));
    }
    for (int i = 0; i < kDividas; ++i) {
        auto dv = std::make_unique<Divida>();
        dv->setCodigo("11");
        dv->setDiscriminacao("EMPRESTIMO " + std::to_string(i));
        // Each debt falls by 100.00, so the current-year total is 100,000.00 below the previous
        // one.
        dv->setValorAnoAnterior(500.00 + i);
        dv->setValorAnoAtual(400.00 + i);
        amb.dividas.incluir(id, std::move(dv));
    }
    if (completa) {
        // 12 months for each of the two lists, so 24 monthly records in all, each with the same
        // five amounts.
        for (int m = 1; m <= 12; ++m) {
            for (const Beneficiario quem : {kTitular, kDependentes}) {
                auto& mes = amb.mes(id, quem, m);
                mes.setRendPF(2000.00);
                mes.setRendExterior(1500.00);
                mes.setPrevidenciaOficial(220.00);
                mes.setLivroCaixa(300.00);
                mes.setCarneLeao(150.00);
            }
        }
        d.completa().setImpostoPagoExterior(2500.00);
        d.completa().setImpostoComplementar(300.00);
    } else {
        // The simplified return keeps these figures as totals in one holder instead of by month.
        auto& demais = amb.rendImpostoPago.recuperar(id);
        demais.setRendTribPF(24000.00);
        demais.setImpComplementar(1800.00);
        demais.setRendIsentosNaoTributaveis(5000.00);
    }
}

// Every figure the summaries, the delivery file and the quotas ask of a complete
// return, each through its own operation.
double calcularCompleta(DeclaracaoCompleta& c) {
    // The figures are added into one double only so that DoNotOptimize keeps every call. The sum
    // itself means nothing. impostoPelaTabela asks baseCalculo again, so the base is computed
    // twice per pass.
    double soma = c.saldoImposto() + c.valorQuota() + c.maximoQuotas();
    soma += c.baseCalculo() + c.carneLeao(kTitular) + c.carneLeao(kDependentes) + c.deducaoDependentes() +
            c.deducaoInstrucao() + c.deducaoDespesasMedicas() + c.deducaoIncentivo() +
            c.deducaoLivroCaixa(kTitular) + c.deducaoLivroCaixa(kDependentes) + c.deducaoPensaoAlimenticia() +
            c.deducaoPrevidenciaOficial() + c.deducaoPrevidenciaPrivada() + c.totalFAPI() +
            c.totalPrevidenciaPrivada() + c.totalDeducoes();
    soma += c.impostoPagoMoedaEstrangeiraBens() + c.impostoRetidoPJ(kTitular) +
            c.impostoPelaTabela(c.baseCalculo()) + c.impostoComplementar() + c.impostoDevido() +
            c.impostoPagoMoedaEstrangeiraEspecie() + c.totalImpostoPago() + c.impostoPagoExterior() +
            c.impostoComRendimentosExterior() + c.impostoSemRendimentosExterior() +
            c.limiteImpostoExterior() + c.impostoPagoGanhosCapital() + c.impostoPagoRendaVariavel();
    soma += c.informacoesConjuge() + c.resultadoTributavelAtividadeRural() + c.rendimentosExterior(kTitular) +
            c.rendimentosExterior(kDependentes) + c.totalIsentos() + c.rendimentosPF(kTitular) +
            c.rendimentosPF(kDependentes) + c.totalTributacaoExclusiva() + c.totalRendimentosTributaveis() +
            c.totalBensAnoAnterior() + c.totalBensAnoAtual() + c.totalDividasAnoAnterior() +
            c.totalDividasAnoAtual() + c.rendimentosPJ(kTitular) + c.rendimentosPJ(kDependentes) +
            c.impostoRetidoPJ(kDependentes);
    return soma;
}

// The same figures read from one worksheet, as a summary page fills its holder.
double calcularCompletaPorApuracao(DeclaracaoCompleta& c) {
    // The worksheet is built once, and most figures are then read from this copy. Figures it does
    // not hold are still asked of `c` itself. The difference from BM_CalculoCompleta is the cost
    // of asking each figure through its own operation.
    ApuracaoCompleta a = c.apuracao();
    double soma = a.saldo() + c.valorQuota() + c.maximoQuotas();
    soma += a.base() + a.carneLeao(kTitular) + a.carneLeao(kDependentes) + a.dependentes() + a.instrucao() +
            a.despesasMedicas() + a.incentivo() + a.livroCaixa(kTitular) + a.livroCaixa(kDependentes) +
            a.pensaoAlimenticia() + a.previdenciaOficial() + a.previdenciaPrivada() + a.fapi() +
            a.previdenciaPrivadaInformada() + a.totalDeducoes();
    soma += c.impostoPagoMoedaEstrangeiraBens() + a.impostoRetidoPJ(kTitular) + a.imposto() +
            c.impostoComplementar() + a.impostoDevido() + c.impostoPagoMoedaEstrangeiraEspecie() +
            a.totalImpostoPago() + a.impostoPagoExterior() + a.impostoComRendimentosExterior() +
            a.impostoSemRendimentosExterior() + a.limiteImpostoExterior() + c.impostoPagoGanhosCapital() +
            c.impostoPagoRendaVariavel();
    soma += c.informacoesConjuge() + c.resultadoTributavelAtividadeRural() + a.rendimentosExterior(kTitular) +
            a.rendimentosExterior(kDependentes) + c.totalIsentos() + a.rendimentosPF(kTitular) +
            a.rendimentosPF(kDependentes) + c.totalTributacaoExclusiva() + a.totalRendimentos() +
            c.totalBensAnoAnterior() + c.totalBensAnoAtual() + c.totalDividasAnoAnterior() +
            c.totalDividasAnoAtual() + a.rendimentosPJ(kTitular) + a.rendimentosPJ(kDependentes) +
            a.impostoRetidoPJ(kDependentes);
    return soma;
}

// The same for a simplified return, with the transported totals.
double calcularSimplificada(DeclaracaoSimplificada& s) {
    // As above, only to keep every call. The transported subtotals are added as well.
    double soma = s.saldoImposto() + s.valorQuota() + s.maximoQuotas();
    soma += s.baseCalculo() + s.carneLeaoEComplementar() + s.totalDeducoes() + s.impostoDevido() +
            s.impostoPagoMoedaEstrangeiraEspecie() + s.impostoRetidoPJ(kTitular) + s.totalIsentos() +
            s.totalTributacaoExclusiva() + s.totalRendimentosTributaveis() + s.impostoRetidoPJ(kDependentes) +
            s.rendimentosPJ(kDependentes) + s.resultadoTributavelAtividadeRural() +
            s.rendimentosPFExterior() + s.rendimentosPJ(kTitular) + s.totalImpostoRetido() +
            s.totalImpostoPago();
    soma += s.subtotalIsentosTransportados() + s.subtotalExclusivosTransportados() +
            s.totalBensAnoAnterior() + s.totalBensAnoAtual() + s.totalDividasAnoAnterior() +
            s.totalDividasAnoAtual();
    return soma;
}

void BM_CalculoCompleta(benchmark::State& state) {
    // The return is built and filled once, outside the loop, so only the computation is timed.
    DeclaracaoMemoria d(true);
    preencher(d, true);
    for (auto _ : state) benchmark::DoNotOptimize(calcularCompleta(d.completa()));
}
BENCHMARK(BM_CalculoCompleta)->Unit(benchmark::kMicrosecond);

void BM_CalculoCompletaPorApuracao(benchmark::State& state) {
    DeclaracaoMemoria d(true);
    preencher(d, true);
    for (auto _ : state) benchmark::DoNotOptimize(calcularCompletaPorApuracao(d.completa()));
}
BENCHMARK(BM_CalculoCompletaPorApuracao)->Unit(benchmark::kMicrosecond);

// The same figures with the return recording how each was made, as "Como foi
// calculado?" asks for them.
void BM_CalculoCompletaExplicada(benchmark::State& state) {
    DeclaracaoMemoria d(true);
    preencher(d, true);
    for (auto _ : state) {
        // A fresh memory each pass, so recordings never pile up across iterations.
        MemoriaCalculo memoria;
        // Recording lasts as long as this object, which is the rest of the loop body. Building,
        // filling and destroying it all fall inside the timed part.
        const Declaracao::Memorizando memorizando(*d.declaracao, memoria);
        benchmark::DoNotOptimize(calcularCompleta(d.completa()));
    }
}
BENCHMARK(BM_CalculoCompletaExplicada)->Unit(benchmark::kMicrosecond);

void BM_CalculoSimplificada(benchmark::State& state) {
    DeclaracaoMemoria d(false);
    preencher(d, false);
    for (auto _ : state) benchmark::DoNotOptimize(calcularSimplificada(d.simplificada()));
}
BENCHMARK(BM_CalculoSimplificada)->Unit(benchmark::kMicrosecond);

void BM_VerificacaoCompleta(benchmark::State& state) {
    // Made before the return and alive for the whole benchmark, including the verification.
    teste_declaracao::TabelasDeclaracao tabelas;
    DeclaracaoMemoria d(true);
    preencher(d, true);
    std::size_t pendencias = 0;
    for (auto _ : state) {
        // A new list each pass, so the count reflects one verification only.
        ListaPendencias lista;
        d.declaracao->verificarPendencias(lista);
        // Only the last pass's count survives. It is reported below as the "pendencias" counter.
        pendencias = lista.size();
        benchmark::DoNotOptimize(lista.data());
    }
    state.counters["pendencias"] = static_cast<double>(pendencias);
}
BENCHMARK(BM_VerificacaoCompleta)->Unit(benchmark::kMillisecond);

}  // namespace
