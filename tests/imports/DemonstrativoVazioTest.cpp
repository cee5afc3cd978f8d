// A companion file with nothing in it, imported through orvacli over a filled
// demonstrative. The import replaces the whole demonstrative: a foreign-currency
// file (whose header is optional) without records passes every check and
// empties it, after the question, as a file with data would; a capital-gains
// file needs its header, so an empty one is refused. Never the success message
// with nothing imported.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AmbienteImportacao.hpp"
#include "ArquivosTeste.hpp"
#include "model/FachadaDeclaracoes.hpp"

namespace orva::teste_imports {
namespace {

constexpr char kCpf[] = "12345678909";

struct CasoVazio {
    const char* caso;
    const char* comando;     // the orvacli command of the kind of file
    const char* extensao;
    const char* imposto;     // the field of calcular --json that the demonstrative's totals reach
    bool comHeader;          // the empty file still has its header line
    bool sim;                // the question of the filled demonstrative answered yes
    int codigo;
    const char* saida;
    const char* erros;
    bool esvaziado;          // the demonstrative is empty afterwards
};

const char kPerguntaVC[] =
    "Já há Demonstrativo de Ganhos de Capital Moeda Estrangeira preenchido. A importação apagará os dados desse "
    "Demonstrativo. \nConfirma a importação?\n";

const CasoVazio kCasos[] = {
    {"moeda estrangeira, arquivo vazio", "importar-cambial", "me3", "VR_IMPPAGOVCBENS", false, true, 0,
     "O arquivo não traz operações nem totais: o Demonstrativo de Ganhos de Capital Moeda Estrangeira ficou "
     "vazio\n",
     "", true},
    {"moeda estrangeira, só o header", "importar-cambial", "me3", "VR_IMPPAGOVCBENS", true, true, 0,
     "O arquivo não traz operações nem totais: o Demonstrativo de Ganhos de Capital Moeda Estrangeira ficou "
     "vazio\n",
     "", true},
    {"moeda estrangeira, arquivo vazio, resposta não", "importar-cambial", "me3", "VR_IMPPAGOVCBENS", false, false,
     4, "", kPerguntaVC, false},
    {"ganhos de capital, arquivo vazio", "importar-lucrino", "ge3", "VR_IMPGC", false, true, 3, "",
     "Arquivo não foi gerado pelo Programa Lucrino 2003.\nOperação cancelada.\n", false},
    {"ganhos de capital, só o header", "importar-lucrino", "ge3", "VR_IMPGC", true, true, 0,
     "O arquivo não traz operações nem totais: o Demonstrativo de Ganhos de Capital ficou vazio\n", "", true},
};

void PrintTo(const CasoVazio& c, std::ostream* os) { *os << c.caso; }

class DemonstrativoVazioTest : public AmbienteImportacao, public ::testing::WithParamInterface<CasoVazio> {
protected:
    bool ganhosCapital() const { return std::string(GetParam().extensao) == "ge3"; }

    std::string header() const { return ganhosCapital() ? headerGanhoCapital(kCpf) : headerVariacaoCambial(kCpf); }

    // The demonstrative filled with its totals alone: 300.00 of tax paid.
    std::vector<std::string> cheio() const {
        if (ganhosCapital()) return {header(), linhaGanhoCapital("16", kCpf, {{"VR_IMPOSTOPAGO", 300.00}})};
        return {linhaVariacaoCambial("78", kCpf, {{"VR_BENSIMPOSTO", 300.00}})};
    }

    double imposto() {
        const SaidaCli calculo = orvacli(std::string("calcular ") + kCpf + " --json");
        EXPECT_EQ(calculo.codigo, 0) << calculo.erros;
        return nlohmann::json::parse(calculo.saida).at(GetParam().imposto).get<double>();
    }
};

TEST_P(DemonstrativoVazioTest, ArquivoSemNadaNuncaDizQueImportou) {
    const CasoVazio& c = GetParam();
    novaDeclaracao(kCpf);
    const std::string extensao = std::string(".") + c.extensao;
    const SaidaCli preenchido =
        orvacli(std::string(c.comando) + " " + kCpf + " '" + arquivo("cheio" + extensao, arquivoDeLinhas(cheio())) + "'");
    ASSERT_EQ(preenchido.codigo, 0) << preenchido.erros;
    ASSERT_EQ(preenchido.saida, "Importação realizada com sucesso\n");
    ASSERT_DOUBLE_EQ(imposto(), 300.00);
    const auto id = fachada().declaracoes().localizarIdDeclaracao(kCpf);
    const std::string antes = exportada(*id);

    const std::string vazio =
        arquivo("vazio" + extensao, c.comHeader ? arquivoDeLinhas({header()}) : std::string());
    const SaidaCli s = orvacli(std::string(c.comando) + " " + kCpf + (c.sim ? " --sim '" : " '") + vazio + "'");

    EXPECT_EQ(s.codigo, c.codigo);
    EXPECT_EQ(s.saida, c.saida);
    EXPECT_EQ(s.erros, c.erros);
    if (c.esvaziado) {
        EXPECT_DOUBLE_EQ(imposto(), 0.00);
    } else {
        EXPECT_EQ(exportada(*id), antes);
    }
}

INSTANTIATE_TEST_SUITE_P(Arquivos, DemonstrativoVazioTest, ::testing::ValuesIn(kCasos));

}  // namespace
}  // namespace orva::teste_imports
