// The quotas of a return agree wherever they appear: the return's own answer,
// orvacli calcular (text and JSON), orvacli quotas, the slip that orvacli darf
// prints and the quota fields of the delivery file that orvacli gravar writes.
// The number is the stored choice brought within what the balance allows; the
// value is the balance divided by that same number.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>

#include "AmbienteFachada.hpp"
#include "ExecucaoOrvacli.hpp"
#include "TextoPdf.hpp"
#include "core/Formatador.hpp"
#include "model/ColecaoRendPJ.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendPJ.hpp"

namespace orva::teste {
namespace {

using ::testing::HasSubstr;

// An income of 30,000.00 owes 3,173.10 in the complete model; the tax withheld
// sets the balance. One of 1,000,000.00 owes 269,923.10.
constexpr double kRendimento = 30000.00;
constexpr double kImposto = 3173.10;
constexpr double kRendimentoAlto = 1000000.00;

struct CasoQuotas {
    const char* caso;
    double rendimento;
    double retido;
    int escolha;          // the number of quotas stored in the return
    double retidoDepois;  // a withholding corrected after the choice: the balance falls (0: none)
    int numero;           // the number of quotas shown
    double valor;         // the value of one quota shown
    bool temDarf;         // a quota of R$ 10,00 or more has a slip
};

const CasoQuotas kCasos[] = {
    {"abaixo de R$ 10,00, com 6 escolhidas", kRendimento, kImposto - 9.99, 6, 0.0, 1, 9.99, false},
    {"exatamente R$ 10,00", kRendimento, kImposto - 10.00, 1, 0.0, 1, 10.00, true},
    {"R$ 100,00 com 6 escolhidas", kRendimento, kImposto - 100.00, 6, 0.0, 2, 50.00, true},
    {"R$ 299,99 com 6 escolhidas", kRendimento, kImposto - 299.99, 6, 0.0, 5, 59.99, true},
    {"R$ 2.173,10 em 3", kRendimento, 1000.00, 3, 0.0, 3, 724.36, true},
    {"saldo alto em 6", kRendimentoAlto, 0.00, 6, 0.0, 6, 44987.18, true},
    {"saldo alto em 4", kRendimentoAlto, 0.00, 4, 0.0, 4, 67480.77, true},
    {"saldo que caiu de R$ 2.173,10 para R$ 120,00 depois das 6 escolhidas", kRendimento, 1000.00, 6,
     kImposto - 120.00, 2, 60.00, true},
};

void PrintTo(const CasoQuotas& c, std::ostream* os) { *os << c.caso; }

// A field of a line of the delivery file, by its columns (from 1) in the layout.
std::string colunas(const std::string& linha, std::size_t primeira, std::size_t ultima) {
    return linha.size() < ultima ? std::string() : linha.substr(primeira - 1, ultima - primeira + 1);
}

// The first line of that record type (the type is the line's first two characters).
std::string registro(const std::string& arquivo, const std::string& tipo) {
    std::istringstream linhas(arquivo);
    for (std::string linha; std::getline(linhas, linha);)
        if (linha.rfind(tipo, 0) == 0) return linha;
    return {};
}

// An amount as a numeric field of 13 digits with 2 decimals holds it.
std::string campoValor(double valor) {
    const std::string centavos = std::to_string(std::llround(valor * 100));
    return std::string(13 - centavos.size(), '0') + centavos;
}

class QuotasOrvacliTest : public ::testing::TestWithParam<CasoQuotas> {
protected:
    Execucao orvacli(const std::string& argumentos) {
        return executarOrvacli(ambiente.raiz(), ambiente.dados(), argumentos);
    }

    // A return ready for delivery (only the warning of the blank voter title),
    // with the case's income, withholding and stored choice of quotas.
    std::unique_ptr<IdDeclaracao> declaracao(const CasoQuotas& c) {
        auto id = ambiente.novaDeclaracao();
        ambiente.incluirRendPJ(*id, c.rendimento, c.retido);
        ambiente.fachada().declaracoes().recuperarDeclaracao(*id).setNumeroQuotas(c.escolha);
        ambiente.preencherSemErros(*id);  // saves the return, with the choice
        if (c.retidoDepois > 0.0) {
            ambiente.fachada()
                .rendimentos()
                .listarRendPJ(*id, Beneficiario::Titular)
                ->primeiro()
                ->setImpostoRetidoFonte(c.retidoDepois);
            ambiente.fachada().rendimentos().salvarRendPJ(*id, Beneficiario::Titular);
        }
        return id;
    }

