// Returns of both models whose supplementary demonstratives come from an
// exchange file: the rural results, the variable income and the totals carried
// by the capital-gains and foreign-currency demonstratives reach the return's
// figures through the model the program builds, and the demonstratives cross
// the exchange file again unchanged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "AmbienteFachada.hpp"
#include "demonstratives/BemImovelGanhoCapital.hpp"
#include "demonstratives/ColecaoPorNumeroItem.hpp"
#include "demonstratives/ColecaoRendaVariavel.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "demonstratives/TransportesGanhoCapital.hpp"
#include "demonstratives/TransportesVariacaoCambial.hpp"
#include "demonstratives/VariacaoCambialMista.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendTribExclusiva.hpp"

namespace orva::teste {
namespace {

constexpr const char* kOutroCpf = "11144477735";

// An exchange file as another installation of the program would write it. In
// Brazil, receipts of 100000.00 against expenses of 60000.00 give a result of
// 40000.00, taxed by the arbitration (20% of the receipts, 20000.00) and whose
// other 20000.00 are not taxable; abroad a result of US$ 1000.00 gives 2888.40,
// all taxable. The variable income has January's common gains of 10000.00, its
// tax paid of 1500.00 and withholding of 100.00: 8400.00 of net gains. The
// income from a company is 30000.00 with 1000.00 withheld and a 13th salary of
// 2500.00.
std::string arquivoIntercambio(const std::string& cpf, bool completa) {
    const std::string ns = " xmlns=\"http://www.nrx.gov.br/declaracao\"";
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<REPOSITORIOS>
<Declaracao)" + ns + R"(>
<DadosDeclaracao DeclaracaoConjunta="N" MudancaEndereco="N" NumeroQuotas="1" NumeroReciboDeclaracaoAnterior=""><InformacoesBancarias/></DadosDeclaracao>
<IdDeclaracao IDDeclaracao=")" + cpf + R"(" CPF=")" + cpf + R"(" Nome="FULANO DE TAL" Gerada="false" Retificadora="N" Completa=")" +
           (completa ? "true" : "false") + R"(" Recibo=""/>
<RendsPJ><Titular><RendPJ CGCCPF="11222333000181" NomeFontePagadora="EMPRESA LTDA" RedimentoPJ="30000" ImpostoRetidoFonte="1000" DecimoTerceiro="2500" PrevidenciaOficial="0" EhDependente="false" CpfBeneficiario=""/></Titular><Dependente/></RendsPJ>
<RendaVariaveis><RendaVariavel Mes="1" IRFonteDayTradeMes="100" IRFonteDayTradeAnteriorJaneiro="0" ImpostoPago="1500" ResultNegAteMesAnteriorOpComuns="0" ResultNegAteMesAnteriorOpDayTrade="0"><GCComuns MercVistaAcoes="10000"/><GCDayTrade/></RendaVariavel></RendaVariaveis>
<ATIVIDADERURAL_BRASIL><RDsAR><RDAR Mes="1" ReceitaBrutaMensal="100000" DespesaCusteioInvestimento="60000"/></RDsAR><ResultadoAR Pais="Brasil"/></ATIVIDADERURAL_BRASIL>
<ATIVIDADERURAL_EXTERIOR><RDsAR><RDAR CodigoPais="249" ReceitaBrutaTotal="5000" DespesaCusteioInvestimento="4000" ResultadoDolar="1000"/></RDsAR></ATIVIDADERURAL_EXTERIOR>
</Declaracao>
<GanhosCapital)" + ns + R"(>
<BensImoveis><Bem EnderecoUF="DF" IndUnicoImovel="true" DescricaoBem="Casa" NumeroItem="1" Isento="5000"/></BensImoveis>
<TransportesGCap TotalExclusivo="3000" TotalPequenoValor="400" TotalUnicoImovel="5000" TotalReducao="600" TotalImpostoPago="450"/>
</GanhosCapital>
<VariacaoCambial)" + ns + R"(>
<MISTAS><Variacao NumeroItem="1"><ApuracaoReal Aquisicao="1000" GanhoCapital1="300"/><ApuracaoEstrangeira Aquisicao="500" CotacaoVista="2,8884"/></Variacao></MISTAS>
<TransportesVC IsentoBens="700" ImpostoBens="120" ExclusivoBens="800" ImpostoEspecie="135" ExclusivoEspecie="900"/>
</VariacaoCambial>
</REPOSITORIOS>
)";
}

std::string lerArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Caso {
    const char* nome;
    const char* cpf;
    bool completa;
    double tributaveis;
    double isentos;
    double exclusivos;
};

class DemonstrativosFachadaTest : public ::testing::TestWithParam<Caso> {
protected:
    std::unique_ptr<IdDeclaracao> importar(const Caso& c) {
        const std::string arquivo = ambiente.raiz() + "/intercambio.xml";
        std::ofstream(arquivo, std::ios::binary) << arquivoIntercambio(c.cpf, c.completa);
        return ambiente.fachada().importarDeclaracaoXML(arquivo);
    }

