// The rural cash book's file into the months of Brazil, two lines of its result
// and the countries abroad.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AmbienteImportacao.hpp"
#include "ArquivosTeste.hpp"
#include "core/Excecoes.hpp"
#include "demonstratives/ColecaoReceitasDespesasAR.hpp"
#include "demonstratives/ColecaoReceitasDespesasExteriorAR.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "imports/ImportarAtividadeRural.hpp"
#include "model/FachadaAtividadeRural.hpp"

namespace orva::teste_imports {
namespace {

// The holder's CPF, digits only; orvacli also accepts it in this form.
constexpr char kCpf[] = "12345678909";
constexpr auto kBrasil = LocalAtividadeRural::Brasil;

class AtividadeRuralTest : public AmbienteImportacao {
protected:
    // Writes the lines as one file in the test's folder; the default name is used when a test
    // needs only one file.
    std::string arquivoRural(const std::vector<std::string>& linhas, const std::string& nome = "12345678.ae3") {
        return arquivo(nome, arquivoDeLinhas(linhas));
    }
    // Country, receipts and expenses of each foreign entry, in the list's order.
    std::vector<std::tuple<int, double, double>> paises(const IdDeclaracao& id) {
        std::vector<std::tuple<int, double, double>> lista;
        for (const ReceitaDespesaExteriorAR* p :
             *fachada().atividadeRural().listarReceitasDespesasExteriorAR(id))
            lista.emplace_back(p->pais(), p->receitaBrutaAnual(), p->despesasCusteioInvestimento());
        return lista;
    }
};

// Brazil, code 105. Item 1 goes to the month's receipts and item 2 to its expenses; a later line
// for the same month and item replaces the earlier one, and "01" is read as month 1. Item 3 lines
// add up to the advance (10 + 15 = 25), item 4 gives the future-delivery sale (20), and month 13
// and item 9 are dropped.
TEST_F(AtividadeRuralTest, BrasilPreencheOsMesesEOResultado) {
    const auto id = novaDeclaracao(kCpf);
    ImportarAtividadeRural::importar(fachada(), *id,
                                     arquivoRural({
                                         linhaRural("105", "1", "1", "1000.00"),
                                         linhaRural("105", "2", "1", "400.00"),
                                         linhaRural("105", "01", "2", "250.50"),
                                         linhaRural("105", "1", "2", "300.00"),  // replaces the 250.50
                                         linhaRural("105", "3", "5", "10.00"),
                                         linhaRural("105", "3", "6", "15.00"),
                                         linhaRural("105", "4", "7", "20.00"),
                                         linhaRural("105", "1", "13", "999.00"),  // no such month
                                         linhaRural("105", "9", "3", "999.00"),   // no such item
                                     }));
    // Ends the model so that the values are read back from the store, which shows that the import
    // saved them.
    FabricaORVA::liberar();
    const auto meses = fachada().atividadeRural().mesesReceitasDespesasAR(*id);
    EXPECT_DOUBLE_EQ(meses->mes(1)->receitaBrutaMensal(), 1000.00);
    EXPECT_DOUBLE_EQ(meses->mes(1)->despesasCusteioInvestimento(), 400.00);
    EXPECT_DOUBLE_EQ(meses->mes(2)->receitaBrutaMensal(), 300.00);
    EXPECT_DOUBLE_EQ(meses->mes(3)->receitaBrutaMensal(), 0.00);
    EXPECT_DOUBLE_EQ(meses->mes(12)->receitaBrutaMensal(), 0.00);
    const ResultadoAR& resultado = fachada().atividadeRural().resultadoAR(*id, kBrasil);
    EXPECT_DOUBLE_EQ(resultado.valorAdiantamento(), 25.00);
    EXPECT_DOUBLE_EQ(resultado.receitaVendaEntregaFutura(), 20.00);
    EXPECT_TRUE(paises(*id).empty());  // Brazil never becomes a foreign entry
}

TEST_F(AtividadeRuralTest, ExteriorSomaPorPaisESubstituiOsPaises) {
    const auto id = novaDeclaracao(kCpf);
    ImportarAtividadeRural::importar(fachada(), *id, arquivoRural({linhaRural("249", "1", "1", "5.00")}, "a.ae3"));
    // The second file replaces the country list of the first, so 249 disappears. Country 023
    // collects receipts 150 and expenses 30, but when it is met again after 160 its receipts
    // restart at 7.00 while the 30.00 of expenses stays. Country 160 has only expenses of 10.00,
    // and the list keeps the order of first appearance.
    ImportarAtividadeRural::importar(fachada(), *id,
                                     arquivoRural({
                                         linhaRural("023", "1", "1", "100.00"),
                                         linhaRural("023", "1", "2", "50.00"),
                                         linhaRural("023", "2", "3", "30.00"),
                                         linhaRural("023", "3", "3", "77.00"),  // advances count only in Brazil
                                         linhaRural("160", "2", "1", "10.00"),
                                         linhaRural("023", "1", "4", "7.00"),  // met again: sums start over
                                     },
                                                  "b.ae3"));
    FabricaORVA::liberar();
    // Amounts read from the file as they are, never computed: compared exactly.
    const std::vector<std::tuple<int, double, double>> esperado = {{23, 7.00, 30.00}, {160, 0.00, 10.00}};
    EXPECT_EQ(paises(*id), esperado);
    // The item 3 line of country 023 is not credited to Brazil, so Brazil's advance stays 0.
    EXPECT_DOUBLE_EQ(fachada().atividadeRural().resultadoAR(*id, kBrasil).valorAdiantamento(), 0.00);
}

TEST_F(AtividadeRuralTest, ArquivoDanificadoNaoAlteraADeclaracao) {
    const auto id = novaDeclaracao(kCpf);
    ImportarAtividadeRural::importar(fachada(), *id,
                                     arquivoRural({linhaRural("105", "1", "1", "100.00"),
                                                   linhaRural("249", "1", "1", "8.00")},
                                                  "a.ae3"));
    const std::string antes = exportada(*id);
    // The third line has one extra character, 59 instead of 58. The first two lines are valid, yet
    // neither the 555.00 nor country 023 may reach the return: the export before and after must be
    // identical.
    const std::string danificado = arquivoRural(
        {linhaRural("105", "1", "1", "555.00"), linhaRural("023", "1", "1", "1.00"), linhaRural("105", "1", "2", "9.00") + "X"});
    try {
        ImportarAtividadeRural::importar(fachada(), *id, danificado);
        // Reached only if no exception was thrown.
        FAIL() << "uma linha longa deveria impedir a importação";
    } catch (const EInvalido& e) {
        EXPECT_STREQ(e.what(), "Tamanho da linha (59) diferente do tamanho do registro 02105 (58).");
    }
    EXPECT_EQ(exportada(*id), antes);
}

TEST_F(AtividadeRuralTest, OrvacliImportaEOResultadoChegaAoCalculo) {
    novaDeclaracao(kCpf);
    const std::string a = arquivoRural({linhaRural("105", "1", "1", "100000.00"), linhaRural("105", "2", "1", "60000.00")});
    // orvacli reports success on stdout with exit code 0.
    const SaidaCli importacao = orvacli("importar-ruralino 12345678909 '" + a + "'");
    ASSERT_EQ(importacao.codigo, 0) << importacao.erros;
    EXPECT_EQ(importacao.saida, "Os dados da Atividade Rural foram importados com sucesso\n");
    const SaidaCli calculo = orvacli("calcular 12345678909 --json");
    ASSERT_EQ(calculo.codigo, 0) << calculo.erros;
    // Resultado I 40000.00, arbitration 20000.00: the smaller one is taxed.
    EXPECT_DOUBLE_EQ(nlohmann::json::parse(calculo.saida)["VR_RESAR"].get<double>(), 20000.00);
    // Importing the same file again, without --sim, ends with code 4, the code the carnê-leão test
    // shows for a refused question.
    EXPECT_EQ(orvacli("importar-ruralino 12345678909 '" + a + "'").codigo, 4);
}

}  // namespace
}  // namespace orva::teste_imports
