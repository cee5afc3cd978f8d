// The supplementary demonstratives through orvacli, as the user runs it: an
// exchange file imported with importar-xml, the figures read with calcular
// --json, the capital-gains and foreign-currency documents carried through
// exportar-xml and importar-xml into another data folder unchanged, and the
// rural and variable-income issues of verificar --json at their steps.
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
#include "IntercambioDemonstrativos.hpp"

namespace orva::teste {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

class DemonstrativosOrvacliTest : public ::testing::TestWithParam<bool> {
protected:
    bool completa() const { return GetParam(); }

    Execucao orvacli(const std::string& argumentos, const std::string& dados) {
        return executarOrvacli(ambiente.raiz(), dados, argumentos);
    }
    Execucao orvacli(const std::string& argumentos) { return orvacli(argumentos, ambiente.dados()); }

    // The file written into the case's folder and imported into the data folder.
    void importar(const std::string& conteudo, const std::string& dados) {
        const std::string arquivo = ambiente.raiz() + "/intercambio.xml";
        std::ofstream(arquivo, std::ios::binary) << conteudo;
        const Execucao e = orvacli("importar-xml '" + arquivo + "'", dados);
        ASSERT_EQ(e.codigo, 0) << e.erros;
        ASSERT_EQ(e.saida, std::string(kCpfFormatado) + "\n");
    }

    nlohmann::json calcularJson(const std::string& dados) {
        const Execucao e = orvacli(std::string("calcular ") + kCpf + " --json", dados);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        return nlohmann::json::parse(e.saida);
    }

