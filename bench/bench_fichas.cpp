// The fichas of a complete return with thousands of items (5,000 assets and
// 1,000 incomes in each list), opened in the main window on the offscreen
// platform: from the click on the ficha's node until it is shown with its
// first item and the totals of the whole list. One frame is 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include "AmbienteUi.hpp"
#include "core/MemoriaProcesso.hpp"
#include "model/Bem.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/Pagamento.hpp"
#include "model/RendPJ.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;

namespace {

void incluirBens(IFachadaORVA& fachada, const IdDeclaracao& id, int quantidade) {
    for (int i = 0; i < quantidade; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(i % 2 == 0 ? "11" : "21");
        bem->setDiscriminacao("BEM DE NUMERO " + std::to_string(i + 1));
        bem->setValorAnoAnterior(1000.0 + i);
        bem->setValorAnoAtual(1100.0 + i);
        fachada.bens().incluirBem(id, std::move(bem));
    }
    fachada.bens().salvarBens(id);
}

void incluirRendimentos(IFachadaORVA& fachada, const IdDeclaracao& id, Beneficiario lista, int quantidade) {
    for (int i = 0; i < quantidade; ++i) {
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->setCgcCpf("11222333000181");
        rendimento->setNomeFontePagadora("FONTE PAGADORA " + std::to_string(i + 1));
        rendimento->setRendimento(20000.0 + i);
        rendimento->setImpostoRetidoFonte(1500.0 + i);
        rendimento->setEhDependente(lista == Beneficiario::Dependentes);
        if (lista == Beneficiario::Dependentes) rendimento->setCpfBeneficiario("52998224725");
        fachada.rendimentos().incluirRendPJ(id, std::move(rendimento), lista);
    }
    fachada.rendimentos().salvarRendPJ(id, lista);
}

void incluirPagamentos(IFachadaORVA& fachada, const IdDeclaracao& id, int quantidade) {
    for (int i = 0; i < quantidade; ++i) {
        auto pagamento = std::make_unique<Pagamento>();
        pagamento->setCodigo("10");
        pagamento->setNome("MEDICO NUMERO " + std::to_string(i + 1));
        pagamento->setNiBeneficiario("52998224725");
        pagamento->setValorPago(300.0 + i);
        fachada.deducoes().incluirPagamento(id, std::move(pagamento));
    }
    fachada.deducoes().salvarPagamentos(id);
}

// Every month of both lists of income from individuals and abroad filled.
void preencherMeses(IFachadaORVA& fachada, const IdDeclaracao& id) {
    for (const Beneficiario lista : {Beneficiario::Titular, Beneficiario::Dependentes}) {
        const auto meses = fachada.rendimentos().mesesRendimentosPF(id, lista);
        for (int m = 1; m <= 12; ++m) {
            meses->mes(m)->setRendPF(5000.0 + m);
            meses->mes(m)->setCarneLeao(400.0 + m);
        }
        fachada.rendimentos().salvarRendimentosPF(id, lista);
    }
}

// The node with that caption; the n-th one (from 0) where several bear it.
QTreeWidgetItem* noDaArvore(const TFMPrincipal& janela, const QString& titulo, int ocorrencia) {
    const auto* arvore = janela.findChild<QTreeWidget*>(QStringLiteral("tvFichas"));
    const QList<QTreeWidgetItem*> nos = arvore->findItems(titulo, Qt::MatchExactly | Qt::MatchRecursive);
    return ocorrencia < nos.size() ? nos[ocorrencia] : nullptr;
}

// The ficha of the node with that caption (the n-th node bearing it: the
// monthly income fichas share their captions with the income from legal
// entities), opened again and again, on a return of `state.range(0)` assets,
// a fifth of that in each income list and every month of income from
// individuals filled.
void BM_AbrirFicha(benchmark::State& state, const char* no, bool completa, int ocorrencia = 0) {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(completa);
    IFachadaORVA& fachada = FabricaORVA::fachada();
    const int bens = static_cast<int>(state.range(0));
    incluirBens(fachada, id, bens);
    incluirRendimentos(fachada, id, Beneficiario::Titular, bens / 5);
    incluirRendimentos(fachada, id, Beneficiario::Dependentes, bens / 5);
    if (completa) incluirPagamentos(fachada, id, bens / 5);
    preencherMeses(fachada, id);
    {
        TFMPrincipal janela;
        janela.resize(1024, 740);
        janela.show();
        janela.abrirDeclaracao(id);
        QTreeWidgetItem* ficha = noDaArvore(janela, QString::fromUtf8(no), ocorrencia);
        auto* arvore = janela.findChild<QTreeWidget*>(QStringLiteral("tvFichas"));
        for (auto _ : state) {
            arvore->setCurrentItem(ficha);
            QApplication::processEvents();
            state.PauseTiming();
            janela.navegarPorTitulo(QStringLiteral("Dependentes"));
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    TFrameGenerico::destruirTodas();
}
BENCHMARK_CAPTURE(BM_AbrirFicha, Bens, "Bens e Direitos", true)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, RendPJTitular, "pelo Titular", true)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, RendPJDependentes, "pelos Dependentes", true)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, TribExcl, "Rend. Sujeitos à Trib. Exclusiva/Definitiva", true)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, ImpPago, "Imposto Pago", true)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, RendPFTitular, "pelo Titular", true, 1)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, RendPFDependentes, "pelos Dependentes", true, 1)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, Isentos, "Rend. Isentos e não-tributáveis", true)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, RendImpPagoTitular, "do Titular", false)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, RendImpPagoDependentes, "dos Dependentes", false)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

// The summary pages: every figure asked of the facade at each activation.
BENCHMARK_CAPTURE(BM_AbrirFicha, ResumoRendimentos, "Rendimentos Tributáveis e Deduções", true)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, ResumoCalculo, "Cálculo do Imposto", true)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, ResumoOutras, "Outras informações", true)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, ResumoSimples, "Resumo da Declaração", false)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, Pagamentos, "Pagamentos e Doações Efetuados", true)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, Dividas, "Dívidas e Ônus Reais", true)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, Conjuge, "Informações do Cônjuge", true)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, Espolio, "Espólio", true)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, RendaVariavel, "Renda Variável", true)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AbrirFicha, Transportes, "Transportes", false)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    orva::MemoriaProcesso::ajustar();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
