// orvacli on every return of the data folder at once (--todas): one line or
// JSON object per return in the catalogue's order, the worst exit code, the
// progress on standard error, and a damaged return reported while the others
// are still done.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AmbienteFachada.hpp"
#include "ExecucaoOrvacli.hpp"

namespace orva::teste {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Three returns: one with only the warning of the blank voter title, one left
// empty (errors), one whose files were damaged after it was made.
constexpr const char* kCpfPronta = "52998224725";
// Made with novaDeclaracao alone and left empty: verificar and gravar report it with code 2 and
// gravar writes no delivery file for it, while copia still gives it 0.
constexpr const char* kCpfVazia = "11144477735";
// SetUp truncates its .xml files after the returns are made, so every batch command reports it
// with code 3 and a message containing "corrompido".
constexpr const char* kCpfDanificada = "39053344705";

// Splits on '\n' with getline, so a final newline adds no empty element: "a\nb\n" gives {"a",
// "b"}, and empty text gives an empty vector.
std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> resultado;
    std::istringstream entrada(texto);
    for (std::string linha; std::getline(entrada, linha);) resultado.push_back(linha);
    return resultado;
}

class LoteOrvacliTest : public ::testing::Test {
protected:
    // FabricaORVA::liberar() ends the in-process use of the returns before the damage is done;
    // orvacli then reads the data folder from its own process.
    void SetUp() override {
        const auto pronta = ambiente.novaDeclaracao(kCpfPronta);
        ambiente.preencherSemErros(*pronta);
        ambiente.incluirRendPJ(*pronta, 30000.0, 1000.0);
        ambiente.novaDeclaracao(kCpfVazia);
        ambiente.novaDeclaracao(kCpfDanificada);
        FabricaORVA::liberar();
        // Every file of the damaged return cut in the middle of its first element.
        for (const auto& arquivo : fs::recursive_directory_iterator(ambiente.dados() + kCpfDanificada)) {
            // Only regular .xml files are cut; any other file of the damaged return keeps its
            // content.
            if (arquivo.is_regular_file() && arquivo.path().extension() == ".xml")
                std::ofstream(arquivo.path(), std::ios::trunc) << "<Declaracao><Contrib";
        }
    }

    // Runs with ambiente.raiz() as its folder, so a relative --pasta such as "saida" or "pdf"
    // lands under raiz().
    Execucao orvacli(const std::string& argumentos) {
        return executarOrvacli(ambiente.raiz(), ambiente.dados(), argumentos);
    }

    AmbienteFachada ambiente;
};

// One batch command, with the codes expected for the ready and empty returns and the ending of the
// ready one's line; the damaged return's line is checked the same way for every command.
struct CasoLote {
    const char* comando;
    int codigoPronta, codigoVazia;
    const char* finalPronta;  // the end of the ready return's line
};

TEST_F(LoteOrvacliTest, CadaDeclaracaoTemSuaLinhaEODanoDeUmaNaoImpedeAsOutras) {
    const std::string pasta = ambiente.raiz() + "/saida";
    fs::create_directories(pasta);
    const std::vector<CasoLote> casos = {
        {"verificar --todas", 1, 2, "Total de Erros: 0, Total de Avisos: 1"},
        {"gravar --todas --pasta saida", 0, 2, "-ORVA-2004-2003-ORIGI.DEC"},
        {"copia --todas --pasta saida", 0, 0, ".DBK"},
    };
    for (const CasoLote& caso : casos) {
        SCOPED_TRACE(caso.comando);
        const Execucao e = orvacli(caso.comando);
        EXPECT_EQ(e.codigo, 3) << e.erros;  // the damaged return's failure is the worst
        const auto l = linhas(e.saida);
        // One line per return, in the order they were made in SetUp: ready, empty, damaged.
        ASSERT_EQ(l.size(), 3u) << e.saida;
        // Each line is tab-separated: the formatted CPF, that return's own exit code, then the
        // command's result or message.
        EXPECT_THAT(l[0], StartsWith(std::string("529.982.247-25\t") + std::to_string(caso.codigoPronta) + "\t"));
        EXPECT_THAT(l[0], EndsWith(caso.finalPronta));
        EXPECT_THAT(l[1], StartsWith(std::string("111.444.777-35\t") + std::to_string(caso.codigoVazia) + "\t"));
        EXPECT_THAT(l[2], StartsWith("390.533.447-05\t3\t"));
        EXPECT_THAT(l[2], HasSubstr("corrompido"));
        // Not a terminal: the progress is a plain line per return.
        EXPECT_EQ(linhas(e.erros),
                  (std::vector<std::string>{"1/3 529.982.247-25", "2/3 111.444.777-35", "3/3 390.533.447-05"}));
    }
    // After all three commands only the ready return has a delivery file; the empty one, refused
    // with code 2, has none.
    EXPECT_TRUE(fs::exists(pasta + "/52998224725-ORVA-2004-2003-ORIGI.DEC"));
    EXPECT_FALSE(fs::exists(pasta + "/11144477735-ORVA-2004-2003-ORIGI.DEC"));
}