    AmbienteFachada ambiente;
};

// The figures of the exchange file (IntercambioDemonstrativos.hpp): taxable
// 30000.00 from the company plus 20000.00 and 2888.40 of rural results;
// exempt the rural 20000.00, 5000.00 + 400.00 + 600.00 of capital gains and
// 700.00 of foreign currency; exclusive 3000.00 of capital gains, 800.00 and
// 900.00 of foreign currency, 8400.00 of variable income, and in the complete
// model the 13th salary of 2500.00.
TEST_P(DemonstrativosOrvacliTest, CalcularJsonTrazOsDemonstrativosImportados) {
    importar(arquivoIntercambio(kCpf, completa()), ambiente.dados());
    const auto j = calcularJson(ambiente.dados());
    ASSERT_EQ(j.at("modelo"), completa() ? "completa" : "simplificada");
    const struct {
        const char* campo;
        double valor;
    } esperados[] = {
        {"VR_RESAR", 22888.40},
        {"VR_TOTTRIB", 52888.40},
        {"VR_TOTISENTOS", 26700.00},
        {"VR_TOTEXCLUS", completa() ? 15600.00 : 13100.00},
        {"VR_TOTIMPPAGO", 1000.00},
        {"VR_IMPRV", 1500.00},
        {"VR_IMPGC", 450.00},
        {"VR_IMPPAGOVCBENS", 120.00},
        {"VR_IMPPAGOVCESPECIE", 135.00},
    };
    for (const auto& c : esperados) EXPECT_NEAR(j.at(c.campo).get<double>(), c.valor, 0.001) << c.campo;

    // The simplified model shows the transported lines; the complete one has
    // them inside its exempt and exclusive fichas.
    const struct {
        const char* linha;
        double valor;
    } transportes[] = {
        {"transporte01", 22888.40}, {"transporte02", 20000.00}, {"transporte03", 6000.00},
        {"transporte04", 700.00},   {"transporte05", 3000.00},  {"transporte06", 800.00},
        {"transporte07", 900.00},   {"transporte08", 8400.00},
    };
    for (const auto& t : transportes) {
        if (completa())
            EXPECT_FALSE(j.contains(t.linha)) << t.linha;
        else
            EXPECT_NEAR(j.at(t.linha).get<double>(), t.valor, 0.001) << t.linha;
    }
}

// calcular --explicar: the tree of one figure as data, whose value is the
// figure calcular gives, whose operands name their figures or fichas; as text,
// the figure's line and its rule; an unknown figure is told with the known ones.
TEST_P(DemonstrativosOrvacliTest, CalcularExplicarMostraAArvoreDaFigura) {
    importar(arquivoIntercambio(kCpf, completa()), ambiente.dados());
    const auto calculo = calcularJson(ambiente.dados());
    const Execucao e = orvacli(std::string("calcular ") + kCpf + " --explicar impostoDevido --json");
    ASSERT_EQ(e.codigo, 0) << e.erros;
    const auto arvore = nlohmann::json::parse(e.saida);
    ASSERT_TRUE(arvore.is_array());
    ASSERT_FALSE(arvore.empty());
    EXPECT_EQ(arvore[0].at("figura"), "impostoDevido");
    EXPECT_NEAR(arvore[0].at("valor").get<double>(), calculo.at("VR_IMPDEV").get<double>(), 0.001);
    // The rural result is in the tree, down to the typed receipts of Brazil.
    bool receitas = false, rural = false;
    for (const auto& explicacao : arvore) {
        if (explicacao.at("figura") == "resultadoTributavelAtividadeRural") {
            rural = true;
            EXPECT_NEAR(explicacao.at("valor").get<double>(), 22888.40, 0.001);
        }
        for (const auto& operando : explicacao.at("operandos"))
            if (operando.at("origem").value("campo", "") == "Receitas") receitas = true;
    }
    EXPECT_TRUE(rural);
    EXPECT_TRUE(receitas);

    const Execucao texto = orvacli(std::string("calcular ") + kCpf + " --explicar baseCalculo");
    ASSERT_EQ(texto.codigo, 0) << texto.erros;
    EXPECT_THAT(texto.saida, HasSubstr("Base de Cálculo [baseCalculo]: "));
    EXPECT_THAT(texto.saida,
                HasSubstr("Regra: Base de cálculo = Total dos rendimentos tributáveis − Total das deduções"));

    const Execucao desconhecida = orvacli(std::string("calcular ") + kCpf + " --explicar impostoInventado");
    EXPECT_NE(desconhecida.codigo, 0);
    EXPECT_THAT(desconhecida.erros, HasSubstr("Figura desconhecida: impostoInventado. As figuras são: "));
}

TEST_P(DemonstrativosOrvacliTest, GanhosDeCapitalEMoedaEstrangeiraAtravessamOIntercambioSemMudar) {
    importar(arquivoIntercambio(kCpf, completa()), ambiente.dados());
    const std::string primeira = ambiente.raiz() + "/primeira.xml";
    const std::string segunda = ambiente.raiz() + "/segunda.xml";
    ASSERT_EQ(orvacli(std::string("exportar-xml ") + kCpf + " '" + primeira + "'").codigo, 0);

    // Another installation: a data folder that never had the return.
    const std::string outros = ambiente.raiz() + "/outra-instalacao/";
    std::filesystem::create_directories(outros);
    const Execucao e = orvacli("importar-xml '" + primeira + "'", outros);
    ASSERT_EQ(e.codigo, 0) << e.erros;
    ASSERT_EQ(orvacli(std::string("exportar-xml ") + kCpf + " '" + segunda + "'", outros).codigo, 0);

    const std::string texto = lerArquivo(primeira);
    EXPECT_EQ(lerArquivo(segunda), texto);
    EXPECT_EQ(calcularJson(outros), calcularJson(ambiente.dados()));
    // Every kind of item and its inner lists made it into the first export.
    for (const char* marca : {"DescricaoBem=\"Casa\"", "<Reducao ", "DescricaoBem=\"Automóvel\"", "<CPGC ",
                              "NomeSociedade=\"EMPRESA LTDA\"", "<PAC ", "<CAPS ", "DescricaoBem=\"Apartamento em Lisboa\"",
                              "<PRAZOVC ", "<ICMVC ", "NomeMoeda=\"DOLAR\"", "<CustoAlienacao ", "ExclusivoEspecie=\"900"})
        EXPECT_THAT(texto, HasSubstr(marca)) << marca;
}

// One issue as a line: kind, item, ficha, field and message.
std::string linha(const nlohmann::json& p) {
    return std::string(p.at("erro").get<bool>() ? "ERRO" : "AVISO") + " | " + std::to_string(p.at("item").get<int>()) +
           " | " + p.at("ficha").get<std::string>() + " | " + p.at("campo").get<std::string>() + " | " +
           p.at("mensagem").get<std::string>();
}

bool ehRural(const std::string& linhaPendencia) {
    for (const char* ficha : {"Imóvel Explorado", "Receitas e Despesas -", "Apuração do Resultado",
                              "Movimentação do Rebanho", "Atividade Rural"})
        if (linhaPendencia.find(ficha) != std::string::npos) return true;
    return false;
}

// The rural fichas are verified first, Brazil before abroad within each step;
// the variable income comes after every ficha that the two models share and
// before those of each model.
TEST_P(DemonstrativosOrvacliTest, VerificarListaAsPendenciasRuraisPrimeiroEARendaVariavelNoSeuPasso) {
    importar(arquivoPendenciasRurais(kCpf, completa()), ambiente.dados());
    const Execucao e = orvacli(std::string("verificar ") + kCpf + " --json");
    ASSERT_EQ(e.codigo, 2) << e.erros;
    std::vector<std::string> linhas;
    for (const auto& p : nlohmann::json::parse(e.saida)) linhas.push_back(linha(p));

    const std::string rebanho =
        "O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais aquisições mais "
        "nascimentos";
    const std::vector<std::string> rurais = {
        "ERRO | 0 | Dados e Identificação do Imóvel Explorado - Brasil | Código da Atividade | Ficha Identificação em "
        "branco e outra ficha da Atividade Rural preenchida.",
        "ERRO | 1 | Dados e Identificação do Imóvel Explorado - Exterior | Código da Atividade | Informe "
        "primeiramente o código da atividade.",
        "ERRO | 2 | Receitas e Despesas - Brasil | Despesas | Valor negativo",
        "ERRO | 1 | Receitas e Despesas - Exterior | Pais | Código inválido de país",
        "ERRO | 0 | Apuração do Resultado - Brasil | Prejuízo de Exercício Anterior | Valor negativo",
        "ERRO | 0 | Apuração do Resultado - Exterior | Valor do Adiantamento até 2002 Referente a Produtos "
        "Entregues em 2003 | Valor negativo",
        "ERRO | 1 | Movimentação do Rebanho - Brasil | Estoque Inicial | " + rebanho,
        "ERRO | 2 | Movimentação do Rebanho - Exterior | Estoque Inicial | " + rebanho,
        "ERRO | 1 | Bens da Atividade Rural - Brasil | Tipo do Bem | Código de bem inválido",
        "ERRO | 1 | Bens da Atividade Rural - Exterior | Pais do Bem | Código de país inválido",
        "ERRO | 1 | Dívidas Vinculadas à Atividade Rural - Brasil | Descricao da Dívida | Preencha o campo de "
        "descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.",
        "ERRO | 1 | Dívidas Vinculadas à Atividade Rural - Exterior | Efetivamente Pagas em  2003 R$: | Valor "
        "negativo",
    };
    const std::string excede = "Valor informado excede o tamanho do campo";
    const std::vector<std::string> rendaVariavel = {
        "ERRO | 4 | Demonstrativo de Renda Variável | Imposto Pago | " + excede,
        "ERRO | 4 | Demonstrativo de Renda Variável | Operações Day-Trade - Mercado Futuro - Índices | " + excede,
    };

    ASSERT_GT(linhas.size(), rurais.size() + rendaVariavel.size());
    EXPECT_THAT(std::vector<std::string>(linhas.begin(), linhas.begin() + rurais.size()), ElementsAreArray(rurais));
    // With nothing else filled, no ficha of either model's own steps has an
    // issue: the variable income closes the list.
    EXPECT_THAT(std::vector<std::string>(linhas.end() - rendaVariavel.size(), linhas.end()),
                ElementsAreArray(rendaVariavel));
    const std::vector<std::string> meio(linhas.begin() + rurais.size(), linhas.end() - rendaVariavel.size());
    for (const std::string& l : meio) {
        EXPECT_FALSE(ehRural(l)) << l;
        EXPECT_EQ(l.find("Renda Variável"), std::string::npos) << l;
    }
    EXPECT_THAT(meio, ::testing::Contains(HasSubstr("Identificação do Contribuinte")));
}

// A hand-made exchange file whose values are written otherwise than the
// program writes them: each such value keeps its field's default, and
// importar-xml names it on standard error (element, attribute, text). The
// program's own export never gives one.
TEST_P(DemonstrativosOrvacliTest, ImportarXmlAvisaDeCadaValorQueNaoConverte) {
    const struct {
        const char* original;
        const char* alterado;
        const char* aviso;
    } casos[] = {
        {"RedimentoPJ=\"30000\"", "RedimentoPJ=\"12696.01\"", "<RendPJ> RedimentoPJ=\"12696.01\""},
        {"ImpostoPago=\"1500\"", "ImpostoPago=\"1500.00\"", "<RendaVariavel> ImpostoPago=\"1500.00\""},
        {"DataAlienacao=\"05/03/2003\"", "DataAlienacao=\"2003-03-05\"", "<Bem> DataAlienacao=\"2003-03-05\""},
        {"CotacaoVista=\"2,8884\"", "CotacaoVista=\"2.8884\"", "<ApuracaoEstrangeira> CotacaoVista=\"2.8884\""},
        {"NumeroQuotas=\"1\"", "NumeroQuotas=\"um\"", "<DadosDeclaracao> NumeroQuotas=\"um\""},
    };
    std::string arquivo = arquivoIntercambio(kCpf, completa());
    std::vector<std::string> avisos;
    for (const auto& c : casos) {
        const auto posicao = arquivo.find(c.original);
        ASSERT_NE(posicao, std::string::npos) << c.original;
        arquivo.replace(posicao, std::string(c.original).size(), c.alterado);
        avisos.push_back(std::string("AVISO - ") + c.aviso + ": valor não reconhecido; o campo ficou com o valor padrão.");
    }
    // The file as the program writes it, and the program's own export of it: not a word.
    const std::string original = ambiente.raiz() + "/original.xml";
    const std::string exportado = ambiente.raiz() + "/exportado.xml";
    std::ofstream(original, std::ios::binary) << arquivoIntercambio(kCpf, completa());
    for (const std::string& semAviso : {original, exportado}) {
        const Execucao e = orvacli("importar-xml '" + semAviso + "'");
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_EQ(e.erros, "") << semAviso;
        ASSERT_EQ(orvacli(std::string("exportar-xml ") + kCpf + " '" + exportado + "'").codigo, 0);
    }

    const std::string caminho = ambiente.raiz() + "/feito-a-mao.xml";
    std::ofstream(caminho, std::ios::binary) << arquivo;
    const Execucao e = orvacli("importar-xml '" + caminho + "'");
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_EQ(e.saida, std::string(kCpfFormatado) + "\n");
    std::vector<std::string> linhas;
    std::istringstream erros(e.erros);
    for (std::string linha; std::getline(erros, linha);) linhas.push_back(linha);
    EXPECT_THAT(linhas, ::testing::UnorderedElementsAreArray(avisos));
    EXPECT_NEAR(calcularJson(ambiente.dados()).at("VR_RENDJUR").get<double>(), 0.0, 0.001);
}

// The participation messages of the rural properties carry a percent sign:
// the list, its JSON and the gate of gravar show it once, as the user reads it.
TEST_P(DemonstrativosOrvacliTest, MensagensDeParticipacaoMostramUmSinalDePorcento) {
    importar(R"(<?xml version="1.0" encoding="UTF-8"?>
<REPOSITORIOS>
<Declaracao)" + std::string(kNamespaceDeclaracao) +
                 ">\n" + identidadeIntercambio(kCpf, completa()) + R"(<ATIVIDADERURAL_BRASIL>
<IdsAR><IdAR Pais="Brasil" Codigo="10" NomeImovel="SITIO" LocalizacaoImovel="GO" Area="10" Participacao="50" CondicaoExploracao="1"/></IdsAR>
</ATIVIDADERURAL_BRASIL>
<ATIVIDADERURAL_EXTERIOR>
<IdsAR><IdAR Pais="Exterior" Codigo="10" NomeImovel="FAZENDA" LocalizacaoImovel="TEXAS" Area="10" Participacao="100" CondicaoExploracao="2"/></IdsAR>
</ATIVIDADERURAL_EXTERIOR>
</Declaracao>
</REPOSITORIOS>
)",
             ambiente.dados());
    const std::string unico = "Para proprietário único ou posseiro, o percentual de participação é sempre 100%.";
    const std::string condominio = "Para condomínio ou parceria, o percentual de participação não pode ser de 100%.";

    const Execucao texto = orvacli(std::string("verificar ") + kCpf);
    EXPECT_EQ(texto.codigo, 2) << texto.erros;
    EXPECT_THAT(texto.saida, HasSubstr("ERRO  - " + unico + "\n"));
    EXPECT_THAT(texto.saida, HasSubstr("ERRO  - " + condominio + "\n"));

    const Execucao json = orvacli(std::string("verificar ") + kCpf + " --json");
    std::vector<std::string> mensagens;
    for (const auto& p : nlohmann::json::parse(json.saida)) mensagens.push_back(p.at("mensagem").get<std::string>());
    EXPECT_THAT(mensagens, ::testing::IsSupersetOf({unico, condominio}));

    const Execucao gravar = orvacli(std::string("gravar ") + kCpf + " --pasta '" + ambiente.raiz() + "'");
    EXPECT_EQ(gravar.codigo, 2);
    EXPECT_THAT(gravar.erros, HasSubstr(unico + "\n"));
    for (const std::string& saida : {texto.saida, json.saida, gravar.erros})
        EXPECT_EQ(saida.find("%%"), std::string::npos) << saida;
}

INSTANTIATE_TEST_SUITE_P(Modelos, DemonstrativosOrvacliTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Completa" : "Simplificada"); });

}  // namespace
}  // namespace orva::teste
