// The summaries of both models and the page "Transportes", filled by the
// summaries' controller from returns worked out on paper: each row names a
// line of the summary and the figure expected on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmbienteCalculo.hpp"
#include "calc/CalculosTransporte.hpp"
#include "model/Bem.hpp"
#include "model/Divida.hpp"

namespace orva {
namespace {

using teste_calculo::Cenario;
using teste_calculo::kDependentes;
using teste_calculo::kTitular;

// One checked line of a summary: its label, a pointer to the summary member holding it, and the
// expected figure.
template <class Resumo>
struct Linha {
    const char* nome;
    // Pointer to a double member, so one table can be checked against any summary object of that
    // type.
    double Resumo::*valor;
    double esperado;
};

template <class Resumo>
void conferir(const Resumo& resumo, const std::vector<Linha<Resumo>>& linhas) {
    // The label is streamed into each failure, so a wrong figure names its line; order in the
    // table does not matter.
    for (const auto& l : linhas) EXPECT_NEAR(resumo.*(l.valor), l.esperado, 0.001) << l.nome;
}

// Every line shows zero.
template <class Resumo>
void conferirZeros(const Resumo& resumo, std::vector<Linha<Resumo>> linhas) {
    // The lines are taken by value, so zeroing them here leaves the shared tables untouched.
    for (auto& l : linhas) l.esperado = 0.0;
    conferir(resumo, linhas);
}

using C = CalculosResumoCompleta;
using S = CalculosResumoSimples;
using T = CalculosTransporte;

// A complete return: income of 38500.00, legal deductions of 7470.00, a tax of
// 3456.35 on a base of 31030.00, incentives limited to 6% (207.38), 600.00 of
// tax paid abroad limited to 517.00, and 411.97 left to pay. The rural activity
// shows a loss, which the summary shows as zero.
void preencherCompleta(Cenario& c) {
    auto& amb = c.amb;
    const IdDeclaracao& id = c.id;
    // The 2000.00 withheld on this income is the holder's withheld tax; the 13th salary goes to
    // exclusive taxation (2500.00 + 800.00 = 3300.00).
    RendPJ& titular = amb.rendimentoPJ(id, kTitular, 30000.00, 2000.00);
    titular.setDecimoTerceiro(2500.00);
    titular.setPrevidenciaOficial(1500.00);
    amb.rendimentoPJ(id, kDependentes, 5000.00, 100.00);
    // Carnê-leão adds up across holder and dependents: 150.00 + 20.00 = 170.00.
    amb.mes(id, kTitular, 1).setRendPF(1000.00);
    amb.mes(id, kTitular, 1).setCarneLeao(150.00);
    amb.mes(id, kTitular, 1).setLivroCaixa(100.00);
    // Income abroad counts in the taxable total: 30000.00 + 5000.00 + 1000.00 + 2000.00 + 500.00 =
    // 38500.00.
    amb.mes(id, kTitular, 2).setRendExterior(2000.00);
    amb.mes(id, kDependentes, 3).setRendPF(500.00);
    amb.mes(id, kDependentes, 3).setCarneLeao(20.00);
    // One dependent gives the expected dependents deduction of 1272.00.
    amb.dependente(id);
    // 2500.00 paid under "01" is expected as 1998.00 for education, so the summary shows a capped
    // figure.
    amb.pagamento(id, "01", 2500.00);
    amb.pagamento(id, "04", 1000.00);
    amb.pagamento(id, "06", 600.00);
    amb.pagamento(id, "07", 1000.00);
    // 300.00 under "09" is expected as 207.38, which is 6% of the 3456.35 tax. That gives a due
    // tax of 3456.35 − 207.38 = 3248.97.
    amb.pagamento(id, "09", 300.00);
    // The supplementary tax counts as paid: 2000.00 + 100.00 + 170.00 + 517.00 + 50.00 = 2837.00,
    // and 3248.97 − 2837.00 = 411.97 left to pay.
    c.completa().setImpostoComplementar(50.00);
    // 600.00 is typed but the summary expects the legal limit of 517.00.
    c.completa().setImpostoPagoExterior(600.00);
    amb.isentos.recuperar(id).setIsentoLucros(1234.56);
    amb.exclusivos.recuperar(id).setRendAplicacoesFinanceiras(800.00);
    // A rural loss is expected to show as zero on the summary line.
    amb.rural.tributavel = {-3000.00, 0.00};
    // These four tax figures are only copied to their own lines; the balance of 411.97 does not
    // include them.
    amb.moedaEstrangeira.impostoBensValor = 11.11;
    amb.moedaEstrangeira.impostoEspecieValor = 22.22;
    amb.ganhosCapital.impostoPago = 33.33;
    amb.rendaVariavel.impostoPago = 44.44;
    Conjuge& conjuge = amb.conjuges.recuperar(id);
    // The spouse line expects base minus withheld tax: 10000.00 − 1000.00 = 9000.00.
    conjuge.setBaseCalculo(10000.00);
    conjuge.setImpostoRetidoFonte(1000.00);
    // The asset and the debt are owned by the lists once moved in; their previous and current
    // values fill the two year lines each.
    auto bem = std::make_unique<Bem>();
    bem->setValorAnoAnterior(50000.00);
    bem->setValorAnoAtual(60000.00);
    amb.bens.incluir(id, std::move(bem));
    auto divida = std::make_unique<Divida>();
    divida->setValorAnoAnterior(7000.00);
    divida->setValorAnoAtual(5000.00);
    amb.dividas.incluir(id, std::move(divida));
}

const std::vector<Linha<C>> kResumoCompleta = {
    {"base de cálculo", &C::baseCalculo, 31030.00},
    {"carnê-leão", &C::carneLeao, 170.00},
    {"dependentes", &C::dependentes, 1272.00},
    {"instrução", &C::instrucao, 1998.00},
    {"despesas médicas", &C::despesasMedicas, 1000.00},
    {"dedução de incentivo", &C::deducaoIncentivo, 207.38},
    {"livro caixa", &C::livroCaixa, 100.00},
    {"pensão alimentícia", &C::pensaoAlimenticia, 600.00},
    {"previdência oficial", &C::previdenciaOficial, 1500.00},
    {"previdência privada e FAPI", &C::previdenciaPrivadaFAPI, 1000.00},
    {"total de deduções", &C::totalDeducoes, 7470.00},
    {"imposto pago moeda estrangeira (bens)", &C::impostoPagoMoedaEstrangeiraBens, 11.11},
    {"imposto retido na fonte do titular", &C::impostoRetidoFonteTitular, 2000.00},
    {"imposto (tabela)", &C::imposto, 3456.35},
    {"imposto complementar", &C::impostoComplementar, 50.00},
    {"imposto devido", &C::impostoDevido, 3248.97},
    {"imposto ganho de capital moeda em espécie", &C::impostoGanhoCapitalMoedaEspecie, 22.22},
    {"saldo de imposto a pagar", &C::saldoImpostoPagar, 411.97},
    {"total do imposto pago", &C::totalImpostoPago, 2837.00},
    {"imposto pago no exterior (limite legal)", &C::impostoPagoExterior, 517.00},
    {"imposto pago sobre ganhos de capital", &C::impostoPagoGanhosCapital, 33.33},
    {"imposto pago sobre renda variável", &C::impostoPagoRendaVariavel, 44.44},
    {"imposto a restituir", &C::impostoRestituir, 0.00},
    {"informações do cônjuge", &C::informacoesConjuge, 9000.00},
    {"resultado tributável da atividade rural (prejuízo)", &C::resultadoTributavelAtividadeRural, 0.00},
    {"rendimentos do exterior, titular", &C::rendimentosExteriorTitular, 2000.00},
    {"rendimentos do exterior, dependentes", &C::rendimentosExteriorDependentes, 0.00},
    {"rendimentos isentos", &C::rendimentosIsentos, 1234.56},
    {"rendimentos de pessoas físicas, titular", &C::rendimentosPFTitular, 1000.00},
    {"rendimentos de pessoas físicas, dependentes", &C::rendimentosPFDependentes, 500.00},
    {"tributação exclusiva (13º salário e aplicações)", &C::tributacaoExclusiva, 3300.00},
    {"total de rendimentos tributáveis", &C::totalRendimentosTributaveis, 38500.00},
    {"bens e direitos em 31/12/2002", &C::bensAnoAnterior, 50000.00},
    {"dívidas em 31/12/2002", &C::dividasAnoAnterior, 7000.00},
    {"bens e direitos em 31/12/2003", &C::bensAnoAtual, 60000.00},
    {"dívidas em 31/12/2003", &C::dividasAnoAtual, 5000.00},
    {"rendimentos de pessoas jurídicas, dependentes", &C::rendimentosPJDependentes, 5000.00},
    {"imposto retido na fonte dos dependentes", &C::impostoRetidoFonteDependentes, 100.00},
    {"rendimentos de pessoas jurídicas, titular", &C::rendimentosPJTitular, 30000.00},
};

// A simplified return: income of 56000.00 (income from legal entities, from
// individuals and abroad, and a rural profit in Brazil that a loss abroad does
// not reduce), the discount capped at 9400.00, a tax of 7738.10 and 4558.10
// left to pay; the demonstratives carry exempt and exclusive amounts.
void preencherSimplificada(Cenario& c) {
    auto& amb = c.amb;
    const IdDeclaracao& id = c.id;
    // Taxable total is 40000.00 + 2000.00 + 5000.00 + 1000.00 + 8000.00 = 56000.00.
    amb.rendimentoPJ(id, kTitular, 40000.00, 3000.00);
    amb.rendimentoPJ(id, kDependentes, 2000.00, 50.00);
    RendImpostoPago& demais = amb.rendImpostoPago.recuperar(id);
    demais.setRendTribPF(5000.00);
    demais.setRendTribPFDependentes(1000.00);
    // The supplementary taxes of holder and dependents add up to the 130.00 line.
    demais.setImpComplementar(100.00);
    demais.setImpComplementarDependentes(30.00);
    // Exempt income 700.00 + 300.00 plus the carried subtotal 2400.50 gives 3400.50.
    demais.setRendIsentosNaoTributaveis(700.00);
    demais.setRendIsentosNaoTributaveisDependentes(300.00);
    // Exclusive amounts 400.00 + 2000.00 + 500.00 + 100.00 plus the carried subtotal 1210.00 give
    // 4210.00.
    demais.setRendTribExclusiva(400.00);
    demais.setDecimoTerceiroTitular(2000.00);
    demais.setDecimoTerceiroDependentes(500.00);
    demais.setRendTribExclusivaDependentes(100.00);
    // Only the profit in Brazil enters (8000.00); the loss abroad of -1000.00 does not reduce it.
    amb.rural.tributavel = {8000.00, -1000.00};
    // Both non-taxable rural parts make the exempt rural line: 1500.00 + 250.50 = 1750.50.
    amb.rural.naoTributavel = {1500.00, 250.50};
    amb.ganhosCapital.pequenoValor = 100.00;
    amb.ganhosCapital.unicoImovel = 200.00;
    amb.ganhosCapital.reducao = 300.00;
    amb.ganhosCapital.exclusivo = 1000.00;
    amb.moedaEstrangeira.isento = 50.00;
    amb.moedaEstrangeira.exclusivoBensValor = 60.00;
    amb.moedaEstrangeira.exclusivoEspecieValor = 70.00;
    // This tax is copied to its own line and is not part of the balance: 7738.10 − 3000.00 − 50.00
    // − 130.00 = 4558.10.
    amb.moedaEstrangeira.impostoEspecieValor = 7.77;
    amb.rendaVariavel.ganhos = 80.00;
}

// 20% of 56000.00 would be 11200.00, above the 9400.00 cap, so the base is 56000.00 − 9400.00 =
// 46600.00.
const std::vector<Linha<S>> kResumoSimples = {
    {"base de cálculo", &S::baseCalculo, 46600.00},
    {"carnê-leão e imposto complementar", &S::carneLeaoEComplementar, 130.00},
    {"desconto simplificado", &S::descontoSimplificado, 9400.00},
    {"imposto devido", &S::impostoDevido, 7738.10},
    {"saldo do imposto a pagar", &S::saldoImpostoPagar, 4558.10},
    {"imposto a pagar ganhos de capital moeda em espécie", &S::impostoPagarGanhoCapitalMoedaEspecie, 7.77},
    {"imposto retido na fonte do titular", &S::impostoRetidoFonteTitular, 3000.00},
    {"rendimentos isentos (com os transportados)", &S::rendimentosIsentos, 3400.50},
    {"tributação exclusiva (com os transportados)", &S::tributacaoExclusiva, 4210.00},
    {"total de rendimentos tributáveis", &S::totalRendimentosTributaveis, 56000.00},
    {"imposto a restituir", &S::impostoRestituir, 0.00},
    {"imposto retido na fonte dos dependentes", &S::impostoRetidoFonteDependentes, 50.00},
    {"rendimentos de P.J. dos dependentes", &S::rendimentosPJDependentes, 2000.00},
    {"resultado tributável da atividade rural", &S::resultadoTributavelAtividadeRural, 8000.00},
    {"rendimentos de pessoa física/exterior", &S::rendimentosPFExterior, 6000.00},
    {"rendimentos de P.J. do titular", &S::rendimentosPJTitular, 40000.00},
};

// Subtotal 02 to 04 is 1750.50 + 600.00 + 50.00 = 2400.50. Subtotal 05 to 08 is 1000.00 + 60.00 +
// 70.00 + 80.00 = 1210.00. The rows are listed out of page order on purpose, since order is not
// checked here.
const std::vector<Linha<T>> kTransportes = {
    {"08 ganhos líquidos em renda variável", &T::ganhosLiquidosRendaVariavel, 80.00},
    {"01 resultado tributável da atividade rural", &T::resultadoTributavelAtividadeRural, 8000.00},
    {"subtotal 05 a 08", &T::subtotalExclusivos, 1210.00},
    {"05 ganhos de capital", &T::ganhosCapital, 1000.00},
    {"03 parcela isenta de ganhos de capital", &T::parcelaIsentaGanhosCapital, 600.00},
    {"subtotal 02 a 04", &T::subtotalIsentos, 2400.50},
    {"02 parcela isenta da atividade rural", &T::parcelaIsentaAtividadeRural, 1750.50},
    {"04 parcela isenta de ganhos de capital moeda estrangeira", &T::parcelaIsentaMoedaEstrangeira, 50.00},
    {"07 moeda estrangeira em espécie", &T::ganhosMoedaEstrangeiraEspecie, 70.00},
    {"06 bens, direitos e aplicações em moeda estrangeira", &T::ganhosMoedaEstrangeiraBens, 60.00},
};

TEST(ResumosTest, ResumoDaCompletaCopiaCadaLinhaDaDeclaracao) {
    Cenario c(true);
    preencherCompleta(c);
    CalculosResumoCompleta resumo(c.id);
    c.resumos.preencherResumoCompleta(resumo);
    // The summary must keep the identity of the return it was built for.
    EXPECT_EQ(resumo.id.identificador(), c.id.identificador());
    conferir(resumo, kResumoCompleta);
}

TEST(ResumosTest, ResumoDaSimplificadaETransportesCopiamCadaLinhaDaDeclaracao) {
    Cenario c(false);
    preencherSimplificada(c);
    CalculosResumoSimples resumo(c.id);
    c.resumos.preencherResumoSimples(resumo);
    conferir(resumo, kResumoSimples);
    CalculosTransporte transporte(c.id);
    c.resumos.preencherTransportes(transporte);
    conferir(transporte, kTransportes);
}

// A tax below what was withheld moves the difference to the refund line: 1500.00 − 1095.60 =
// 404.40 for the complete return. For the simplified one, the 20% discount gives a base of
// 16000.00 and 1500.00 − 495.60 = 1004.40.
TEST(ResumosTest, SaldoNegativoVaiParaImpostoARestituir) {
    Cenario completa(true);
    completa.amb.rendimentoPJ(completa.id, kTitular, 20000.00, 1500.00);  // tax 1095.60
    CalculosResumoCompleta rc(completa.id);
    completa.resumos.preencherResumoCompleta(rc);
    EXPECT_NEAR(rc.impostoRestituir, 404.40, 0.001);
    // Compared exactly, not with a tolerance.
    EXPECT_EQ(rc.saldoImpostoPagar, 0.0);  // exactly zero: nothing to pay is copied as 0

    Cenario simplificada(false);
    simplificada.amb.rendimentoPJ(simplificada.id, kTitular, 20000.00, 1500.00);  // base 16000.00, tax 495.60
    CalculosResumoSimples rs(simplificada.id);
    simplificada.resumos.preencherResumoSimples(rs);
    EXPECT_NEAR(rs.impostoRestituir, 1004.40, 0.001);
    EXPECT_EQ(rs.saldoImpostoPagar, 0.0);
}

// Filling a summary of the other model from a fully filled return must leave every line at zero,
// for transports too.
TEST(ResumosTest, DeclaracaoDoOutroModeloDeixaTodasAsLinhasEmZero) {
    Cenario completa(true);
    preencherCompleta(completa);
    CalculosResumoSimples simples(completa.id);
    completa.resumos.preencherResumoSimples(simples);
    conferirZeros(simples, kResumoSimples);
    CalculosTransporte transporte(completa.id);
    completa.resumos.preencherTransportes(transporte);
    conferirZeros(transporte, kTransportes);

    Cenario simplificada(false);
    preencherSimplificada(simplificada);
    CalculosResumoCompleta resumo(simplificada.id);
    simplificada.resumos.preencherResumoCompleta(resumo);
    conferirZeros(resumo, kResumoCompleta);
}

// A return with no data gives zero on every line of every summary.
TEST(ResumosTest, DeclaracaoSemDadosMostraZeroEmTodasAsLinhas) {
    Cenario completa(true);
    CalculosResumoCompleta rc(completa.id);
    completa.resumos.preencherResumoCompleta(rc);
    conferirZeros(rc, kResumoCompleta);

    Cenario simplificada(false);
    CalculosResumoSimples rs(simplificada.id);
    simplificada.resumos.preencherResumoSimples(rs);
    conferirZeros(rs, kResumoSimples);
    CalculosTransporte t(simplificada.id);
    simplificada.resumos.preencherTransportes(t);
    conferirZeros(t, kTransportes);
}

// Checks the page layout: descriptions, the member behind each row, and the group labels.
TEST(ResumosTest, PaginaTransportesMostraAsLinhasNaOrdemComSubtotais) {
    const struct {
        const char* descricao;
        double CalculosTransporte::*valor;
    } esperadas[] = {
        {"01. Resultado Tributável da Atividade Rural", &T::resultadoTributavelAtividadeRural},
        {"02. Parcela Isenta Correspondente à Atividade Rural", &T::parcelaIsentaAtividadeRural},
        {"03. Parcela Isenta Proveniente de Ganhos de Capital", &T::parcelaIsentaGanhosCapital},
        {"04. Parcela Isenta Proveniente de Ganhos de Capital Moeda Estrangeira",
         &T::parcelaIsentaMoedaEstrangeira},
        {"Subtotal", &T::subtotalIsentos},
        {"05. Ganhos de Capital na Alienação de Bens e/ou Direitos", &T::ganhosCapital},
        {"06. Ganhos de Capital na Alienação de Bens, Direitos e Aplicações Financeiras Adquiridos em Moeda "
         "Estrangeira",
         &T::ganhosMoedaEstrangeiraBens},
        {"07. Ganhos de Capital na Alienação de Moeda Estrangeira em Espécie",
         &T::ganhosMoedaEstrangeiraEspecie},
        {"08. Ganhos Líquidos em Renda Variável", &T::ganhosLiquidosRendaVariavel},
        {"Subtotal", &T::subtotalExclusivos},
    };
    // Ten rows are expected: eight numbered lines and two subtotals.
    const auto linhas = CalculosTransporte::linhas();
    ASSERT_EQ(linhas.size(), std::size(esperadas));
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_STREQ(linhas[i].descricao, esperadas[i].descricao) << i;
        // Each row must point at the same member as expected, not just at an equal value.
        EXPECT_TRUE(linhas[i].valor == esperadas[i].valor) << linhas[i].descricao;
    }
    EXPECT_STREQ(linhas[0].grupo, "RENDIMENTO TRIBUTÁVEL");
    // Row 4 is the first subtotal, and it carries the exempt group label.
    EXPECT_STREQ(linhas[4].grupo, "RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS");
    // Row 9, the last subtotal, carries the exclusive taxation group.
    EXPECT_STREQ(linhas[9].grupo, "RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA");
}

}  // namespace
}  // namespace orva
