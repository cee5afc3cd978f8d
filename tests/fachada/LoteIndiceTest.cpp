// The index of returns when many are written in a row: the same bytes as when
// they are written one at a time, never an entry that says what its return's
// document does not, and brought back in step at the next start when a run
// ended before it wrote the index.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "AmbienteFachada.hpp"
#include "ExecucaoOrvacli.hpp"
#include "core/EDeclaracaoEmUso.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/GrupoGravacao.hpp"
#include "core/Validador.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IdDeclaracao.hpp"
#include "store/TravaDeclaracao.hpp"

namespace orva::teste {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kCpfs = {"52998224725", "11144477735", "39053344705"};

class LoteIndiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < kCpfs.size(); ++i) {
            const auto id = ambiente.novaDeclaracao(kCpfs[i]);
            ambiente.preencherSemErros(*id);
            ambiente.incluirRendPJ(*id, 30000.0 + 1000.0 * static_cast<double>(i), 1000.0);
        }
        FabricaORVA::liberar();
    }

    std::string indice(const std::string& dados) const { return lerArquivo(dados + "declaracoes.xml"); }

    // Whether the return's own document and the index say it was written for delivery.
    std::pair<bool, bool> gerada(const std::string& cpf) const {
        pugi::xml_document documento;
        documento.load_file((ambiente.dados() + cpf + "/DEC" + cpf + ".xml").c_str());
        const bool noDocumento = documento.document_element().child("IdDeclaracao").attribute("Gerada").as_bool();
        return {noDocumento, ambiente.fachada().declaracoes().localizarIdDeclaracao(cpf)->gerada()};
    }

    AmbienteFachada ambiente;
};

TEST_F(LoteIndiceTest, OLoteGravaOsMesmosBytesQueUmaDeCadaVez) {
    const std::string separadas = ambiente.raiz() + "/separadas/";
    fs::copy(ambiente.dados(), separadas, fs::copy_options::recursive);
    fs::create_directories(ambiente.raiz() + "/lote");
    fs::create_directories(ambiente.raiz() + "/umaPorVez");

    const Execucao lote = executarOrvacli(ambiente.raiz(), ambiente.dados(), "gravar --todas --pasta lote");
    ASSERT_EQ(lote.codigo, 0) << lote.erros;
    for (const std::string& cpf : kCpfs) {
        const Execucao uma = executarOrvacli(ambiente.raiz(), separadas, "gravar " + cpf + " --pasta umaPorVez");
        ASSERT_EQ(uma.codigo, 0) << uma.erros;
    }

    EXPECT_EQ(indice(ambiente.dados()), indice(separadas));
    EXPECT_NE(indice(separadas).find("Gerada=\"true\""), std::string::npos);
    for (const std::string& cpf : kCpfs) {
        SCOPED_TRACE(cpf);
        for (const char* prefixo : {"/DEC", "/GC", "/VC"}) {
            const std::string arquivo = cpf + prefixo + cpf + ".xml";
            EXPECT_EQ(lerArquivo(ambiente.dados() + arquivo), lerArquivo(separadas + arquivo)) << arquivo;
        }
        const std::string entrega = "/" + cpf + "-ORVA-2004-2003-ORIGI.DEC";
        EXPECT_EQ(lerArquivo(ambiente.raiz() + "/lote" + entrega), lerArquivo(ambiente.raiz() + "/umaPorVez" + entrega));
    }
}

// The second return's delivery file cannot be written: its return document,
// saved after it as the writing does, stays as it was, and so does its entry
// in the index, though the store had already changed it in memory.
TEST_F(LoteIndiceTest, UmaDeclaracaoQueFalhaNoLoteNaoDeixaOIndiceMentir) {
    {
        GrupoGravacao grupo;
        for (const std::string& cpf : kCpfs) {
            grupo.novaParte();
            IFachadaORVA& fachada = ambiente.fachada();
            auto id = fachada.declaracoes().localizarIdDeclaracao(cpf);
            fachada.declaracoes().abrirParaEscrita(*id);
            fachada.declaracoes().recuperarDeclaracao(*id);
            const std::string pasta = cpf == kCpfs[1] ? "/nao-existe" : "";
            GravacaoAtomica::gravar(ambiente.raiz() + pasta + "/" + cpf + ".DEC", "registros");
            id->setGerada(true);
            fachada.declaracoes().salvarDeclaracao(*id);
            fachada.declaracoes().reiniciar();
            fachada.declaracoes().fecharParaEscrita();
        }
        // Closed by the command, each return is still held until its files are in place.
        EXPECT_THROW(TravaDeclaracao(ambiente.dados() + kCpfs[0], kCpfs[0], std::chrono::milliseconds(0)),
                     EDeclaracaoEmUso);
        const GrupoGravacao::Conclusao conclusao = grupo.concluir();
        ASSERT_EQ(conclusao.falhas.size(), 1u);
        EXPECT_EQ(conclusao.falhaPasso, "");
        EXPECT_NO_THROW(TravaDeclaracao(ambiente.dados() + kCpfs[0], kCpfs[0], std::chrono::milliseconds(0)));
    }
    const std::string escrito = indice(ambiente.dados());
    FabricaORVA::liberar();
    for (const std::string& cpf : kCpfs) {
        SCOPED_TRACE(cpf);
        const bool esperado = cpf != kCpfs[1];
        EXPECT_EQ(gerada(cpf), std::make_pair(esperado, esperado));
    }
    EXPECT_EQ(indice(ambiente.dados()), escrito) << "the next start finds nothing to mend";
}

