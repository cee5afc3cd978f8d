// The backup copy and its restore with their questions answered from a script,
// over data folders of their own: a copy already there, a return of the same
// CPF kept in the store, and a run of several files stopped by a damaged one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AmbienteFachada.hpp"
#include "Roteiros.hpp"
#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "files/GeradorTXT.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "usecases/CopiaSeguranca.hpp"
#include "usecases/RestauracaoCopia.hpp"

namespace orva::teste {
namespace {

namespace fs = std::filesystem;
using teste_usecases::Registro;
using teste_usecases::RoteiroCopia;
using teste_usecases::RoteiroRestauracao;

constexpr const char* kOutroCpf = "11144477735";

std::string restaurada(const char* nome, const char* cpf) {
    return std::string("Informação: Restauração da declaração de ") + nome + ", CPF: " + cpf +
           " realizada com sucesso.";
}

TEST(CopiaSegurancaTest, CopiaJaExistenteSoEhSubstituidaComSim) {
    const AmbienteFachada ambiente;
    auto id = ambiente.novaDeclaracao();
    const std::string pasta = ambiente.raiz();
    Registro registro;
    RoteiroCopia perguntas(registro);
    CopiaSeguranca copia(ambiente.fachada(), perguntas);

    const std::optional<std::string> arquivo = copia.gravar(*id, pasta);
    ASSERT_EQ(arquivo, GeradorTXT::nomeArquivo(*id, pasta, GeradorTXT::kCopia));
    EXPECT_TRUE(registro.empty());
    const std::string bytes = GravacaoAtomica::ler(*arquivo);

    GravacaoAtomica::gravar(*arquivo, "anterior");
    EXPECT_EQ(copia.gravar(*id, pasta), std::nullopt);
    EXPECT_EQ(registro, (Registro{std::string("substituirCopia ") + kCpf + " " + pasta}));
    EXPECT_EQ(GravacaoAtomica::ler(*arquivo), "anterior");

    perguntas.substitui = true;
    EXPECT_EQ(copia.gravar(*id, pasta), arquivo);
    EXPECT_EQ(GravacaoAtomica::ler(*arquivo), bytes);
}

// A folder that is not there fails before anything is asked.
TEST(CopiaSegurancaTest, PastaAusenteFalhaAntesDePerguntar) {
    const AmbienteFachada ambiente;
    auto id = ambiente.novaDeclaracao();
    Registro registro;
    RoteiroCopia perguntas(registro);
    const std::string ausente = ambiente.raiz() + "/nao-existe";
    try {
        CopiaSeguranca(ambiente.fachada(), perguntas).gravar(*id, ausente);
        ADD_FAILURE() << "gravada numa pasta ausente";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Pasta de gravação não encontrada: " + ausente + ".");
    }
    EXPECT_TRUE(registro.empty());
}

// The copies of two returns, made in one store, restored into another.
class RestauracaoCopiaTest : public ::testing::Test {
protected:
    RestauracaoCopiaTest() {
        const AmbienteFachada origem;
        for (const char* cpf : {kCpf, kOutroCpf}) {
            auto id = origem.novaDeclaracao(cpf);
            copias.push_back(GeradorTXT(origem.fachada()).gravarCopia(*id, pasta));
        }
    }
    ~RestauracaoCopiaTest() override { fs::remove_all(pasta); }

    const std::string pasta = [] {
        std::string molde = (fs::temp_directory_path() / "orva-copias-XXXXXX").string();
        return std::string(::mkdtemp(molde.data()));
    }();
    std::vector<std::string> copias;
    Registro registro;
    RoteiroRestauracao perguntas{registro};
};

TEST_F(RestauracaoCopiaTest, DeclaracaoGuardadaSoEhSubstituidaComSim) {
    const AmbienteFachada destino;
    RestauracaoCopia restauracao(destino.fachada(), perguntas);
    RestauracaoCopia::Resultado r = restauracao.restaurar(copias[0]);
    EXPECT_TRUE(r.restaurada);
    EXPECT_EQ(r.mensagem, "Restauração da declaração de FULANO DE TAL, CPF: 529.982.247-25 realizada com sucesso.");
    EXPECT_TRUE(registro.empty());

    // Another return of the same CPF in the store: kept on "no", replaced on "yes".
    IFachadaORVA& f = destino.fachada();
    f.declaracoes().excluirDeclaracao(*f.declaracoes().localizarIdDeclaracao(kCpf));
    auto outra = f.declaracoes().iniciarNovaDeclaracao(kCpf);
    outra->setNome("OUTRO NOME");
    f.declaracoes().confirmarNovaDeclaracao(*outra, kCpf, "OUTRO NOME", false);
    r = restauracao.restaurar(copias[0]);
    EXPECT_FALSE(r.restaurada);
    EXPECT_EQ(r.mensagem, "");
    EXPECT_EQ(registro, (Registro{std::string("substituirDeclaracao ") + kCpf}));
    EXPECT_EQ(f.declaracoes().localizarIdDeclaracao(kCpf)->nome(), "OUTRO NOME");

    perguntas.substitui = true;
    EXPECT_TRUE(restauracao.restaurar(copias[0]).restaurada);
    EXPECT_EQ(f.declaracoes().localizarIdDeclaracao(kCpf)->nome(), kNome);
    EXPECT_TRUE(f.declaracoes().localizarIdDeclaracao(kCpf)->completa());
}

// The files chosen in the window, in order: each success told, the first
// failure told as an error, and the files after it left alone.
TEST_F(RestauracaoCopiaTest, VariosArquivosParamNaPrimeiraFalha) {
    const std::string danificado = pasta + "/lixo.DBK";
    std::ofstream(danificado) << "isto nao e uma declaracao";
    const AmbienteFachada destino;
    RestauracaoCopia(destino.fachada(), perguntas).restaurarArquivos({copias[0], danificado, copias[1]});
    ASSERT_EQ(registro.size(), 2u);
    EXPECT_EQ(registro[0], restaurada(kNome, kCpfFormatado));
    EXPECT_EQ(registro[1].rfind("Erro: Tamanho da linha (25) diferente do tamanho do registro OR (248)", 0), 0u)
        << registro[1];
    EXPECT_TRUE(destino.fachada().declaracoes().localizarIdDeclaracao(kCpf));
    EXPECT_FALSE(destino.fachada().declaracoes().localizarIdDeclaracao(kOutroCpf));
}

}  // namespace
}  // namespace orva::teste
