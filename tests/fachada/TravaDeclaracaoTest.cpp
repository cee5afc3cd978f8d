// Two programs on one return. The one that holds it open for writing (the
// window while it shows it, a command of orvacli while it changes it) keeps
// every other program from changing it, and the refused program says who holds
// it; reading stays free; a holder that dies frees it; two short writers take
// turns.
#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "AmbienteFachada.hpp"
#include "ExecucaoOrvacli.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"

namespace orva::teste {
namespace {

using namespace std::chrono_literals;

// The message that refuses a writer while the process pid of the program
// holds the return.
std::string mensagemEmUso(pid_t pid) {
    const passwd* usuario = ::getpwuid(::geteuid());
    char computador[256] = {};
    ::gethostname(computador, sizeof computador - 1);
    return std::string("A declaração do CPF ") + kCpfFormatado +
           " está aberta para alteração em outro programa: test_fachada (processo " + std::to_string(pid) +
           ", usuário " + (usuario ? usuario->pw_name : "") + ", computador " + computador +
           "). Tente de novo quando esse programa a tiver fechado.\n";
}

// Another program that opens the return for writing, as the window does when
// it shows it, and keeps it until it is killed, or for a while and then ends.
class OutroPrograma {
public:
    OutroPrograma(const IdDeclaracao& id, std::chrono::milliseconds duracao = 0ms) {
        FabricaORVA::liberar();  // the other program builds its own model
        int canal[2];
        if (::pipe(canal) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(canal[0]);
            FabricaORVA::fachada().declaracoes().abrirParaEscrita(id);
            (void)!::write(canal[1], "x", 1);
            if (duracao > 0ms) {
                std::this_thread::sleep_for(duracao);
                ::_exit(0);
            }
            for (;;) ::pause();
        }
        ::close(canal[1]);
        char aberta = 0;
        (void)!::read(canal[0], &aberta, 1);
        ::close(canal[0]);
    }
    ~OutroPrograma() { matar(); }
    OutroPrograma(const OutroPrograma&) = delete;
    OutroPrograma& operator=(const OutroPrograma&) = delete;

