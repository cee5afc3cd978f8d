// The delivery file of a large return (5,000 assets and every other ficha
// filled): written from the return, checked and read record by record, and
// restored whole into an empty store; beside them, the same bytes written and
// read with plain file I/O. Targets: the delivery file written within 3 times
// the atomic writing of its bytes, and the restore within 3 times the writing
// of the file from the return (the counter "vezes_gravacao" of the restore).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DeclaracaoPreenchidaTXT.hpp"
#include "core/Formatador.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "files/FabricaDeclaracaoCentralTXT.hpp"
#include "files/GeradorTXT.hpp"
#include "files/ImportadorTXT.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"

namespace {

using namespace orva;
namespace fs = std::filesystem;

constexpr char kCpf[] = "12345678909";
constexpr int kBens = 5000;

// One folder for the run: the return in "Dados", its delivery file beside it.
struct Cenario {
    fs::path pasta = fs::temp_directory_path() / "orva-bench-arquivos";
    std::unique_ptr<IdDeclaracao> id;
    std::string arquivo;
    std::string bytes;

    Cenario() {
        fs::remove_all(pasta);
        fs::create_directories(pasta / "Dados");
        TIni::iniciar(pasta.string());
        TIni::instancia().sobreporDirTabelas(ORVA_DATA_DIR "/TabelasBase/");
        TIni::instancia().sobreporDirDados((pasta / "Dados").string());
        TMsgErro::instalar(std::make_shared<ServicoMensagensRoteirizado>(true));
        IFachadaORVA& f = FabricaORVA::fachada();
        id = teste::novaDeclaracao(f, kCpf, "JOSE DA CONCEICAO AVILA", true);
        teste::preencherDeclaracao(f, *id, {.bens = kBens, .texto = Formatador::normalizarNome});
        arquivo = GeradorTXT(f).gravarEntrega(*id, pasta.string());
        bytes = GravacaoAtomica::ler(arquivo);
    }
    ~Cenario() {
        FabricaORVA::liberar();
        std::error_code erro;
        fs::remove_all(pasta, erro);
    }
};

Cenario& cenario() {
    static Cenario c;
    return c;
}

// The whole writing: records made from the return, normal form, controls and hash,
// the file written over the previous one (kept as ".BAK") and the return saved
// with its written mark.
void BM_GravarDeclaracaoEntrega(benchmark::State& state) {
    Cenario& c = cenario();
    IFachadaORVA& f = FabricaORVA::fachada();
    for (auto _ : state) benchmark::DoNotOptimize(GeradorTXT(f).gravarEntrega(*c.id, c.pasta.string()));
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * c.bytes.size()));
}

// The file alone, as GeradorTXT makes and writes it before the return is saved:
// records, normal form, controls and hash, the file written over the previous one.
void BM_GravarArquivoEntrega(benchmark::State& state) {
    Cenario& c = cenario();
    IFachadaORVA& f = FabricaORVA::fachada();
    for (auto _ : state) RepositorioDeclaracaoCentralTXT(f, c.arquivo).gravarArquivoEntrega(*c.id);
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * c.bytes.size()));
}

void BM_GravarMesmosBytesDireto(benchmark::State& state) {
    Cenario& c = cenario();
    const fs::path destino = c.pasta / "direto.DEC";
    for (auto _ : state) {
        std::ofstream saida(destino, std::ios::binary | std::ios::trunc);
        saida.write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * c.bytes.size()));
}

void BM_GravarMesmosBytesAtomico(benchmark::State& state) {
    Cenario& c = cenario();
    const std::string destino = (c.pasta / "atomico.DEC").string();
    for (auto _ : state) GravacaoAtomica::gravar(destino, c.bytes);
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * c.bytes.size()));
}

// The file checked as orvacli conferir checks it (every line's control, its normal
// form, the header, the trailer and the hash), then every record read with its
// control checked again, as restoring does before it stores the return.
void BM_LerDeclaracaoEntrega(benchmark::State& state) {
    Cenario& c = cenario();
    IFachadaORVA& f = FabricaORVA::fachada();
    for (auto _ : state) {
        RepositorioDeclaracaoCentralTXT repositorio(f, c.arquivo);
        repositorio.conferirIntegridade();
        std::size_t registros = 0;
        for (const std::string_view tipo : FabricaDeclaracaoCentralTXT::tiposLidos())
            registros += repositorio.registros(std::string(tipo)).size();
        benchmark::DoNotOptimize(registros);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * c.bytes.size()));
}

void BM_LerMesmosBytesDireto(benchmark::State& state) {
    Cenario& c = cenario();
    for (auto _ : state) {
        std::ifstream entrada(c.arquivo, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * c.bytes.size()));
}

// The whole restore: the file read back into an empty store, which writes the
// return. Each restore is set beside one writing of the same file from the
// return (BM_GravarDeclaracaoEntrega's work, not timed here): "vezes_gravacao"
// is how many writings one restore takes, in wall time.
void BM_RestaurarDeclaracaoEntrega(benchmark::State& state) {
    using Relogio = std::chrono::steady_clock;
    Cenario& c = cenario();
    fs::create_directories(c.pasta / "Vazia");
    Relogio::duration restaurando{};
    Relogio::duration gravando{};
    for (auto _ : state) {
        state.PauseTiming();
        TIni::instancia().sobreporDirDados((c.pasta / "Dados").string());
        // The return open, as it is for BM_GravarDeclaracaoEntrega.
        FabricaORVA::fachada().declaracoes().recuperarDeclaracao(*c.id).carregarTudo();
        const auto antesDaGravacao = Relogio::now();
        GeradorTXT(FabricaORVA::fachada()).gravarEntrega(*c.id, c.pasta.string());
        gravando += Relogio::now() - antesDaGravacao;
        FabricaORVA::liberar();
        fs::remove_all(c.pasta / "Vazia");
        fs::create_directories(c.pasta / "Vazia");
        TIni::instancia().sobreporDirDados((c.pasta / "Vazia").string());
        IFachadaORVA& f = FabricaORVA::fachada();
        state.ResumeTiming();
        const auto antes = Relogio::now();
        ImportadorTXT importador(f);
        IdDeclaracao id = importador.identidade(c.arquivo);
        importador.lerDeclaracao(c.arquivo, id);
        restaurando += Relogio::now() - antes;
        state.PauseTiming();
        FabricaORVA::liberar();
        state.ResumeTiming();
    }
    TIni::instancia().sobreporDirDados((c.pasta / "Dados").string());
    state.counters["vezes_gravacao"] =
        std::chrono::duration<double>(restaurando) / std::chrono::duration<double>(gravando);
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * c.bytes.size()));
}

BENCHMARK(BM_GravarDeclaracaoEntrega)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravarArquivoEntrega)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravarMesmosBytesDireto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravarMesmosBytesAtomico)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerDeclaracaoEntrega)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerMesmosBytesDireto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestaurarDeclaracaoEntrega)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
