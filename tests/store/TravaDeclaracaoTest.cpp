// The lock of one return: its files in the return's folder, who holds it, and
// what happens when the return is deleted while another writer waits for it.
// (Two processes on one return, through orvacli and the facade, are in the
// facade's tests.)
#include "store/TravaDeclaracao.hpp"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/EDeclaracaoEmUso.hpp"
#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"

namespace orva::teste {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kCpf[] = "52998224725";

class TravaDeclaracaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string molde = (fs::temp_directory_path() / "orva-trava-XXXXXX").string();
        pasta_ = ::mkdtemp(molde.data());
    }
    void TearDown() override {
        std::error_code erro;
        fs::remove_all(pasta_, erro);
    }

    std::string arquivo(const char* nome) const { return pasta_ + "/" + nome; }
    // The message of a writer refused at once.
    std::string recusa() const {
        try {
            TravaDeclaracao outra(pasta_, kCpf, 0ms);
        } catch (const EDeclaracaoEmUso& e) {
            return e.what();
        }
        return "";
    }

    std::string pasta_;
};

TEST_F(TravaDeclaracaoTest, ArquivosNaPastaDaDeclaracaoDizemQuemATem) {
    const passwd* usuario = ::getpwuid(::geteuid());
    char computador[256] = {};
    ::gethostname(computador, sizeof computador - 1);
    const std::string dono = "test_store (processo " + std::to_string(::getpid()) + ", usuário " +
                             usuario->pw_name + ", computador " + computador + ")";
    {
        const TravaDeclaracao trava(pasta_, kCpf, 0ms);
        EXPECT_TRUE(fs::exists(arquivo(TravaDeclaracao::kArquivoTrava)));
        EXPECT_EQ(GravacaoAtomica::ler(arquivo(TravaDeclaracao::kArquivoDono)), dono);
        // Another writer, even in this process, is refused, and told who holds it.
        EXPECT_EQ(recusa(), "A declaração do CPF 529.982.247-25 está aberta para alteração em outro programa: " +
                                dono + ". Tente de novo quando esse programa a tiver fechado.");
    }
    // Released: nobody is named any more, and the next writer gets it at once.
    EXPECT_FALSE(fs::exists(arquivo(TravaDeclaracao::kArquivoDono)));
    EXPECT_EQ(recusa(), "");
    EXPECT_EQ(TravaDeclaracao::mensagemEmUso(kCpf, ""),
              "A declaração do CPF 529.982.247-25 está aberta para alteração em outro programa. "
              "Tente de novo quando esse programa a tiver fechado.");
}

// The first writer deletes the return (and the lock files with it) while a
// second waits: the second must end up holding the file the name gives now,
// not the deleted one, or a third writer would get in beside it.
TEST_F(TravaDeclaracaoTest, QuemEsperavaUmaDeclaracaoExcluidaTravaOArquivoNovo) {
    auto primeira = std::make_unique<TravaDeclaracao>(pasta_, kCpf, 0ms);
    std::unique_ptr<TravaDeclaracao> segunda;
    std::thread esperando([&] { segunda = std::make_unique<TravaDeclaracao>(pasta_, kCpf, 3000ms); });
    std::this_thread::sleep_for(200ms);
    primeira->removerArquivos();
    primeira.reset();
    esperando.join();
    ASSERT_TRUE(segunda);
    EXPECT_TRUE(fs::exists(arquivo(TravaDeclaracao::kArquivoTrava)));
    EXPECT_NE(recusa(), "");
}

}  // namespace
}  // namespace orva::teste
