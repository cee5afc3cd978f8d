// Many files written as one: nothing in place before the group puts it there,
// then every file whole; a part whose file fails loses its later files and
// nothing else; the steps left for the end know of the failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PastaTemporaria.hpp"
#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/GrupoGravacao.hpp"

namespace orva {
namespace {

namespace fs = std::filesystem;
using teste::conteudoDaPasta;
using teste::escreverArquivo;
using teste::lerArquivo;

TEST(GrupoGravacao, NadaNoLugarAntesDeConcluirDepoisTudoInteiro) {
    teste::PastaTemporaria pasta;
    const std::string dec = pasta / "DEC.xml";
    const std::string entrega = pasta / "ENTREGA.DEC";
    escreverArquivo(dec, "antiga");
    {
        GrupoGravacao grupo;
        grupo.novaParte();
        GravacaoAtomica::gravar(dec, "primeira");
        GravacaoAtomica::gravar(dec, "segunda");  // the part's later write replaces the earlier one
        GravacaoAtomica::gravar(entrega, "registros");
        GravacaoAtomica::copiar(entrega, pasta / "ENTREGA.BAK");
        EXPECT_EQ(lerArquivo(dec), "antiga") << "the target keeps its bytes until the conclusion";
        EXPECT_FALSE(fs::exists(entrega));
        EXPECT_EQ(GravacaoAtomica::ler(dec), "segunda") << "the program reads what it wrote";
        EXPECT_EQ(conteudoDaPasta(pasta.caminho()), std::vector<std::string>{"DEC.xml"})
            << "nothing reaches the disk before the conclusion";

        const GrupoGravacao::Conclusao conclusao = grupo.concluir();
        EXPECT_TRUE(conclusao.falhas.empty());
        EXPECT_EQ(conclusao.falhaPasso, "");
        EXPECT_EQ(lerArquivo(dec), "segunda");
        EXPECT_EQ(lerArquivo(entrega), "registros");
        EXPECT_EQ(lerArquivo(pasta / "ENTREGA.BAK"), "registros");
    }
    EXPECT_EQ(conteudoDaPasta(pasta.caminho()), (std::vector<std::string>{"DEC.xml", "ENTREGA.BAK", "ENTREGA.DEC"}))
        << "no temporary file is left";
    // Outside a group every write is in place at once, as always.
    GravacaoAtomica::gravar(dec, "fora do grupo");
    EXPECT_EQ(lerArquivo(dec), "fora do grupo");
}

// Three returns; the second one's delivery file cannot be written (its folder
// is missing), so its return document, written after it, must keep its old
// bytes, as the return's work would have stopped at the failure.
TEST(GrupoGravacao, UmaParteQueFalhaPerdeSoOsProprios) {
    teste::PastaTemporaria pasta;
    struct Parte {
        std::string entrega, documento;
        bool falha;
    };
    const std::vector<Parte> partes = {
        {pasta / "saida/A.DEC", pasta / "A/DEC.xml", false},
        {pasta / "nao-existe/B.DEC", pasta / "B/DEC.xml", true},
        {pasta / "saida/C.DEC", pasta / "C/DEC.xml", false},
    };
    for (const Parte& p : partes) escreverArquivo(p.documento, "Gerada=false");
    fs::create_directories(pasta / "saida");

    GrupoGravacao grupo;
    std::vector<std::size_t> numeros;
    for (const Parte& p : partes) {
        numeros.push_back(grupo.novaParte());
        GravacaoAtomica::gravar(p.entrega, "registros");
        GravacaoAtomica::gravar(p.documento, "Gerada=true");
    }
    // The lock of each return is held until its files are in place.
    auto trava = std::make_shared<int>(0);
    const std::weak_ptr<int> travaSolta = trava;
    grupo.reter(std::move(trava));
    bool passoSoubeDaFalha = false;
    grupo.aoConcluir(&passoSoubeDaFalha, [&](bool algumaFalha) {
        passoSoubeDaFalha = algumaFalha;
        GravacaoAtomica::gravar(pasta / "declaracoes.xml", "indice");
    });
    EXPECT_FALSE(travaSolta.expired());

    const GrupoGravacao::Conclusao conclusao = grupo.concluir();
    EXPECT_TRUE(travaSolta.expired());
    EXPECT_TRUE(passoSoubeDaFalha);
    EXPECT_EQ(lerArquivo(pasta / "declaracoes.xml"), "indice");
    ASSERT_EQ(conclusao.falhas.size(), 1u);
    EXPECT_EQ(conclusao.falhas.begin()->first, numeros[1]);
    EXPECT_EQ(conclusao.falhas.begin()->second, "Erro ao gravar o arquivo " + partes[1].entrega + ".");
    for (const Parte& p : partes) {
        SCOPED_TRACE(p.documento);
        EXPECT_EQ(lerArquivo(p.documento), p.falha ? "Gerada=false" : "Gerada=true");
        EXPECT_EQ(fs::exists(p.entrega), !p.falha);
        EXPECT_EQ(conteudoDaPasta(fs::path(p.documento).parent_path()), std::vector<std::string>{"DEC.xml"})
            << "no temporary file is left";
    }
}

// Handed over, the files are put in place on another thread while the work
// goes on; their failures come with the next handing over, or the conclusion.
TEST(GrupoGravacao, DespachadosFicamNoLugarEnquantoOTrabalhoSegue) {
    teste::PastaTemporaria pasta;
    // A target whose name a folder takes cannot be renamed over.
    fs::create_directories(pasta / "2.DEC/dentro");
    GrupoGravacao grupo;
    std::vector<std::size_t> numeros;
    for (int i = 1; i <= 4; ++i) {
        numeros.push_back(grupo.novaParte());
        GravacaoAtomica::gravar(pasta / (std::to_string(i) + ".DEC"), "declaração " + std::to_string(i));
        if (i == 2) {
            EXPECT_TRUE(grupo.despachar().empty()) << "nothing was handed over before";
        }
    }
    const GrupoGravacao::Falhas falhasAnteriores = grupo.despachar();
    ASSERT_EQ(falhasAnteriores.size(), 1u);
    EXPECT_EQ(falhasAnteriores.begin()->first, numeros[1]);
    EXPECT_EQ(lerArquivo(pasta / "1.DEC"), "declaração 1");
    EXPECT_TRUE(fs::is_directory(pasta / "2.DEC/dentro"));
    EXPECT_TRUE(grupo.concluir().falhas.empty());
    EXPECT_EQ(lerArquivo(pasta / "4.DEC"), "declaração 4");
}

}  // namespace
}  // namespace orva
