// The monthly-tax file (carnê-leão) into the holder's months of income from
// individuals and from abroad.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AmbienteImportacao.hpp"
#include "ArquivosTeste.hpp"
#include "core/Excecoes.hpp"
#include "imports/ImportarCarneLeao.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"

namespace orva::teste_imports {
namespace {

// The holder's CPF, digits only; orvacli also accepts it with dots and hyphen.
constexpr char kCpf[] = "12345678909";

class CarneLeaoTest : public AmbienteImportacao {
protected:
    // Reads one column of one month of the holder's income from individuals through the facade.
    double valor(const IdDeclaracao& id, int mes, ColunaPF coluna) {
        return fachada().rendimentos().mesesRendimentosPF(id, Beneficiario::Titular)->mes(mes)->valor(coluna);
    }
    std::string arquivoCarneLeao(const std::vector<std::string>& linhas, const std::string& nome = "12345678.le3") {
        return arquivo(nome, arquivoDeLinhas(linhas));
    }
};

// One case: the lines of a single file, and the month and column whose value is then read and
// compared.
struct CasoCarneLeao {
    const char* caso;
    std::vector<std::string> linhas;
    int mes;
    ColunaPF coluna;
    double esperado;
};

TEST_F(CarneLeaoTest, CadaItemVaiParaSuaColunaDoMes) {
    // Worked cases: 0202 with 100 and then 0201 with 1000 gives 1100. Of two 0201 lines, the last
    // one wins. "1234,56" loses its comma and becomes 123456. "1.2.3" cannot be read and gives 0.
    // A month-13 line leaves month 12 at 0, and unknown code 0299 leaves month 2 at 0.
    const CasoCarneLeao casos[] = {
        {"0201 substitui", {linhaCarneLeao("0201", "3", "1500.25")}, 3, ColunaPF::RendPF, 1500.25},
        {"0201 e 0202 somam", {linhaCarneLeao("0202", "3", "100.00"), linhaCarneLeao("0201", "3", "1000.00")}, 3,
         ColunaPF::RendPF, 1100.00},
        {"dois 0201: vale o último",
         {linhaCarneLeao("0201", "4", "10.00"), linhaCarneLeao("0201", "4", "20.00")}, 4, ColunaPF::RendPF, 20.00},
        {"0203 exterior", {linhaCarneLeao("0203", "1", "300.00")}, 1, ColunaPF::RendExterior, 300.00},
        {"0204 previdência", {linhaCarneLeao("0204", "2", "45.10")}, 2, ColunaPF::PrevidenciaOficial, 45.10},
        {"0205 dependentes", {linhaCarneLeao("0205", "12", "212.00")}, 12, ColunaPF::DeducaoDependentes, 212.00},
        {"0206 pensão", {linhaCarneLeao("0206", "6", "700.00")}, 6, ColunaPF::PensaoAlimenticia, 700.00},
        {"0207 livro-caixa", {linhaCarneLeao("0207", "7", "80.50")}, 7, ColunaPF::LivroCaixa, 80.50},
        {"0210 imposto pago", {linhaCarneLeao("0210", "8", "123.45")}, 8, ColunaPF::CarneLeao, 123.45},
        {"vírgula é descartada", {linhaCarneLeao("0201", "5", "1234,56")}, 5, ColunaPF::RendPF, 123456.0},
        {"valor ilegível é zero", {linhaCarneLeao("0201", "5", "1.2.3")}, 5, ColunaPF::RendPF, 0.0},
        {"mês 13 é ignorado", {linhaCarneLeao("0201", "13", "99.00")}, 12, ColunaPF::RendPF, 0.0},
        {"código desconhecido é ignorado", {linhaCarneLeao("0299", "2", "99.00")}, 2, ColunaPF::RendPF, 0.0},
    };
    // Every case starts from an empty return: the model is ended and any return left for the CPF
    // by the previous case is deleted, so the cases cannot see each other's values.
    for (const CasoCarneLeao& c : casos) {
        SCOPED_TRACE(c.caso);
        FabricaORVA::liberar();
        if (fachada().declaracoes().podeAbrir(IdDeclaracao(kCpf)))
            fachada().declaracoes().excluirDeclaracao(*fachada().declaracoes().localizarIdDeclaracao(kCpf));
        const auto id = novaDeclaracao(kCpf);
        ImportarCarneLeao::importar(fachada(), *id, arquivoCarneLeao(c.linhas));
        FabricaORVA::liberar();
        EXPECT_DOUBLE_EQ(valor(*id, c.mes, c.coluna), c.esperado);  // a value read, not computed
    }
}

// File a puts 100 into month 1 and 7 paid into the same month; file b adds 50 to month 1, giving
// 150, and sets month 2 to 30.
TEST_F(CarneLeaoTest, DoisArquivosDeixamOsValoresDoUltimoQueOsTem) {
    const auto id = novaDeclaracao(kCpf);
    ImportarCarneLeao::importar(fachada(), *id,
                                arquivoCarneLeao({linhaCarneLeao("0201", "1", "100.00"),
                                                  linhaCarneLeao("0210", "1", "7.00")}, "a.le3"));
    ImportarCarneLeao::importar(fachada(), *id,
                                arquivoCarneLeao({linhaCarneLeao("0202", "1", "50.00"),
                                                  linhaCarneLeao("0201", "2", "30.00")}, "b.le3"));
    FabricaORVA::liberar();
    // "0202" adds to what the month held; what the second file lacks stays.
    EXPECT_DOUBLE_EQ(valor(*id, 1, ColunaPF::RendPF), 150.00);
    EXPECT_DOUBLE_EQ(valor(*id, 1, ColunaPF::CarneLeao), 7.00);
    EXPECT_DOUBLE_EQ(valor(*id, 2, ColunaPF::RendPF), 30.00);
}

TEST_F(CarneLeaoTest, ArquivoDanificadoNaoAlteraADeclaracao) {
    const auto id = novaDeclaracao(kCpf);
    ImportarCarneLeao::importar(fachada(), *id, arquivoCarneLeao({linhaCarneLeao("0201", "1", "100.00")}, "a.le3"));
    const std::string antes = exportada(*id);
    std::string curta = linhaCarneLeao("0204", "2", "10.00");
    curta.pop_back();
    const std::string danificado =
        arquivoCarneLeao({linhaCarneLeao("0201", "1", "999.00"), linhaCarneLeao("0201", "2", "999.00"), curta});
    try {
        ImportarCarneLeao::importar(fachada(), *id, danificado);
        FAIL() << "uma linha curta deveria impedir a importação";
    } catch (const EInvalido& e) {
        EXPECT_STREQ(e.what(), "Tamanho da linha (54) diferente do tamanho do registro 0204 (55).");
    }
    // Even the two 999.00 lines that come before the short one must not reach the return.
    EXPECT_EQ(exportada(*id), antes);
}

// Because the ficha already has data, importarConfirmando asks before writing. With no queued
// answer PerguntasRoteirizadas answers "no", so the call returns false and the return stays as it
// was; after a queued "yes", the 100.00 becomes 5.00.
TEST_F(CarneLeaoTest, FichaPreenchidaPerguntaAntes) {
    const auto id = novaDeclaracao(kCpf);
    ImportarCarneLeao::importar(fachada(), *id, arquivoCarneLeao({linhaCarneLeao("0201", "1", "100.00")}, "a.le3"));
    const std::string antes = exportada(*id);
    const std::string outro = arquivoCarneLeao({linhaCarneLeao("0201", "1", "5.00")}, "b.le3");
    EXPECT_FALSE(ImportarCarneLeao::importarConfirmando(fachada(), *id, outro, perguntas));
    ASSERT_EQ(perguntas.textos().size(), 1u);
    EXPECT_EQ(
        perguntas.textos().front(),
        "A ficha já está preenchida. A importação apagará os dados dessa ficha. Confirma a importação?");
    EXPECT_EQ(exportada(*id), antes);
    perguntas.enfileirar(true);
    EXPECT_TRUE(ImportarCarneLeao::importarConfirmando(fachada(), *id, outro, perguntas));
    FabricaORVA::liberar();
    EXPECT_DOUBLE_EQ(valor(*id, 1, ColunaPF::RendPF), 5.00);
}

TEST_F(CarneLeaoTest, OrvacliImportaEORendimentoChegaAoCalculo) {
    novaDeclaracao(kCpf);
    const std::string a = arquivoCarneLeao({linhaCarneLeao("0201", "1", "1000.00"), linhaCarneLeao("0201", "2", "500.50")});
    // The CPF with dots and hyphen is accepted; the calculation then taxes 1000.00 + 500.50 =
    // 1500.50.
    const SaidaCli importacao = orvacli("importar-mensalino 123.456.789-09 '" + a + "'");
    ASSERT_EQ(importacao.codigo, 0) << importacao.erros;
    EXPECT_EQ(importacao.saida, "Os dados do Carnê-leão foram importados com sucesso\n");
    const SaidaCli calculo = orvacli("calcular 12345678909 --json");
    ASSERT_EQ(calculo.codigo, 0) << calculo.erros;
    EXPECT_DOUBLE_EQ(nlohmann::json::parse(calculo.saida)["VR_TOTTRIB"].get<double>(), 1500.50);

    // Over the filled ficha the question is answered "no" unless --sim.
    const SaidaCli recusada = orvacli("importar-mensalino 12345678909 '" + a + "'");
    EXPECT_EQ(recusada.codigo, 4);
    EXPECT_NE(recusada.erros.find("A ficha já está preenchida."), std::string::npos);
    EXPECT_EQ(orvacli("importar-mensalino 12345678909 --sim '" + a + "'").codigo, 0);

    std::string curta = linhaCarneLeao("0201", "3", "1.00");
    curta.pop_back();
    const SaidaCli falha = orvacli("importar-mensalino 12345678909 --sim '" + arquivoCarneLeao({curta}, "c.le3") + "'");
    // Exit codes seen here: 0 on success, 4 when the question is refused, and 3 for a damaged file
    // or an unreadable CPF such as "1234". For the damaged file, the message goes to stderr
    // followed by a newline.
    EXPECT_EQ(falha.codigo, 3);
    EXPECT_EQ(falha.erros, "Tamanho da linha (54) diferente do tamanho do registro 0201 (55).\n");
    EXPECT_EQ(orvacli("importar-mensalino 1234 '" + a + "'").codigo, 3);
}

}  // namespace
}  // namespace orva::teste_imports