    AmbienteFachada ambiente;
};

TEST_P(QuotasOrvacliTest, NumeroEValorConcordamEmTodaParte) {
    const CasoQuotas& c = GetParam();
    const auto id = declaracao(c);
    const std::string valorTexto = Formatador::formatarValor(c.valor);

    // The one answer of the return.
    const Declaracao::Quotas quotas = ambiente.fachada().declaracoes().recuperarDeclaracao(*id).quotas();
    EXPECT_EQ(quotas.numero, c.numero);
    EXPECT_NEAR(quotas.valor, c.valor, 0.001);
    EXPECT_EQ(ambiente.fachada().declaracoes().recuperarDeclaracao(*id).numeroQuotas(),
              c.escolha);  // shown, not stored

    const Execucao json = orvacli(std::string("calcular ") + kCpf + " --json");
    ASSERT_EQ(json.codigo, 0) << json.erros;
    const auto j = nlohmann::json::parse(json.saida);
    EXPECT_EQ(j.at("NR_QUOTAS"), c.numero);
    EXPECT_NEAR(j.at("VR_QUOTA").get<double>(), c.valor, 0.001);

    const Execucao texto = orvacli(std::string("calcular ") + kCpf);
    EXPECT_THAT(texto.saida, HasSubstr("Número de Quotas (até 6): " + std::to_string(c.numero) + "\nValor da Quota: " +
                                       valorTexto + "\n"));

    const std::string pdf = ambiente.raiz() + "/darf.pdf";
    const Execucao darf = orvacli(std::string("darf ") + kCpf + " --pdf '" + pdf + "'");
    if (c.temDarf) {
        ASSERT_EQ(darf.codigo, 0) << darf.saida << darf.erros;
        const std::string pagina = teste_darf::textoDoPdf(pdf, ambiente.raiz() + "/darf.txt");
        EXPECT_THAT(pagina, HasSubstr(valorTexto));
        EXPECT_THAT(pagina, HasSubstr("Quota 1"));
    } else {
        EXPECT_EQ(darf.codigo, 1);
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }

    const Execucao gravar = orvacli(std::string("gravar ") + kCpf + " --pasta '" + ambiente.raiz() + "'");
    ASSERT_EQ(gravar.codigo, 0) << gravar.saida << gravar.erros;
    const std::string arquivo = lerArquivo(ambiente.raiz() + "/" + kCpf + "-ORVA-2004-2003-ORIGI.DEC");
    const std::string r16 = registro(arquivo, "16");
    const std::string r20 = registro(arquivo, "20");
    const std::string dr = registro(arquivo, "DR");
    EXPECT_EQ(colunas(r16, 367, 367), std::to_string(c.numero));
    EXPECT_EQ(colunas(r20, 352, 352), std::to_string(c.numero));
    EXPECT_EQ(colunas(r20, 353, 365), campoValor(c.valor));
    EXPECT_EQ(colunas(dr, 392, 392), std::to_string(c.numero));
    EXPECT_EQ(colunas(dr, 393, 405), campoValor(c.valor));

    // Typing the number shown again keeps both figures.
    const Execucao quotasCmd = orvacli(std::string("quotas ") + kCpf + " " + std::to_string(c.numero));
    ASSERT_EQ(quotasCmd.codigo, 0) << quotasCmd.erros;
    EXPECT_THAT(quotasCmd.saida, HasSubstr("Número de Quotas (até 6): " + std::to_string(c.numero) +
                                           "\nValor da Quota: " + valorTexto + "\n"));
}

INSTANTIATE_TEST_SUITE_P(Saldos, QuotasOrvacliTest, ::testing::ValuesIn(kCasos));

}  // namespace
}  // namespace orva::teste