// Each exclusion lowers the worst code: without the damaged return the empty one's 2 wins over the
// ready one's 1, and with only the ready one left the result is 1.
TEST_F(LoteOrvacliTest, SemADanificadaOCodigoEOPiorDasOutras) {
    EXPECT_EQ(orvacli("excluir " + std::string(kCpfDanificada)).codigo, 0);
    EXPECT_EQ(orvacli("verificar --todas").codigo, 2);
    EXPECT_EQ(orvacli("excluir " + std::string(kCpfVazia)).codigo, 0);
    EXPECT_EQ(orvacli("verificar --todas").codigo, 1);
}

// calcular gives the empty return code 0 as well; the damaged one has an "erro" key in place of
// any amount.
TEST_F(LoteOrvacliTest, CalcularJsonUmObjetoPorDeclaracao) {
    const Execucao e = orvacli("calcular --todas --json");
    EXPECT_EQ(e.codigo, 3) << e.erros;
    const auto l = linhas(e.saida);
    ASSERT_EQ(l.size(), 3u) << e.saida;
    const auto pronta = nlohmann::json::parse(l[0]);
    EXPECT_EQ(pronta["cpf"], "529.982.247-25");
    EXPECT_EQ(pronta["codigo"], 0);
    EXPECT_DOUBLE_EQ(pronta["VR_TOTTRIB"].get<double>(), 30000.0);
    EXPECT_FALSE(pronta.contains("erro"));
    // Checked on the raw text too, since the parsed number no longer shows that it was written
    // with two decimals.
    EXPECT_THAT(l[0], HasSubstr("\"VR_TOTTRIB\":30000.00"));
    EXPECT_EQ(nlohmann::json::parse(l[1])["codigo"], 0);
    const auto danificada = nlohmann::json::parse(l[2]);
    EXPECT_EQ(danificada["cpf"], "390.533.447-05");
    EXPECT_EQ(danificada["codigo"], 3);
    EXPECT_THAT(danificada["erro"].get<std::string>(), HasSubstr("corrompido"));
    EXPECT_FALSE(danificada.contains("VR_TOTTRIB"));
}

// Each PDF path is printed relative, as given in --pdf; the empty return still gets a PDF, the
// damaged one none.
TEST_F(LoteOrvacliTest, ImprimirDeclaracaoDeTodasEmPdfsNaPasta) {
    const std::string pasta = ambiente.raiz() + "/pdf";
    fs::create_directories(pasta);
    const Execucao e = orvacli("imprimir declaracao --todas --pdf pdf");
    EXPECT_EQ(e.codigo, 3) << e.erros;
    const auto l = linhas(e.saida);
    ASSERT_EQ(l.size(), 3u) << e.saida;
    EXPECT_EQ(l[0], "529.982.247-25\t0\tpdf/52998224725.pdf");
    EXPECT_GT(fs::file_size(pasta + "/52998224725.pdf"), 1000u);
    EXPECT_TRUE(fs::exists(pasta + "/11144477735.pdf"));
    EXPECT_FALSE(fs::exists(pasta + "/39053344705.pdf"));
}

// Neither a CPF nor --todas gives 3 with the program's own message; both together give 108 with a
// message containing "excludes"; no case prints to standard output.
TEST_F(LoteOrvacliTest, CpfOuTodasUmDosDois) {
    struct Caso {
        const char* argumentos;
        int codigo;
        const char* erro;
    };
    const std::vector<Caso> casos = {
        {"verificar", 3, "Informe o CPF da declaração ou --todas."},
        {"gravar", 3, "Informe o CPF da declaração ou --todas."},
        {"verificar 52998224725 --todas", 108, "excludes"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.argumentos);
        const Execucao e = orvacli(caso.argumentos);
        EXPECT_EQ(e.codigo, caso.codigo);
        EXPECT_THAT(e.erros, HasSubstr(caso.erro));
        EXPECT_EQ(e.saida, "");
    }
}

}  // namespace
}  // namespace orva::teste
