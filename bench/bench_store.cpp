// The XML store on a large return (5,000 assets, 1,000 payments, 1,000 income
// items from legal entities): opening it (load the files, build the return and
// read every ficha) and saving it, each beside pugixml's own parse and write of
// the very same file in the same run.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "AmbienteStore.hpp"
#include "DeclaracaoPreenchida.hpp"
#include "store/CodecXML.hpp"
#include "store/DomXML.hpp"

namespace {

using namespace orva;
using namespace orva::teste;

// One data folder with the large return, made once for the whole run.
struct Cenario {
    Cenario() : id(novaIdentidade("12345678909", "CONTRIBUINTE DE TESTE", true)) {
        Execucao run;
        preencherDeclaracao(run, id, {5000, 1000, 500});
        dec = pasta.dec(id.identificador());
    }
    PastaDados pasta;
    IdDeclaracao id;
    std::string dec;
};

Cenario& cenario() {
    static Cenario c;
    return c;
}

// Opening the return in a run with nothing open: the files loaded, the return
// built and every ficha read. Making and ending the run are not timed.
void BM_AbrirDeclaracao(benchmark::State& state) {
    Cenario& c = cenario();
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<Execucao>();
        state.ResumeTiming();
        Declaracao& d = run->store->recuperarDeclaracao(c.id);
        d.carregarTudo();
        benchmark::DoNotOptimize(run->cadastros->bens.listar(c.id)->contar());
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(lerArquivo(c.dec).size()));
}

// pugixml's own parse of the same three files; freeing the documents is not timed.
void BM_AbrirBrutoPugixml(benchmark::State& state) {
    Cenario& c = cenario();
    const std::string gc = c.pasta.gc(c.id.identificador());
    const std::string vc = c.pasta.vc(c.id.identificador());
    for (auto _ : state) {
        state.PauseTiming();
        auto documentos = std::make_unique<pugi::xml_document[]>(3);
        state.ResumeTiming();
        benchmark::DoNotOptimize(documentos[0].load_file(c.dec.c_str()));
        benchmark::DoNotOptimize(documentos[1].load_file(gc.c_str()));
        benchmark::DoNotOptimize(documentos[2].load_file(vc.c_str()));
        state.PauseTiming();
        documentos.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(lerArquivo(c.dec).size()));
}

// A floor for any reading of the return into objects: the same parse, then
// only the 5,000 asset elements read into plain structs, with the store's own
// number readers and attribute walk, no tables and no checks. What opening
// the return costs beyond this is the rest of the fichas and the store's way.
struct BemSimples {
    std::string discriminacao;
    std::string codigo;
    int localizacao = 0;
    int codigoPais = 0;
    double valorAnoAnterior = 0.0;
    double valorAnoAtual = 0.0;
};

void BM_AbrirBrutoComBens(benchmark::State& state) {
    Cenario& c = cenario();
    const std::string gc = c.pasta.gc(c.id.identificador());
    const std::string vc = c.pasta.vc(c.id.identificador());
    std::size_t bens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto documentos = std::make_unique<pugi::xml_document[]>(3);
        std::vector<std::unique_ptr<BemSimples>> lidos;
        state.ResumeTiming();
        documentos[0].load_file(c.dec.c_str());
        documentos[1].load_file(gc.c_str());
        documentos[2].load_file(vc.c_str());
        const pugi::xml_node lista = documentos[0].document_element().child("Bens");
        for (pugi::xml_node e = lista.child("Bem"); e; e = e.next_sibling("Bem")) {
            auto bem = std::make_unique<BemSimples>();
            pugi::xml_attribute dica;
            bem->discriminacao = e.attribute("Discriminacao", dica).value();
            bem->codigo = e.attribute("Codigo", dica).value();
            bem->localizacao = CodecXML::lerInt(e.attribute("Localizacao", dica).value()).value_or(0);
            bem->codigoPais = CodecXML::lerInt(e.attribute("CodigoPais", dica).value()).value_or(0);
            bem->valorAnoAnterior = CodecXML::lerReal(e.attribute("ValorAnoAnterior", dica).value()).value_or(0.0);
            bem->valorAnoAtual = CodecXML::lerReal(e.attribute("ValorAnoAtual", dica).value()).value_or(0.0);
            lidos.push_back(std::move(bem));
        }
        bens = lidos.size();
        state.PauseTiming();
        documentos.reset();
        lidos.clear();
        state.ResumeTiming();
    }
    state.counters["bens"] = static_cast<double>(bens);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(lerArquivo(c.dec).size()));
}

// Saving the return: its general data and identity into the document, the
// document to its file (atomically, with fsync) and the index.
void BM_SalvarDeclaracao(benchmark::State& state) {
    Cenario& c = cenario();
    Execucao run;
    Declaracao& d = run.store->recuperarDeclaracao(c.id);
    d.carregarTudo();
    int quotas = 0;
    for (auto _ : state) {
        d.setNumeroQuotas(1 + quotas++ % 6);
        run.store->salvarDeclaracao(c.id);
    }
}

// Saving the largest ficha: 5,000 asset elements written anew, then the document.
void BM_SalvarFichaBens(benchmark::State& state) {
    Cenario& c = cenario();
    Execucao run;
    run.store->recuperarDeclaracao(c.id).carregarTudo();
    for (auto _ : state) {
        run.cadastros->bens.atualizar(c.id);
        run.cadastros->bens.salvar(c.id);
    }
}

// pugixml's own write of the same document to a file of the same folder (no fsync).
void BM_SalvarBrutoPugixml(benchmark::State& state) {
    Cenario& c = cenario();
    pugi::xml_document dec;
    dec.load_file(c.dec.c_str());
    const std::string destino = c.dec + ".bruto";
    for (auto _ : state) benchmark::DoNotOptimize(dec.save_file(destino.c_str(), "\t", pugi::format_indent));
}

// The same write with the fsync and rename every file of the program gets.
void BM_SalvarBrutoAtomico(benchmark::State& state) {
    Cenario& c = cenario();
    pugi::xml_document dec;
    dec.load_file(c.dec.c_str());
    const std::string destino = c.dec + ".bruto";
    for (auto _ : state) DomXML::gravar(dec, destino);
}

BENCHMARK(BM_AbrirDeclaracao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirBrutoPugixml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirBrutoComBens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvarDeclaracao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvarFichaBens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvarBrutoPugixml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvarBrutoAtomico)->Unit(benchmark::kMillisecond);

}  // namespace
