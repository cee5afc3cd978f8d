// A run killed at any instant while it saves leaves every return whole: each
// file is the one before the save or the one after it, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "AmbienteStore.hpp"
#include "DeclaracaoPreenchida.hpp"
#include "model/ColecaoIdDeclaracoes.hpp"

namespace orva::teste {
namespace {

const IdDeclaracao kA = novaIdentidade("12345678909", "PRIMEIRO", true);
const IdDeclaracao kB = novaIdentidade("11144477735", "SEGUNDO", true);
constexpr int kBens = 200;

// One save of a return: every asset, then the general data, get the round's value.
void salvarRodada(Execucao& run, const IdDeclaracao& id, int rodada) {
    Declaracao& d = run.store->recuperarDeclaracao(id);
    d.carregarTudo();
    for (Bem* bem : *run.cadastros->bens.listar(id)) bem->setValorAnoAtual(rodada + 0.5);
    run.cadastros->bens.atualizar(id);
    run.cadastros->bens.salvar(id);
    d.setNumeroQuotas(1 + rodada % 6);
    run.store->salvarDeclaracao(id);
}

// The child: saves the two returns in turn until it is killed. It tells the
// parent once the first round is on disk.
[[noreturn]] void salvarAteSerMorto(int avisar) {
    try {
        Execucao run;
        for (int rodada = 1;; ++rodada) {
            salvarRodada(run, rodada % 2 ? kA : kB, rodada);
            if (rodada == 2) {
                const char ok = 1;
                if (::write(avisar, &ok, 1) != 1) ::_exit(3);
            }
        }
    } catch (...) {
        ::_exit(2);
    }
}

// Every return opens, with all its assets, and each of its files is one save's.
void conferirDeclaracoes() {
    Execucao run;
    const auto ids = run.store->listarIdDeclaracoes();
    ASSERT_EQ(ids->contar(), 2);
    for (const IdDeclaracao* id : *ids) {
        SCOPED_TRACE(id->identificador());
        Declaracao& d = run.store->recuperarDeclaracao(*id);
        ASSERT_NO_THROW(d.carregarTudo());
        const auto bens = run.cadastros->bens.listar(*id);
        ASSERT_EQ(bens->contar(), kBens);
        const double valor = bens->primeiro()->valorAnoAtual();
        for (const Bem* bem : *bens) ASSERT_DOUBLE_EQ(bem->valorAnoAtual(), valor);
        EXPECT_EQ(run.cadastros->dependentes.listar(*id)->contar(), 2);
        EXPECT_EQ(run.cadastros->contribuintes.recuperar(*id).endereco().cidade(), "Lisboa");
    }
}

TEST(GravacaoInterrompida, KillingARunWhileItSavesNeverDamagesOrLosesAReturn) {
    PastaDados pasta;
    {
        Execucao run;
        preencherDeclaracao(run, kA, {kBens, 2, 2});
        preencherDeclaracao(run, kB, {kBens, 2, 2});
    }
    std::mt19937 sorteio(2004);  // fixed: the same instants on every run
    std::uniform_int_distribution<int> espera(0, 40);
    for (int vez = 0; vez < 6; ++vez) {
        SCOPED_TRACE(vez);
        int canal[2];
        ASSERT_EQ(::pipe(canal), 0);
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            ::close(canal[0]);
            salvarAteSerMorto(canal[1]);
        }
        ::close(canal[1]);
        char ok = 0;
        ASSERT_EQ(::read(canal[0], &ok, 1), 1) << "the child never saved";
        ::close(canal[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(espera(sorteio)));
        ::kill(filho, SIGKILL);
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFSIGNALED(estado)) << "the child stopped by itself: " << WEXITSTATUS(estado);
        conferirDeclaracoes();
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace orva::teste
