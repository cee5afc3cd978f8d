// orvacli run as the user runs it, over a data folder of its own: the commands
// on returns, their output, and their exit codes (verificar's 0, 1 and 2; 3 for
// a failure).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "AmbienteFachada.hpp"
#include "ExecucaoOrvacli.hpp"
#include "ReciboTeste.hpp"
#include "core/Excecoes.hpp"
#include "core/Validador.hpp"
#include "model/Contribuinte.hpp"
#include "model/FachadaIdentificacao.hpp"

namespace orva::teste {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// A voter title that passes its check: the two check digits are found by trying them all.
std::string tituloValido() {
    // Tries the suffixes 00 to 99, padding one-digit numbers with a zero so the title always has
    // 13 characters: 7 gives "1234567891007".
    for (int digitos = 0; digitos < 100; ++digitos) {
        const std::string titulo = "12345678910" + std::string(digitos < 10 ? "0" : "") + std::to_string(digitos);
        try {
            Validador::validarTituloEleitor(titulo);
            return titulo;
        } catch (const EInvalido&) {
            // not these digits: try the next ones
        }
    }
    // Empty only if no suffix passes the check.
    return {};
}

class OrvacliTest : public ::testing::Test {
protected:
    // Runs orvacli in the case's folder, over its data folder.
    Execucao orvacli(const std::string& argumentos) {
        return executarOrvacli(ambiente.raiz(), ambiente.dados(), argumentos);
    }

    // The exit code check does not stop the test; nlohmann::json::parse throws if the output is
    // not JSON, failing the test there.
    nlohmann::json calcularJson(const std::string& cpf = kCpf) {
        const Execucao e = orvacli("calcular " + cpf + " --json");
        EXPECT_EQ(e.codigo, 0) << e.erros;
        return nlohmann::json::parse(e.saida);
    }

    // A return whose only income is 30000.00 from a company with 1000.00 withheld.
    void declaracaoComRendimento(bool completa) {
        // completa picks the model: true gives a Completa return, false a Simplificada one.
        const auto id = ambiente.novaDeclaracao(kCpf, completa);
        ambiente.incluirRendPJ(*id, 30000.0, 1000.0);
    }