    pid_t pid() const { return pid_; }
    void matar() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    void esperarFim() {
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

class TravaDeclaracaoTest : public ::testing::Test {
protected:
    Execucao orvacli(const std::string& argumentos, bool encerrarModelo = true) {
        return executarOrvacli(ambiente.raiz(), ambiente.dados(), argumentos, encerrarModelo);
    }
    // orvacli beside this process, which keeps its model and what it holds.
    Execucao orvacliAoLado(const std::string& argumentos) { return orvacli(argumentos, false); }

    std::string arquivo(const std::string& nome) const { return ambiente.raiz() + "/" + nome; }
    std::string exportada() {
        const Execucao e = orvacli("exportar-xml " + std::string(kCpf) + " '" + arquivo("agora.xml") + "'");
        EXPECT_EQ(e.codigo, 0) << e.erros;
        return lerArquivo(arquivo("agora.xml"));
    }

    // An empty return in the store, and the exchange file "com-renda.xml" of a
    // version of it with an income from a company.
    std::unique_ptr<IdDeclaracao> declaracaoEVersaoComRenda() {
        const auto comRenda = ambiente.novaDeclaracao();
        ambiente.incluirRendPJ(*comRenda, 30000.0, 1000.0);
        EXPECT_EQ(orvacli("exportar-xml " + std::string(kCpf) + " '" + arquivo("com-renda.xml") + "'").codigo, 0);
        EXPECT_EQ(orvacli("excluir " + std::string(kCpf)).codigo, 0);
        return ambiente.novaDeclaracao();
    }

    AmbienteFachada ambiente;
};

// The fault as it was met: the window shows the return; meanwhile orvacli
// imports a version of it with an income; the window then saves its ficha and
// closes the return, and the income was gone without a word.
TEST_F(TravaDeclaracaoTest, DeclaracaoAbertaNaJanelaNaoMudaPorTras) {
    const auto id = declaracaoEVersaoComRenda();
    const std::string antes = exportada();

    // The window opens the return and shows its identification.
    ambiente.fachada().declaracoes().abrirParaEscrita(*id);
    ambiente.fachada().identificacao().contribuinte(*id);
    const Execucao recusada = orvacliAoLado("importar-xml '" + arquivo("com-renda.xml") + "'");
    EXPECT_EQ(recusada.codigo, 3);
    EXPECT_EQ(recusada.erros, mensagemEmUso(::getpid()));
    EXPECT_TRUE(std::filesystem::exists(ambiente.dados() + kCpf + "/TRAVA.LCK"));

    // The window leaves the ficha and closes the return: its lock goes with it.
    ambiente.fachada().identificacao().salvarContribuinte(*id);
    ambiente.fachada().declaracoes().reiniciar();
    ambiente.fachada().declaracoes().fecharParaEscrita();
    EXPECT_EQ(exportada(), antes);
    const Execucao importada = orvacliAoLado("importar-xml '" + arquivo("com-renda.xml") + "'");
    EXPECT_EQ(importada.codigo, 0) << importada.erros;
    EXPECT_NE(exportada().find("EMPRESA LTDA"), std::string::npos);
}

// A return this program only read is not written back when it turns to
// another return: what another program wrote meanwhile stays.
TEST_F(TravaDeclaracaoTest, DeclaracaoSoLidaNaoEGravadaDeNovo) {
    const auto id = declaracaoEVersaoComRenda();
    const auto outra = ambiente.novaDeclaracao("11144477735");
    FabricaORVA::liberar();

    ambiente.fachada().identificacao().contribuinte(*id);
    const Execucao importada = orvacliAoLado("importar-xml '" + arquivo("com-renda.xml") + "'");
    ASSERT_EQ(importada.codigo, 0) << importada.erros;
    ambiente.fachada().declaracoes().exportarDeclaracaoXML(*outra, arquivo("outra.xml"));
    EXPECT_NE(exportada().find("EMPRESA LTDA"), std::string::npos);
}

TEST_F(TravaDeclaracaoTest, ComandosQueAlteramSaoRecusadosEOsQueLeemFuncionam) {
    const auto id = ambiente.novaDeclaracao();
    ambiente.incluirRendPJ(*id, 30000.0, 1000.0);
    const std::string cpf = kCpf;
    ASSERT_EQ(orvacli("exportar-xml " + cpf + " '" + arquivo("intercambio.xml") + "'").codigo, 0);
    ASSERT_EQ(orvacli("copia " + cpf + " --pasta '" + ambiente.raiz() + "'").codigo, 0);
    const std::string copia = arquivo(cpf + "-ORVA-2004-2003-ORIGI.DBK");
    const std::string antes = exportada();

    ambiente.fachada().declaracoes().abrirParaEscrita(*id);
    const char* const alteram[] = {
        "importar-xml '{raiz}/intercambio.xml'",
        "restaurar --substituir '{copia}'",
        "quotas {cpf} 2",
        "converter {cpf} --sim",
        "gravar {cpf} --sim --pasta '{raiz}'",
        "importar-mensalino {cpf} '{raiz}/nenhum.le3' --sim",
        "excluir {cpf}",
    };
    const char* const leem[] = {
        "listar",
        "calcular {cpf} --json",
        "verificar {cpf}",
        "exportar-xml {cpf} '{raiz}/lida.xml'",
        "copia {cpf} --sim --pasta '{raiz}'",
        "conferir '{copia}'",
    };
    const auto preencher = [&](std::string comando) {
        for (const auto& [marca, valor] : {std::pair<std::string, std::string>{"{raiz}", ambiente.raiz()},
                                           {"{copia}", copia},
                                           {"{cpf}", cpf}}) {
            for (std::size_t i = comando.find(marca); i != std::string::npos; i = comando.find(marca))
                comando.replace(i, marca.size(), valor);
        }
        return comando;
    };
    for (const char* comando : alteram) {
        const Execucao e = orvacliAoLado(preencher(comando));
        EXPECT_EQ(e.codigo, 3) << comando;
        EXPECT_EQ(e.erros, mensagemEmUso(::getpid())) << comando;
    }
    for (const char* comando : leem) {
        const Execucao e = orvacliAoLado(preencher(comando));
        EXPECT_TRUE(e.codigo == 0 || (std::string_view(comando).starts_with("verificar") && e.codigo <= 2))
            << comando << ": " << e.codigo << " " << e.erros;
        EXPECT_EQ(e.erros, "") << comando;
    }
    EXPECT_EQ(exportada(), antes);
}

TEST_F(TravaDeclaracaoTest, ProgramaMortoLiberaADeclaracao) {
    const auto id = ambiente.novaDeclaracao();
    OutroPrograma janela(*id);
    const Execucao recusada = orvacli("quotas " + std::string(kCpf) + " 2");
    EXPECT_EQ(recusada.codigo, 3);
    EXPECT_EQ(recusada.erros, mensagemEmUso(janela.pid()));

    janela.matar();
    const Execucao depois = orvacli("quotas " + std::string(kCpf) + " 2");
    EXPECT_EQ(depois.codigo, 0) << depois.erros;
}

// A command that changes the return a moment after another began is not
// refused: it waits for the other to end.
TEST_F(TravaDeclaracaoTest, DoisProgramasQueAlteramRevezam) {
    const auto id = ambiente.novaDeclaracao();
    OutroPrograma comando(*id, 800ms);
    const Execucao segundo = orvacli("quotas " + std::string(kCpf) + " 2");
    EXPECT_EQ(segundo.codigo, 0) << segundo.erros;
    comando.esperarFim();
}

}  // namespace
}  // namespace orva::teste