    AmbienteFachada ambiente;
};

// Taxable: 30000.00 from the company and 20000.00 + 2888.40 of rural results.
// Exempt: the rural 20000.00, the sole property 5000.00, small values 400.00,
// the reduction 600.00 and the foreign-currency 700.00. Exclusive: the
// capital gains 3000.00, the foreign-currency 800.00 and 900.00, the variable
// income 8400.00, and in the complete model the 13th salary of 2500.00.
const Caso kCasos[] = {
    {"Completa", kCpf, true, 52888.40, 26700.00, 15600.00},
    {"Simplificada", kOutroCpf, false, 52888.40, 26700.00, 13100.00},
};

TEST_P(DemonstrativosFachadaTest, ImportedDemonstrativesReachTheReturnsFigures) {
    const Caso& c = GetParam();
    IFachadaORVA& f = ambiente.fachada();
    const auto id = importar(c);
    const Declaracao& d = f.recuperarDeclaracao(*id);
    EXPECT_DOUBLE_EQ(d.resultadoTributavelAtividadeRural(), 22888.40);
    EXPECT_DOUBLE_EQ(d.totalRendimentosTributaveis(), c.tributaveis);
    EXPECT_DOUBLE_EQ(d.totalIsentos(), c.isentos);
    EXPECT_DOUBLE_EQ(d.totalTributacaoExclusiva(), c.exclusivos);
    EXPECT_DOUBLE_EQ(d.totalImpostoPago(), 1000.00);
    EXPECT_DOUBLE_EQ(d.impostoPagoGanhosCapital(), 450.00);
    EXPECT_DOUBLE_EQ(d.impostoPagoRendaVariavel(), 1500.00);
    EXPECT_DOUBLE_EQ(d.impostoPagoMoedaEstrangeiraBens(), 120.00);
    EXPECT_DOUBLE_EQ(d.impostoPagoMoedaEstrangeiraEspecie(), 135.00);

    // The facade shows the demonstratives themselves.
    EXPECT_TRUE(f.atividadeRuralPreenchida(*id));
    EXPECT_DOUBLE_EQ(f.resultadoNaoTributavelAR(*id, LocalAtividadeRural::Brasil), 20000.00);
    EXPECT_DOUBLE_EQ(f.ganhosLiquidosRendaVariavel(*id), 8400.00);
    ASSERT_EQ(f.mesesRendaVariavel(*id)->contar(), 12);
    EXPECT_TRUE(f.ganhosCapitalPreenchido(*id));
    EXPECT_EQ(f.bensImoveisGanhoCapital(*id)->porNumeroItem(1)->descricaoBem(), "Casa");
    const VariacaoCambialMista* mista = f.variacaoCambialMistas(*id)->primeiro();
    ASSERT_NE(mista, nullptr);
    EXPECT_DOUBLE_EQ(mista->parteReais().aquisicao(), 1000.00);
    EXPECT_DOUBLE_EQ(mista->parteEstrangeira().aquisicao(), 500.00);
}

TEST_P(DemonstrativosFachadaTest, TheRecordsHandedOutCarryTheDemonstrativesAmounts) {
    const Caso& c = GetParam();
    if (!c.completa) GTEST_SKIP() << "a simplified return has no exempt or exclusive ficha of its own";
    IFachadaORVA& f = ambiente.fachada();
    const auto id = importar(c);
    const RendIsentosNaoTributaveis& isentos = f.rendIsentos(*id);
    EXPECT_DOUBLE_EQ(isentos.parcelaIsentaAtividadeRural(), 20000.00);
    EXPECT_DOUBLE_EQ(isentos.totalUnicoImovel(), 5000.00);
    EXPECT_DOUBLE_EQ(isentos.isentoBens(), 700.00);
    const RendTribExclusiva& exclusivos = f.rendTribExclusiva(*id);
    EXPECT_DOUBLE_EQ(exclusivos.totalExclusivoRendaVariavel(), 8400.00);
    EXPECT_DOUBLE_EQ(exclusivos.exclusivoEspecie(), 900.00);
}

TEST_P(DemonstrativosFachadaTest, TheDemonstrativesCrossTheExchangeFileAgainUnchanged) {
    const Caso& c = GetParam();
    IFachadaORVA& f = ambiente.fachada();
    const auto id = importar(c);
    // Reading a ficha may give the document a container it lacked: the same
    // figures are read before each export.
    EXPECT_DOUBLE_EQ(f.recuperarDeclaracao(*id).totalTributacaoExclusiva(), c.exclusivos);
    const std::string primeira = ambiente.raiz() + "/primeira.xml";
    const std::string segunda = ambiente.raiz() + "/segunda.xml";
    f.exportarDeclaracaoXML(*id, primeira);
    f.excluirDeclaracao(*id);
    FabricaORVA::liberar();  // a new run, over a data folder with no return

    IFachadaORVA& nova = ambiente.fachada();
    const auto importada = nova.importarDeclaracaoXML(primeira);
    EXPECT_DOUBLE_EQ(nova.recuperarDeclaracao(*importada).totalTributacaoExclusiva(), c.exclusivos);
    nova.exportarDeclaracaoXML(*importada, segunda);
    EXPECT_EQ(lerArquivo(segunda), lerArquivo(primeira));
}

INSTANTIATE_TEST_SUITE_P(Modelos, DemonstrativosFachadaTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace orva::teste