    AmbienteFachada ambiente;
};

// nova takes the CPF with or without punctuation and always prints it formatted; listar prints
// CPF, name, model and state separated by tabs.
TEST_F(OrvacliTest, NovaListarEExcluir) {
    Execucao e = orvacli("nova 529.982.247-25 'FULANO DE TAL'");
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_EQ(e.saida, "529.982.247-25\n");
    EXPECT_EQ(orvacli("nova 11144477735 'CICLANO DA SILVA' --simplificada").codigo, 0);

    e = orvacli("listar");
    EXPECT_EQ(e.codigo, 0);
    EXPECT_EQ(e.saida,
              "529.982.247-25\tFULANO DE TAL\tCompleta\tEm preenchimento\n"
              "111.444.777-35\tCICLANO DA SILVA\tSimplificada\tEm preenchimento\n");

    EXPECT_EQ(orvacli("excluir 529.982.247-25").codigo, 0);
    EXPECT_EQ(orvacli("listar").saida, "111.444.777-35\tCICLANO DA SILVA\tSimplificada\tEm preenchimento\n");
    // excluir removes the return's own folder under the data folder.
    EXPECT_FALSE(std::filesystem::exists(ambiente.dados() + kCpf));

    e = orvacli("excluir 52998224725");
    EXPECT_EQ(e.codigo, 3);
    EXPECT_EQ(e.erros, "Não existe declaração para o CPF 529.982.247-25.\n");
}

// Three refusals: a CPF already in use, a wrong check digit (its message is only checked to be
// non-empty) and a one-word name; none writes to standard output or changes the list.
TEST_F(OrvacliTest, NovaRecusadaSaiComTresEAMensagemDoPrograma) {
    ASSERT_EQ(orvacli("nova 52998224725 'FULANO DE TAL'").codigo, 0);
    const struct {
        const char* argumentos;
        const char* mensagem;
    } casos[] = {
        {"nova 529.982.247-25 'OUTRO NOME'",
         "Já existe Declaração para este CPF.\nUtilize a opção Abrir no Menu Declaração ou corrija o CPF.\n"},
        {"nova 52998224726 'OUTRO NOME'", nullptr},
        {"nova 11144477735 'FULANO'", "Nome tem menos de 2 partes\n"},
    };
    for (const auto& c : casos) {
        const Execucao e = orvacli(c.argumentos);
        EXPECT_EQ(e.codigo, 3) << c.argumentos;
        EXPECT_FALSE(e.erros.empty()) << c.argumentos;
        if (c.mensagem) {
            EXPECT_EQ(e.erros, c.mensagem) << c.argumentos;
        }
        EXPECT_EQ(e.saida, "") << c.argumentos;
    }
    EXPECT_EQ(orvacli("listar").saida, "529.982.247-25\tFULANO DE TAL\tCompleta\tEm preenchimento\n");
}

TEST_F(OrvacliTest, CalcularJsonDaDeclaracaoCompleta) {
    declaracaoComRendimento(true);
    const Execucao e = orvacli("calcular 529.982.247-25 --json");
    ASSERT_EQ(e.codigo, 0) << e.erros;
    // Amounts are written with two decimals.
    EXPECT_THAT(e.saida, HasSubstr("\"VR_TOTTRIB\":30000.00"));
    const auto j = nlohmann::json::parse(e.saida);
    const struct {
        const char* campo;
        double valor;
    } esperados[] = {
        {"VR_TOTTRIB", 30000.00}, {"VR_DEDUC", 0.00},     {"VR_BASECALC", 30000.00}, {"impostoTabela", 3173.10},
        {"VR_IMPDEV", 3173.10},   {"VR_IMPFONTE", 1000.00}, {"VR_TOTIMPPAGO", 1000.00}, {"VR_IMPPAGAR", 2173.10},
        {"VR_IMPREST", 0.00},     {"VR_QUOTA", 2173.10},  {"VR_RENDJUR", 30000.00},  {"VR_DEPEN", 0.00},
    };
    // Each amount is compared within 0.001.
    for (const auto& c : esperados) EXPECT_NEAR(j.at(c.campo).get<double>(), c.valor, 0.001) << c.campo;
    EXPECT_EQ(j.at("NR_QUOTAS"), 1);
    EXPECT_EQ(j.at("modelo"), "completa");
    // These fields are zero here; only their presence is checked.
    for (const char* campo : {"VR_RENDFISIC", "VR_FAPI", "VR_IMPEXT", "VR_IMPRV", "VR_IMPPAGOVCESPECIE"})
        EXPECT_TRUE(j.contains(campo)) << campo;
    // The transport lines belong only to the simplified model, as the next test shows.
    EXPECT_FALSE(j.contains("transporte01"));
}

TEST_F(OrvacliTest, CalcularJsonDaDeclaracaoSimplificadaTrazOsTransportes) {
    declaracaoComRendimento(false);
    const auto j = calcularJson();
    EXPECT_EQ(j.at("modelo"), "simplificada");
    EXPECT_NEAR(j.at("VR_DEDUC").get<double>(), 6000.00, 0.001);  // the 20% discount
    // The discount leaves a base of 24000.00, on which the tax owed is 1695.60.
    EXPECT_NEAR(j.at("VR_IMPDEV").get<double>(), 1695.60, 0.001);
    EXPECT_FALSE(j.contains("VR_FAPI"));
    for (const char* linha : {"transporte01", "transporte02", "transporte03", "transporte04", "transporte05",
                              "transporte06", "transporte07", "transporte08"})
        EXPECT_NEAR(j.at(linha).get<double>(), 0.0, 0.001) << linha;
}

// The text output writes amounts with '.' for thousands and ',' for decimals.
TEST_F(OrvacliTest, CalcularMostraOResumoLinhaALinha) {
    declaracaoComRendimento(true);
    const Execucao e = orvacli("calcular 52998224725");
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(e.saida, HasSubstr("RENDIMENTOS TRIBUTÁVEIS\nRecebidos de Pessoas Jurídicas pelo Titular: 30.000,00\n"));
    EXPECT_THAT(e.saida, HasSubstr("Imposto Devido: 3.173,10\n"));
    EXPECT_THAT(e.saida, HasSubstr("SALDO DE IMPOSTO A PAGAR: 2.173,10\n"));
}

TEST_F(OrvacliTest, QuotasGuardaONumeroDentroDosLimites) {
    declaracaoComRendimento(true);  // 2173.10 to pay: up to 6 quotas
    // Cases in order: 9 is above the limit and kept as 6 with the limit notice, 2173.10 / 6 =
    // 362.1833 giving 362,18; 0 becomes 1; "--" ends the options so "-2" reaches the command as
    // the number and becomes 1.
    const struct {
        const char* digitado;
        int guardado;
        const char* valorQuota;
        bool mensagemLimite;
    } casos[] = {
        {"9", 6, "362,18", true},
        {"0", 1, "2.173,10", false},
        {"3", 3, "724,36", false},  // 724.3667 cut to two decimals
        {"-- -2", 1, "2.173,10", false},
    };
    for (const auto& c : casos) {
        const Execucao e = orvacli(std::string("quotas 52998224725 ") + c.digitado);
        ASSERT_EQ(e.codigo, 0) << c.digitado << ": " << e.erros;
        EXPECT_THAT(e.saida, HasSubstr("Número de Quotas (até 6): " + std::to_string(c.guardado) + "\n")) << c.digitado;
        EXPECT_THAT(e.saida, HasSubstr(std::string("Valor da Quota: ") + c.valorQuota + "\n")) << c.digitado;
        EXPECT_EQ(e.saida.find("poderá ser pago em até 6 (seis) quotas") != std::string::npos, c.mensagemLimite)
            << c.digitado;
        // The number is stored in the return: calcular in a separate run reads the same value.
        EXPECT_EQ(calcularJson().at("NR_QUOTAS"), c.guardado) << c.digitado;
    }
}

// A refund is written for delivery only with its account: gravar says which
// command gives it, and restituicao takes it with the refund dialog's rules.
TEST_F(OrvacliTest, RestituicaoDaAContaQueOGravarPede) {
    // 9000.00 withheld against 3173.10 owed leaves 5826.90 to refund, so the return needs a bank
    // account.
    const auto id = ambiente.novaDeclaracao(kCpf, true);
    ambiente.preencherSemErros(*id);
    ambiente.incluirRendPJ(*id, 30000.0, 9000.0);
    const std::string pasta = ambiente.raiz() + "/entregas";
    std::filesystem::create_directories(pasta);

    // Without an account gravar fails with 3 and names the command that supplies it.
    Execucao e = orvacli("gravar 52998224725 --pasta " + pasta);
    EXPECT_EQ(e.codigo, 3);
    EXPECT_THAT(e.erros, HasSubstr("O código do banco deve ter 3 dígitos. Informe a conta da restituição com: "
                                   "orvacli restituicao 52998224725 --banco"));

    struct Recusa {
        const char* opcoes;
        const char* mensagem;
    };
    // Each refusal exits with 3 and prints exactly its message line: bank 999 is rejected, agência
    // at most 5 characters, its DV 1, conta 13, its DV 2.
    const Recusa recusas[] = {
        {"--banco 999 --agencia 1234 --conta 12345", "Código de Banco Inválido"},
        {"--banco 001 --agencia 123456 --conta 12345", "A agência deve ter no máximo 5 caracteres."},
        {"--banco 001 --agencia 1234 --dv-agencia 12 --conta 12345", "O DV da agência deve ter no máximo 1 caractere."},
        {"--banco 001 --agencia 1234 --conta 12345678901234", "A conta para crédito deve ter no máximo 13 caracteres."},
        {"--banco 001 --agencia 1234 --conta 12345 --dv-conta 123", "O DV da conta deve ter no máximo 2 caracteres."},
    };
    for (const Recusa& r : recusas) {
        e = orvacli(std::string("restituicao 52998224725 ") + r.opcoes);
        EXPECT_EQ(e.codigo, 3) << r.opcoes;
        EXPECT_EQ(e.erros, std::string(r.mensagem) + "\n") << r.opcoes;
    }

    // Every field at its largest accepted length, and the CPF in its formatted form.
    e = orvacli("restituicao 529.982.247-25 --banco 001 --agencia 12345 --dv-agencia 6 --conta 1234567890123 "
                "--dv-conta 12");
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_EQ(e.saida, "Banco: 001\nAgência: 12345-6\nConta para crédito: 1234567890123-12\n");

    // Written whole into the taxpayer's record of the delivery file (columns 385 to 408).
    e = orvacli("gravar 52998224725 --pasta " + pasta);
    ASSERT_EQ(e.codigo, 0) << e.erros;
    std::ifstream arquivo(pasta + "/52998224725-ORVA-2004-2003-ORIGI.DEC", std::ios::binary);
    std::string linha;
    while (std::getline(arquivo, linha) && linha.rfind("16", 0) != 0) {
    }
    ASSERT_GE(linha.size(), 408u);
    // Offset 384 is column 385; the 24 characters are bank 3 + agência 5 + its DV 1 + conta 13 +
    // its DV 2, written in that order without separators.
    EXPECT_EQ(linha.substr(384, 24), "001123456123456789012312");

    // A return with tax to pay has no refund account to give.
    const auto aPagar = ambiente.novaDeclaracao("11144477735", true);
    ambiente.incluirRendPJ(*aPagar, 30000.0, 1000.0);
    // 1000.00 withheld against 3173.10 owed leaves tax to pay, so the account is refused.
    e = orvacli("restituicao 11144477735 --banco 001 --agencia 1234 --conta 12345");
    EXPECT_EQ(e.codigo, 3);
    EXPECT_THAT(e.erros, HasSubstr("não tem imposto a restituir"));
}

// gravar answers the writing's questions with its option: without --sim the
// offer of the simplified model is printed and refused; a return delivered
// from the folder (its file and receipt there) is refused even with --sim,
// its notice alone on standard error.
TEST_F(OrvacliTest, GravarRespondeAsPerguntasPelaOpcao) {
    const auto id = ambiente.novaDeclaracao(kCpf, true);
    ambiente.preencherSemErros(*id);
    // 173.10 to pay as it is, 1304.40 refunded as simplified.
    ambiente.incluirRendPJ(*id, 30000.0, 3000.0);
    const std::string pasta = ambiente.raiz() + "/entregas";
    std::filesystem::create_directories(pasta);
    const std::string arquivo = pasta + "/52998224725-ORVA-2004-2003-ORIGI.DEC";

    // Without --sim the offer and the comparison table are printed and refused, and the file is
    // still written: its path is the last line and the code is 0.
    Execucao e = orvacli("gravar 52998224725 --pasta " + pasta);
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(e.saida, ::testing::EndsWith("De acordo com os dados digitados, a tributação simplificada lhe é mais "
                                             "favorável.\n\nResultado da Declaração\n\tCompleta\tSimplificada\n"
                                             "Imposto a restituir \t0,00\t1.304,40\nImposto a pagar\t173,10\t0,00\n\n"
                                             "Deseja que o programa transfira os dados da declaração completa para "
                                             "a declaração simplificada?\n" +
                                             arquivo + "\n"));
    // The refusal leaves the return in the complete model.
    EXPECT_EQ(calcularJson().at("modelo"), "completa");

    // A receipt beside the delivery file marks the return as already delivered from that folder.
    std::ofstream(pasta + "/52998224725-ORVA-2004-2003-ORIGI.REC", std::ios::binary) << reciboDeEntrega(kCpf);
    e = orvacli("gravar 52998224725 --sim --pasta " + pasta);
    // This refusal has its own exit code, 4, not the 3 of a failure, and prints nothing to
    // standard output.
    EXPECT_EQ(e.codigo, 4);
    EXPECT_EQ(e.saida, "");
    EXPECT_EQ(e.erros,
              "Já existe declaração gravada e entregue para este CPF. Se desejar entregar uma retificadora, assinale "
              "essa opção na ficha \"Outras Informações Obrigatórias\".\n");
}

TEST_F(OrvacliTest, VerificarSaiComOResultadoDaVerificacao) {
    // A return with nothing filled in: unanswered questions are errors, so verificar exits with 2.
    const auto id = ambiente.novaDeclaracao();
    Execucao e = orvacli("verificar 52998224725");
    EXPECT_EQ(e.codigo, 2);
    EXPECT_THAT(e.saida, HasSubstr("        Outras Informações Obrigatórias\n"
                                   "ERRO  - Pergunta \"O atual endereço é diferente do constante na última "
                                   "declaração\" sem resposta.\n"));
    EXPECT_THAT(e.saida, HasSubstr("AVISO - Número do título eleitoral em branco. Informe-o, se houver.\n"));

    // --json prints an array with one object per problem.
    e = orvacli("verificar 529.982.247-25 --json");
    EXPECT_EQ(e.codigo, 2);
    const auto lista = nlohmann::json::parse(e.saida);
    ASSERT_TRUE(lista.is_array());
    const auto conjunta = std::find_if(lista.begin(), lista.end(), [](const nlohmann::json& p) {
        return p.at("mensagem") == "Pergunta \"Esta declaração é em conjunto\" sem resposta";
    });
    ASSERT_NE(conjunta, lista.end());
    // Five keys: mensagem, erro, item, campo and ficha.
    EXPECT_EQ(conjunta->size(), 5u);
    EXPECT_EQ(conjunta->at("erro"), true);
    EXPECT_EQ(conjunta->at("item"), 0);
    EXPECT_THAT(conjunta->at("campo").get<std::string>(), HasSubstr("Esta declaração é em conjunto"));
    EXPECT_EQ(conjunta->at("ficha"), "Outras Informações Obrigatórias");

    FabricaORVA::liberar();
    ambiente.preencherSemErros(*id);  // only the blank voter title is left: a warning
    e = orvacli("verificar 52998224725");
    EXPECT_EQ(e.codigo, 1) << e.saida;
    EXPECT_EQ(e.saida,
              "        Identificação do Contribuinte\n"
              "AVISO - Número do título eleitoral em branco. Informe-o, se houver.\n"
              "Total de Erros: 0\nTotal de Avisos: 1\n");

    // A valid title removes the last warning: the code becomes 0 and the JSON list is empty.
    FabricaORVA::liberar();
    ambiente.fachada().identificacao().contribuinte(*id).setTituloEleitoral(tituloValido());
    ambiente.fachada().identificacao().salvarContribuinte(*id);
    e = orvacli("verificar 52998224725 --json");
    EXPECT_EQ(e.codigo, 0) << e.saida;
    EXPECT_EQ(e.saida, "[]\n");

    // A CPF with no return is a failure, code 3, named in formatted form.
    e = orvacli("verificar 11144477735");
    EXPECT_EQ(e.codigo, 3);
    EXPECT_EQ(e.erros, "Não existe declaração para o CPF 111.444.777-35.\n");
}

// The export, exclusion and import must give back a return whose whole calcular JSON equals the
// one before.
TEST_F(OrvacliTest, ExportarEImportarXmlRefazemADeclaracao) {
    declaracaoComRendimento(true);
    const std::string arquivo = ambiente.raiz() + "/intercambio.xml";
    const auto antes = calcularJson();
    ASSERT_EQ(orvacli("exportar-xml 52998224725 '" + arquivo + "'").codigo, 0);
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    ASSERT_EQ(orvacli("excluir 52998224725").codigo, 0);
    ASSERT_EQ(orvacli("listar").saida, "");

    const Execucao e = orvacli("importar-xml '" + arquivo + "'");
    EXPECT_EQ(e.codigo, 0) << e.erros;
    // importar-xml prints the formatted CPF of the return it made.
    EXPECT_EQ(e.saida, "529.982.247-25\n");
    EXPECT_EQ(orvacli("listar").saida, "529.982.247-25\tFULANO DE TAL\tCompleta\tEm preenchimento\n");
    EXPECT_EQ(calcularJson(), antes);

    // Importing over an existing return replaces it.
    EXPECT_EQ(orvacli("importar-xml '" + arquivo + "'").codigo, 0);
    EXPECT_EQ(orvacli("listar").saida, "529.982.247-25\tFULANO DE TAL\tCompleta\tEm preenchimento\n");
}

// A truncated file and a missing one each fail with 3 and the repository's message; the empty list
// afterwards shows that no return was made.
TEST_F(OrvacliTest, ImportarXmlDanificadoOuAusenteFalhaSemTocarNasDeclaracoes) {
    const std::string danificado = ambiente.raiz() + "/danificado.xml";
    std::ofstream(danificado) << "<REPOSITORIOS><Declaracao><IdDecl";
    const struct {
        std::string arquivo;
        const char* inicioMensagem;
    } casos[] = {
        {danificado, "Repositório XML - Erro Fatal, arquivo está corrompido. Linha : "},
        {ambiente.raiz() + "/nao-existe.xml", "Repositório XML - Erro Fatal, arquivo não pode ser aberto!"},
    };
    for (const auto& c : casos) {
        const Execucao e = orvacli("importar-xml '" + c.arquivo + "'");
        EXPECT_EQ(e.codigo, 3) << c.arquivo;
        EXPECT_THAT(e.erros, StartsWith(c.inicioMensagem)) << c.arquivo;
        EXPECT_EQ(e.saida, "") << c.arquivo;
    }
    EXPECT_EQ(orvacli("listar").saida, "");
}

// Without --sim converter only prints its notice and the model stays complete; with --sim the
// return becomes simplified and keeps its 30000.00 of income.
TEST_F(OrvacliTest, ConverterSoComSim) {
    declaracaoComRendimento(true);
    Execucao e = orvacli("converter 52998224725");
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(e.saida, HasSubstr("Na conversão da declaração, serão aproveitados os dados comuns"));
    EXPECT_EQ(calcularJson().at("modelo"), "completa");

    e = orvacli("converter 52998224725 --sim");
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(e.saida,
                HasSubstr("Os dados da Declaração Completa foram transferidos para a Declaração Simplificada."));
    EXPECT_EQ(orvacli("listar").saida, "529.982.247-25\tFULANO DE TAL\tSimplificada\tEm preenchimento\n");
    const auto j = calcularJson();
    EXPECT_EQ(j.at("modelo"), "simplificada");
    EXPECT_NEAR(j.at("VR_TOTTRIB").get<double>(), 30000.00, 0.001);
}

}  // namespace
}  // namespace orva::teste
