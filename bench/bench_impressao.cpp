// The complete return printed into a PDF document: 5,000 assets and 1,000
// items of income from legal entities, every section, from the facade's data
// to the bytes of the file. The counter "ms_por_pagina" is the figure to watch
// (target: under 5 ms a page).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "AmbienteFachada.hpp"
#include "model/Bem.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendPJ.hpp"
#include "print/AmbienteImpressao.hpp"
#include "print/DestinoImpressao.hpp"
#include "print/TfrImpressaoDeclaracao.hpp"

using namespace orva;

namespace {

// Starts from a return with no errors, then adds `bens` assets and `rendimentos` incomes to the
// titular's list. Each list is saved once, after its loop.
void preencher(teste::AmbienteFachada& ambiente, const IdDeclaracao& id, int bens, int rendimentos) {
    IFachadaORVA& f = ambiente.fachada();
    ambiente.preencherSemErros(id);
    for (int i = 0; i < bens; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(i % 2 == 0 ? "11" : "21");
        // Each description ends with a long fixed tail, so the asset rows carry much more text
        // than the numbered name alone.
        bem->setDiscriminacao("BEM DE NUMERO " + std::to_string(i + 1) +
                              ", COM UMA DISCRIMINACAO LONGA O BASTANTE PARA OCUPAR DUAS LINHAS DA COLUNA");
        bem->setValorAnoAnterior(1000.0 + i);
        bem->setValorAnoAtual(1100.0 + i);
        f.bens().incluirBem(id, std::move(bem));
    }
    f.bens().salvarBens(id);
    for (int i = 0; i < rendimentos; ++i) {
        auto r = std::make_unique<RendPJ>();
        r->setCgcCpf("11222333000181");
        r->setNomeFontePagadora("FONTE PAGADORA " + std::to_string(i + 1));
        r->setRendimento(1000.0 + i);
        r->setImpostoRetidoFonte(10.0);
        f.rendimentos().incluirRendPJ(id, std::move(r), Beneficiario::Titular);
    }
    f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
}

void BM_ImprimirDeclaracaoPdf(benchmark::State& state) {
    const AmbienteImpressao aplicacao;  // off screen
    teste::AmbienteFachada ambiente;
    const auto id = ambiente.novaDeclaracao();
    // range(0) is the asset count and range(1) the income count, 5,000 and 1,000 from the Args
    // below.
    preencher(ambiente, *id, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int paginas = 0;
    std::size_t bytes = 0;
    // Wall time summed by hand over both steps, preparing the document and producing the PDF
    // bytes.
    std::chrono::duration<double, std::milli> total{0};
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        const DocumentoRelatorio documento = TfrImpressaoDeclaracao::preparar(ambiente.fachada(), *id);
        // The page count comes back through the pointer. Only the last pass's value is kept.
        bytes = DestinoImpressao::pdf(documento, &paginas).size();
        total += std::chrono::steady_clock::now() - inicio;
        benchmark::DoNotOptimize(bytes);
    }
    // The page count of the last print, which is the divisor of ms_por_pagina.
    state.counters["paginas"] = paginas;
    // Wall-clock milliseconds per page, everything included.
    state.counters["ms_por_pagina"] = total.count() / (static_cast<double>(paginas) * static_cast<double>(state.iterations()));
}
// Fixed at 3 iterations. For example, 300 ms in total over 3 prints of 20 pages gives 300 / (20 ×
// 3) = 5 ms a page.
BENCHMARK(BM_ImprimirDeclaracaoPdf)->Args({5000, 1000})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
