// The foreign-currency gains program's file into the foreign-currency
// demonstrative, which it replaces whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AmbienteImportacao.hpp"
#include "ArquivosTeste.hpp"
#include "core/Excecoes.hpp"
#include "demonstratives/ColecaoPorNumeroItem.hpp"
#include "demonstratives/Especie.hpp"
#include "demonstratives/TransportesVariacaoCambial.hpp"
#include "demonstratives/VariacaoCambialReais.hpp"
#include "imports/ImportadorVariacaoCambial.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaVariacaoCambial.hpp"

namespace orva::teste_imports {
namespace {

// The CPF of the return and of every line; the headers carry it too.
constexpr char kCpf[] = "12345678909";

// Shorthand so that each record below gives only its type and fields.
std::string v(const std::string& tipo, Campos campos) { return linhaVariacaoCambial(tipo, kCpf, campos); }

// An operation in reais with one instalment, a currency in cash and the totals.
std::vector<std::string> registros(const std::string& indicadorParcela = "N") {
    // "70", "71" and "72" share origin 1 and item 1, making one operation in reais with one
    // instalment. "77" and "76" describe a currency in cash, and "78" holds the totals. The
    // parameter goes into IN_PARCELA, which the damaged cases set to a blank.
    return {
        v("70", {{"CD_ORIGEM", 1LL}, {"NR_ITEM", 1LL}, {"NM_ADQUIR", std::string("BANCO X")},
                 {"NM_DESCRICAO", std::string("ACOES NO EXTERIOR")}, {"IN_PRESTACAO", std::string("S")}}),
        v("71", {{"CD_ORIGEM", 1LL}, {"NR_ITEM", 1LL}, {"IN_PARCELA", indicadorParcela},
                 {"VR_ALIEN_BR", 8000.00}, {"VR_GANHO1_BR", 2000.00}, {"IN_AJUSTEHABILITADA", std::string("N")}}),
        v("72", {{"CD_ORIGEM", 1LL}, {"NR_ITEM", 1LL}, {"NR_ORDEM", 1LL}, {"VR_RECPARC_BR", 4000.00}}),
        v("77", {{"NR_ITEM", 1LL}, {"NM_MOEDA", std::string("EURO")}, {"VR_GANHOCAPITAL", 100.00}}),
        v("76", {{"PAIS", std::string("ALEMANH")}, {"NM_MOEDA", std::string("EURO")}, {"NR_ITEM", 1LL},
                 {"VR_ALIEN", 900.00}}),
        v("78", {{"VR_BENSISENTO", 10.00}, {"VR_BENSIMPOSTO", 300.00}, {"VR_BENSEXCLUSIVO", 2000.00},
                 {"VR_ESPECIEIMPOSTO", 15.00}, {"VR_ESPECIEEXCLUSIVO", 100.00}}),
    };
}

// Takes the lines by value and puts the header first, so the caller's list is left unchanged.
std::vector<std::string> comHeader(std::vector<std::string> linhas, const std::string& header) {
    linhas.insert(linhas.begin(), header);
    return linhas;
}

// The default name keeps the ".me3" extension.
class VariacaoCambialTest : public AmbienteImportacao {
protected:
    std::string arquivoVC(const std::vector<std::string>& linhas, const std::string& nome = "12345678.me3") {
        return arquivo(nome, arquivoDeLinhas(linhas));
    }
};

// The trace shows 7 lines for the file with a header and 6 without one, and both must give the
// same demonstrative.
TEST_F(VariacaoCambialTest, OperacoesComSeusRegistrosComOuSemHeader) {
    const std::vector<std::vector<std::string>> arquivos = {comHeader(registros(), headerVariacaoCambial(kCpf)),
                                                            registros()};
    for (const auto& linhas : arquivos) {
        SCOPED_TRACE(linhas.size());
        // The return is deleted and created again, so the second file does not meet data left by
        // the first one.
        FabricaORVA::liberar();
        if (const auto antigo = fachada().declaracoes().localizarIdDeclaracao(kCpf))
            fachada().declaracoes().excluirDeclaracao(*antigo);
        const auto id = novaDeclaracao(kCpf);
        ImportadorVariacaoCambial::importar(fachada(), *id, arquivoVC(linhas));
        // Released again so the checks read through a rebuilt facade.
        FabricaORVA::liberar();
        IFachadaORVA& f = fachada();
        const auto reais = f.variacaoCambial().variacaoCambialReais(*id);
        ASSERT_EQ(reais->contar(), 1);
        const VariacaoCambialReais& op = *reais->primeiro();
        EXPECT_EQ(op.identificacao().descricaoBem(), "ACOES NO EXTERIOR");
        // Amounts read from the file, never computed: compared exactly.
        EXPECT_EQ(op.alienacao(), 8000.00);
        // One period, from the single "72" line.
        EXPECT_EQ(op.prazos().contar(), 1);
        const auto especies = f.variacaoCambial().variacaoCambialEspecies(*id);
        ASSERT_EQ(especies->contar(), 1);
        EXPECT_EQ(especies->primeiro()->nomeMoeda(), "EURO");
        // 300 is VR_BENSIMPOSTO of the "78" line.
        EXPECT_EQ(f.variacaoCambial().transportesVariacaoCambial(*id).impostoBens(), 300.00);
    }
}

struct CasoDanificado {
    const char* caso;
    std::vector<std::string> linhas;
    const char* mensagem;
};

TEST_F(VariacaoCambialTest, ArquivoDanificadoDaSuaMensagemENaoAlteraADeclaracao) {
    std::vector<std::string> alterado = registros();
    // Without a header, index 1 is the "71" line. The character is turned into a 9, or into an 8
    // if it already was a 9, so the line always changes.
    alterado[1][30] = alterado[1][30] == '9' ? '8' : '9';
    const CasoDanificado casos[] = {
        {"algarismo alterado", alterado,
         "As informações da declaração foram corrompidas após sua gravação, no registro 71."},
        {"outro programa", comHeader(registros(), headerVariacaoCambial(kCpf, "HLTQ2003")),
         "Arquivo não foi gerado pelo Programa Lucrino Cambial 2003.\rOperação cancelada."},
        {"outro CPF", comHeader(registros(), headerVariacaoCambial("98765432100")),
         "Declaração não pertence ao CPF 123.456.789-09.\rOperação cancelada."},
        // Every line passes its control, but an indicator left blank cannot say
        // yes or no: the demonstrative was already started afresh when it is met.
        {"indicador em branco", registros(" "),
         "Erro acessando campo tipo I como booleano - conteúdo =  "},
    };
    // The baseline comes from a good file, so every refusal is measured against filled data.
    const auto id = novaDeclaracao(kCpf);
    ImportadorVariacaoCambial::importar(fachada(), *id, arquivoVC(registros(), "a.me3"));
    const std::string antes = exportada(*id);
    for (const CasoDanificado& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            ImportadorVariacaoCambial::importar(fachada(), *id, arquivoVC(c.linhas));
            ADD_FAILURE() << "o arquivo deveria ser recusado";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
        // This holds even for the blank indicator, which is met after the demonstrative was
        // started afresh, so that refusal must still leave the earlier data in place.
        EXPECT_EQ(exportada(*id), antes);
    }
}

TEST_F(VariacaoCambialTest, OrvacliImportaEOsTotaisChegamAoCalculo) {
    novaDeclaracao(kCpf);
    const SaidaCli importacao = orvacli("importar-cambial 12345678909 '" + arquivoVC(registros()) + "'");
    ASSERT_EQ(importacao.codigo, 0) << importacao.erros;
    EXPECT_EQ(importacao.saida, "Importação realizada com sucesso\n");
    const SaidaCli calculo = orvacli("calcular 12345678909 --json");
    ASSERT_EQ(calculo.codigo, 0) << calculo.erros;
    // VR_IMPPAGOVCBENS in the calculation equals the 300.00 of VR_BENSIMPOSTO.
    EXPECT_DOUBLE_EQ(nlohmann::json::parse(calculo.saida)["VR_IMPPAGOVCBENS"].get<double>(), 300.00);
    // A second import without --sim meets the filled demonstrative and exits with 4.
    EXPECT_EQ(orvacli("importar-cambial 12345678909 '" + arquivoVC(registros()) + "'").codigo, 4);
}

}  // namespace
}  // namespace orva::teste_imports