// A run stopped after it wrote a return but before it wrote the index: the
// return's document, newer than the index, is read again at the next start.
TEST_F(LoteIndiceTest, ODocumentoMaisNovoQueOIndiceCorrigeSuaEntrada) {
    const std::string antes = indice(ambiente.dados());
    const Execucao e =
        executarOrvacli(ambiente.raiz(), ambiente.dados(), "gravar " + kCpfs[2] + " --pasta " + ambiente.raiz());
    ASSERT_EQ(e.codigo, 0) << e.erros;
    const std::string depois = indice(ambiente.dados());
    ASSERT_NE(depois, antes);

    const std::string caminhoIndice = ambiente.dados() + "declaracoes.xml";
    GravacaoAtomica::gravar(caminhoIndice, antes);
    fs::last_write_time(caminhoIndice, fs::last_write_time(caminhoIndice) - std::chrono::hours(1));
    EXPECT_EQ(gerada(kCpfs[2]), std::make_pair(true, true));
    EXPECT_EQ(indice(ambiente.dados()), depois);

    // An index in step with the documents is left alone at the next start.
    FabricaORVA::liberar();
    struct stat antesDeAbrir {};
    ::stat(caminhoIndice.c_str(), &antesDeAbrir);
    ambiente.fachada().declaracoes().listarIdDeclaracoes();
    struct stat depoisDeAbrir {};
    ::stat(caminhoIndice.c_str(), &depoisDeAbrir);
    EXPECT_EQ(antesDeAbrir.st_ino, depoisDeAbrir.st_ino) << "the index was written again";
}

// A valid CPF from nine digits, with its two check digits.
std::string cpfDe(int numero) {
    std::string cpf = std::to_string(100000000 + numero);
    for (int i = 0; i < 2; ++i) cpf += static_cast<char>('0' + Validador::digitoVerificador(cpf));
    return cpf;
}

std::vector<std::string> identificadoresDoIndice(const std::string& dados) {
    pugi::xml_document indice;
    indice.load_file((dados + "declaracoes.xml").c_str());
    std::vector<std::string> identificadores;
    for (pugi::xml_node e : indice.document_element().children("IdDeclaracao"))
        identificadores.emplace_back(e.attribute("IDDeclaracao").value());
    return identificadores;
}

// Two programs adding returns at the same instant, each its own model over the
// same data folder: the index keeps every entry of both, each once.
TEST_F(LoteIndiceTest, DoisProgramasIncluindoAoMesmoTempoNaoPerdemEntradas) {
    constexpr int kPorPrograma = 50;
    int largada[2];
    ASSERT_EQ(::pipe(largada), 0);
    std::vector<pid_t> filhos;
    for (int programa = 0; programa < 2; ++programa) {
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            ::close(largada[1]);
            char sinal;
            // Both start when the parent says so, not one after the other.
            if (::read(largada[0], &sinal, 1) != 0) ::_exit(3);
            int codigo = 0;
            try {
                for (int i = 0; i < kPorPrograma; ++i) {
                    ambiente.novaDeclaracao(cpfDe(programa * 1000 + i));
                    ambiente.fachada().declaracoes().reiniciar();
                }
                FabricaORVA::liberar();
            } catch (const std::exception&) {
                codigo = 1;
            }
            ::_exit(codigo);
        }
        filhos.push_back(filho);
    }
    ::close(largada[0]);
    ::close(largada[1]);
    for (const pid_t filho : filhos) {
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    }

    std::vector<std::string> esperados = kCpfs;
    for (int programa = 0; programa < 2; ++programa)
        for (int i = 0; i < kPorPrograma; ++i) esperados.push_back(cpfDe(programa * 1000 + i));
    std::vector<std::string> indexados = identificadoresDoIndice(ambiente.dados());
    EXPECT_EQ(indexados.size(), esperados.size()) << "an entry was dropped or doubled";
    std::sort(indexados.begin(), indexados.end());
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(indexados, esperados);
}

}  // namespace
}  // namespace orva::teste
