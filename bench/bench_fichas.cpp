// The assets ficha of a return with thousands of assets, opened in the main
// window on the offscreen platform: from the click on its node until it is
// shown with its first asset and the totals of the whole list.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "AmbienteUi.hpp"
#include "model/Bem.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/principal/TFMPrincipal.hpp"
#include "ui/fichas/TFrameGenerico.hpp"

using namespace orva;

namespace {

IdDeclaracao declaracaoComBens(teste_ui::AmbienteUi& ambiente, int quantidade) {
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    IFachadaORVA& fachada = FabricaORVA::fachada();
    for (int i = 0; i < quantidade; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(i % 2 == 0 ? "11" : "21");
        bem->setDiscriminacao("BEM DE NUMERO " + std::to_string(i + 1));
        bem->setValorAnoAnterior(1000.0 + i);
        bem->setValorAnoAtual(1100.0 + i);
        fachada.incluirBem(id, std::move(bem));
    }
    fachada.salvarBens(id);
    return id;
}

void BM_AbrirFichaBens(benchmark::State& state) {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = declaracaoComBens(ambiente, static_cast<int>(state.range(0)));
    {
        TFMPrincipal janela;
        janela.resize(1024, 740);
        janela.show();
        janela.abrirDeclaracao(id);
        for (auto _ : state) {
            janela.navegarPorTitulo(QStringLiteral("Bens e Direitos"));
            QApplication::processEvents();
            state.PauseTiming();
            janela.navegarPorTitulo(QStringLiteral("Dependentes"));
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    TFrameGenerico::destruirTodas();
}
BENCHMARK(BM_AbrirFichaBens)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
