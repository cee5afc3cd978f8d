// The capital-gains program's file into the capital-gains demonstrative, which
// it replaces whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AmbienteImportacao.hpp"
#include "ArquivosTeste.hpp"
#include "core/Excecoes.hpp"
#include "demonstratives/ColecaoPorNumeroItem.hpp"
#include "imports/ImportadorGanhoCapital.hpp"
#include "imports/RepositorioImportacaoGanhoCapitalTXT.hpp"
#include "model/FachadaGanhosCapital.hpp"

namespace orva::teste_imports {
namespace {

// The CPF that the header and every record line carry; the refusal messages show it formatted as
// 123.456.789-09, and the "outro CPF" cases use a different one.
constexpr char kCpf[] = "12345678909";

// Shorthand so that each record below names only its type and its fields; the CPF is always kCpf.
std::string g(const std::string& tipo, Campos campos) { return linhaGanhoCapital(tipo, kCpf, campos); }

// A file with one item of each kind, their related records and the totals.
std::vector<std::string> linhasCompletas() {
    // Item 7 is both the property ("60") and the movable ("61"), and CD_NATUR in the "63" and "64"
    // lines picks which of them a line belongs to. The property's instalments are 20000 in month 3
    // and 40000 in month 5, which gives the 60000 checked below. The nature-9 line's 5.00 in month
    // 1 must reach neither asset.
    return {
        headerGanhoCapital(kCpf),
        g("16", {{"VR_EXCLUSIVO", 1500.00}, {"VR_PEQUENO", 200.00}, {"VR_UNICOIMOVEL", 300.00},
                 {"VR_REDUCAO", 400.00}, {"VR_IMPOSTOPAGO", 225.00}}),
        g("60", {{"NR_ITEM", 7LL}, {"NR_ADQUIR", std::string("11222333000181")},
                 {"NM_ADQUIR", std::string("COMPRADORA LTDA")}, {"TX_BEM", std::string("APARTAMENTO")},
                 {"TX_OPER", std::string("PERMUTA COM TORNA")}, {"NM_MUNICIP", std::string("BRASILIA")},
                 {"SG_UF", std::string("DF")}, {"VR_CUSTO", 50000.00}, {"VR_RESULTVISTA", 10000.00},
                 {"IN_PERCENTUNICO", std::string("S")}, {"VR_REDUNICO", 35.00}, {"VR_REDUCAO", 3500.00},
                 {"VR_RESULTREDUZIDO", 6500.00}, {"IN_PRAZO", std::string("S")},
                 {"VR_GANHODECAPITAL", 6500.00}, {"VR_IMPOSTODEVIDO", 975.00}, {"IN_FICHAREDUCAO", std::string("S")},
                 {"IN_FICHAPRAZO", std::string("S")}, {"IN_UNICOIMOVEL", std::string("N")}}),
        g("63", {{"CD_NATUR", 1LL}, {"NR_ITEM", 7LL}, {"DT_AQUIS", std::string("15031990")},
                 {"DT_ALIEN", std::string("20052003")}, {"VR_ALIEN", 60000.00}, {"VR_CUSTPERMUTA", 1234.00}}),
        g("64", {{"CD_NATUR", 1LL}, {"NR_ITEM", 7LL}, {"NR_MES", 3LL}, {"VR_RECEB", 20000.00}}),
        g("64", {{"CD_NATUR", 1LL}, {"NR_ITEM", 7LL}, {"NR_MES", 5LL}, {"VR_RECEB", 40000.00}}),
        g("61", {{"NR_ITEM", 7LL}, {"TX_BEM", std::string("AUTOMOVEL")}, {"VR_CUSTO", 30000.00}}),
        g("63", {{"CD_NATUR", 2LL}, {"NR_ITEM", 7LL}, {"VR_ALIEN", 35000.00}}),
        // The same item number as the property's, of the movable's nature.
        g("64", {{"CD_NATUR", 2LL}, {"NR_ITEM", 7LL}, {"NR_MES", 3LL}, {"VR_RECEB", 111.00}}),
        g("62", {{"NR_ITEM", 1LL}, {"NR_SOC", 11222333000181LL}, {"NM_SOC", std::string("EMPRESA SA")},
                 {"VR_ALIEN", 9000.00}, {"DT_ALIEN", std::string("01022003")}}),
        g("65", {{"NR_ITEM", 1LL}, {"CD_ESPECIE", 2LL}, {"QT_ALIEN", 1000LL}, {"VR_PONDER", 1.2345},
                 {"VR_CUSTO", 1234.50}}),
        g("64", {{"CD_NATUR", 9LL}, {"NR_ITEM", 7LL}, {"NR_MES", 1LL}, {"VR_RECEB", 5.00}}),  // no such nature
    };
}

// Writes the lines as a file under the given name and returns what the importer and orvacli are
// given to open; the default name keeps the ".ge3" extension.
class GanhoCapitalTest : public AmbienteImportacao {
protected:
    std::string arquivoGC(const std::vector<std::string>& linhas, const std::string& nome = "12345678.ge3") {
        return arquivo(nome, arquivoDeLinhas(linhas));
    }
};

// The expected values fit each character's code modulo 11, times a weight that counts 1 to 29,
// summed and written in five digits: "ABC" is 65, 66, 67, which give 10, 0, 1, so 10×1 + 0×2 + 1×3
// = 13, and the empty string sums to 0.
TEST(ChecagemGanhoCapital, SomaPonderadaDosCodigosModulo11) {
    EXPECT_EQ(RepositorioImportacaoGanhoCapitalTXT::checagem("ABC"), "00013");
    EXPECT_EQ(RepositorioImportacaoGanhoCapitalTXT::checagem(""), "00000");
    // The 30th character weighs 1 again: 29 "A" (10 × 435) and one more "A" (10 × 1).
    EXPECT_EQ(RepositorioImportacaoGanhoCapitalTXT::checagem(std::string(30, 'A')), "04360");
}

// The factory is released after the import and the facade is fetched again, so every check reads
// through a rebuilt facade and not through objects the import still holds.
TEST_F(GanhoCapitalTest, CadaItemComSeusRegistros) {
    const auto id = novaDeclaracao(kCpf);
    ImportadorGanhoCapital::importar(fachada(), *id, arquivoGC(linhasCompletas()));
    FabricaORVA::liberar();
    IFachadaORVA& f = fachada();

    // Amounts are compared exactly: they are read from the file, never computed.
    const TransportesGanhoCapital& totais = f.ganhosCapital().transportesGanhoCapital(*id);
    // Both totals come straight from the "16" line's VR_EXCLUSIVO and VR_IMPOSTOPAGO.
    EXPECT_EQ(totais.totalExclusivo(), 1500.00);
    EXPECT_EQ(totais.totalImpostoPago(), 225.00);

    const auto imoveis = f.ganhosCapital().bensImoveisGanhoCapital(*id);
    ASSERT_EQ(imoveis->contar(), 1);
    const BemImovelGanhoCapital& imovel = *imoveis->primeiro();
    EXPECT_EQ(imovel.numeroItem(), 7);
    EXPECT_EQ(imovel.descricaoBem(), "APARTAMENTO");
    EXPECT_EQ(imovel.cgcCpfAdquirente(), "11222333000181");
    EXPECT_EQ(imovel.enderecoMunicipio(), "BRASILIA");
    // The sale value and the exchange cost come from the nature-1 "63" line, not from the "60"
    // line.
    EXPECT_EQ(imovel.alienacao(), 60000.00);
    EXPECT_EQ(imovel.custoPermuta(), 1234.00);
    // DT_AQUIS is day, month, year: "15031990" is 15 March 1990.
    EXPECT_EQ(imovel.dataAquisicao(), Data(15, 3, 1990));
    EXPECT_EQ(imovel.resultado2(), 6500.00);
    EXPECT_TRUE(imovel.indAlienacaoPrazo());
    // IN_PERCENTUNICO "S" sets the single-reduction flag, and the one reduction row carries
    // VR_REDUNICO (35) and VR_REDUCAO (3500).
    EXPECT_TRUE(imovel.indReducaoUnica());
    ASSERT_EQ(imovel.reducoes().contar(), 1);
    EXPECT_EQ(imovel.reducoes().primeiro()->percentualReducao(), 35.00);
    EXPECT_EQ(imovel.reducoes().primeiro()->reducao(), 3500.00);
    EXPECT_EQ(imovel.calculosPrazo().mes(3).recebido(), 20000.00);
    EXPECT_EQ(imovel.calculosPrazo().mes(5).recebido(), 40000.00);
    // Month 1 stays at zero because the only "64" line for it has nature 9.
    EXPECT_EQ(imovel.calculosPrazo().mes(1).recebido(), 0.00);
    // 20000 + 40000 from the two nature-1 "64" lines.
    EXPECT_EQ(imovel.totalRecebidoPrazo(), 60000.00);

    const auto moveis = f.ganhosCapital().bensMoveisGanhoCapital(*id);
    ASSERT_EQ(moveis->contar(), 1);
    // A "64" of nature 2 belongs to the movable asset, never to the property of the same number.
    EXPECT_EQ(moveis->primeiro()->calculosPrazo().mes(3).recebido(), 111.00);
    // The movable's sale value comes from the nature-2 "63" line.
    EXPECT_EQ(moveis->primeiro()->alienacao(), 35000.00);

    const auto participacoes = f.ganhosCapital().participacoesGanhoCapital(*id);
    ASSERT_EQ(participacoes->contar(), 1);
    const BemParticipacaoSocietariaGanhoCapital& p = *participacoes->primeiro();
    EXPECT_EQ(p.nomeSociedade(), "EMPRESA SA");
    // NR_SOC is written as a number and read back as the same digits in a string.
    EXPECT_EQ(p.cnpjSociedade(), "11222333000181");
    ASSERT_EQ(p.custosAquisicao().contar(), 1);
    // CD_ESPECIE 2 comes back as this description, so the kind is turned into its text during the
    // import.
    EXPECT_EQ(p.custosAquisicao().primeiro()->descricaoEspecie(), "Ação ordinária nominativa");
    EXPECT_EQ(p.custosAquisicao().primeiro()->quantidadeAlienada(), 1000);
    EXPECT_EQ(p.custosAquisicao().primeiro()->valorPonderado(), 1.2345);
}

// The second file holds only a header and one movable. Afterwards the property, the participation
// and even the "16" totals are gone, so an import replaces the whole demonstrative rather than
// merging into it.
TEST_F(GanhoCapitalTest, UmaNovaImportacaoSubstituiTudo) {
    const auto id = novaDeclaracao(kCpf);
    ImportadorGanhoCapital::importar(fachada(), *id, arquivoGC(linhasCompletas(), "a.ge3"));
    ImportadorGanhoCapital::importar(
        fachada(), *id,
        arquivoGC({headerGanhoCapital(kCpf), g("61", {{"NR_ITEM", 2LL}, {"TX_BEM", std::string("BARCO")}})}, "b.ge3"));
    FabricaORVA::liberar();
    EXPECT_EQ(fachada().ganhosCapital().bensImoveisGanhoCapital(*id)->contar(), 0);
    EXPECT_EQ(fachada().ganhosCapital().participacoesGanhoCapital(*id)->contar(), 0);
    ASSERT_EQ(fachada().ganhosCapital().bensMoveisGanhoCapital(*id)->contar(), 1);
    EXPECT_EQ(fachada().ganhosCapital().bensMoveisGanhoCapital(*id)->primeiro()->descricaoBem(), "BARCO");
    EXPECT_EQ(fachada().ganhosCapital().transportesGanhoCapital(*id).totalExclusivo(), 0.00);
}

// One refused file: a label for the trace, its lines and the exact message it must raise.
struct CasoDanificado {
    const char* caso;
    std::vector<std::string> linhas;
    const char* mensagem;
};

// The messages carry "\r" between their sentences, while orvacli prints them with "\n" in that
// place. A file with no lines at all is refused with the same message as one from another program.
TEST_F(GanhoCapitalTest, ArquivoDanificadoDaSuaMensagemENaoAlteraADeclaracao) {
    std::vector<std::string> alterado = linhasCompletas();
    // Index 0 is the header and index 1 the "16" line, so index 2 is the "60" line, and the
    // message names that record.
    alterado[2][20] = 'X';  // one character of the "60" line
    const CasoDanificado casos[] = {
        {"caractere alterado", alterado,
         "As informações da declaração foram corrompidas após sua gravação, no registro 60."},
        {"outro programa", {headerGanhoCapital(kCpf, "HLTM2003")},
         "Arquivo não foi gerado pelo Programa Lucrino 2003.\rOperação cancelada."},
        {"outro CPF", {headerGanhoCapital("98765432100")},
         "Declaração não pertence ao CPF 123.456.789-09.\rOperação cancelada."},
        {"sem header", {}, "Arquivo não foi gerado pelo Programa Lucrino 2003.\rOperação cancelada."},
    };
    const auto id = novaDeclaracao(kCpf);
    ImportadorGanhoCapital::importar(fachada(), *id, arquivoGC(linhasCompletas(), "a.ge3"));
    // The baseline is a filled demonstrative, so each refusal must leave earlier data untouched,
    // not merely an empty one.
    const std::string antes = exportada(*id);
    for (const CasoDanificado& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            ImportadorGanhoCapital::importar(fachada(), *id, arquivoGC(c.linhas));
            ADD_FAILURE() << "o arquivo deveria ser recusado";
        } catch (const EInvalido& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
        // Checked after every case, including the one that did not throw, so a file accepted by
        // mistake also shows up as a changed return.
        EXPECT_EQ(exportada(*id), antes);
    }
}

// Exit code 0 means imported and 4 means the replace question went unanswered. With --sim the
// question is passed and the CPF check refuses the file with code 3.
TEST_F(GanhoCapitalTest, OrvacliPerguntaAntesDeSubstituirEOsTotaisChegamAoCalculo) {
    novaDeclaracao(kCpf);
    const std::string a = arquivoGC(linhasCompletas());
    const SaidaCli importacao = orvacli("importar-lucrino 12345678909 '" + a + "'");
    ASSERT_EQ(importacao.codigo, 0) << importacao.erros;
    EXPECT_EQ(importacao.saida, "Importação realizada com sucesso\n");
    const SaidaCli calculo = orvacli("calcular 12345678909 --json");
    ASSERT_EQ(calculo.codigo, 0) << calculo.erros;
    const auto json = nlohmann::json::parse(calculo.saida);
    // VR_IMPGC in the calculation equals the 225.00 of VR_IMPOSTOPAGO in the "16" line.
    EXPECT_DOUBLE_EQ(json["VR_IMPGC"].get<double>(), 225.00);

    // The same file again, now over a filled demonstrative and without --sim, stops at the
    // question.
    const SaidaCli recusada = orvacli("importar-lucrino 12345678909 '" + a + "'");
    EXPECT_EQ(recusada.codigo, 4);
    // The message service trims the question's leading blank.
    EXPECT_EQ(recusada.erros,
              "Já há Demonstrativo de Ganhos de Capital preenchido. A importação apagará os dados desse "
              "Demonstrativo. \nConfirma a importação?\n");
    std::vector<std::string> outro = linhasCompletas();
    outro[0] = headerGanhoCapital("98765432100");
    // Only the header's CPF differs, so the refusal comes from the owner check and not from the
    // records.
    const SaidaCli falha = orvacli("importar-lucrino 12345678909 --sim '" + arquivoGC(outro, "b.ge3") + "'");
    EXPECT_EQ(falha.codigo, 3);
    EXPECT_EQ(falha.erros, "Declaração não pertence ao CPF 123.456.789-09.\nOperação cancelada.\n");
}

}  // namespace
}  // namespace orva::teste_imports
