// The return as a whole: the order of the verification run over every ficha,
// and saving all its fichas at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "PendenciasTexto.hpp"
#include "DeclaracaoMemoria.hpp"

namespace orva {
namespace {

using teste_cadastros::kCnpjValido;
using teste_cadastros::kCpfValido;
using teste_cadastros::kOutroCpfValido;
using teste_cadastros::kTituloValido;
using teste_declaracao::DeclaracaoMemoria;
using teste_declaracao::TabelasDeclaracao;

// Shorthands for the two Beneficiario values that the income and monthly helpers take to choose
// whose ficha an entry goes to.
constexpr Beneficiario kTitular = Beneficiario::Titular;
constexpr Beneficiario kDependentes = Beneficiario::Dependentes;

// Ficha names exactly as verification reports them; several expected issues fall under each of
// these two.
constexpr const char* kOutrasInformacoes = "Outras Informações Obrigatórias";
constexpr const char* kFichaPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";

// The leading flag is true for an error and false for a warning; the other fields follow the
// braced order item, message, field, ficha.
PendenciaTexto erro(int item, const char* mensagem, const char* campo, const char* ficha) {
    return {true, item, mensagem, campo, ficha};
}
PendenciaTexto aviso(int item, const char* mensagem, const char* campo, const char* ficha) {
    return {false, item, mensagem, campo, ficha};
}

// The taxpayer of a return with every field of the identification right.
void identificacaoCorreta(DeclaracaoMemoria& d) {
    // The taxpayer is taken by reference, so each setter below changes the record that
    // verification later reads for this return.
    Contribuinte& c = d.amb.contribuintes.recuperar(d.id);
    c.setDataNascimento(Data(10, 5, 1970));
    c.setTituloEleitoral(kTituloValido);
    c.setNaturezaOcupacao({"11", "Empregado"});
    c.setOcupacaoPrincipal({"111", "Advogado"});
    Endereco& e = c.endereco();
    e.setLogradouro("RUA DAS FLORES");
    e.setUf({"DF", "Distrito Federal"});
    e.setCep("70000000");
    e.setCidade("BRASILIA");
}

// These answer the three questions that a new return lists as unanswered; the rectifying answer
// lives on the identity, not on the return.
void responderPerguntas(DeclaracaoMemoria& d) {
    d.declaracao->setMudancaEndereco(kNao);
    d.declaracao->setDeclaracaoConjunta(kNao);
    d.id.setRetificadora(kNao);
}

// Only the distinct ficha names are kept, so a test can ask whether any issue fell under a ficha
// whatever their count or order.
std::set<std::string> fichas(const ListaPendencias& lista) {
    std::set<std::string> r;
    for (const auto& p : lista) r.insert(p.ficha());
    return r;
}

// Each test gets a fresh TabelasDeclaracao, built before its body runs and destroyed after it.
class DeclaracaoTest : public ::testing::Test {
  protected:
    TabelasDeclaracao tabelas;
};

// Each step below is set up to raise one expected issue, and the whole list is compared in order.
// The order of the expected issues is therefore the fixed order of the run: rural, identification,
// questions, estate, assets, debts, dependents, income from legal entities, variable income,
// monthly income, exempt income, tax paid, then the cash book check and the payments.
TEST_F(DeclaracaoTest, VerificacaoPercorreAsFichasNaOrdemFixa) {
    DeclaracaoMemoria d(true);
    auto& amb = d.amb;
    auto& c = d.completa();

    // Brazil's other rural ficha is marked filled while the property is left unset, which raises
    // the first expected error.
    amb.rural.outraFicha = {true, false};
    // The demonstratives' stand-ins report what they are given.
    amb.rural.pendencias = {Pendencia(true, 2, "Mês inválido", IdCampo::ReceitasDespesasARMes,
                                      IdFicha::ReceitasDespesasARBrasil)};
    // The identification is first made correct, then only the birth date is emptied, so that ficha
    // yields exactly one error.
    identificacaoCorreta(d);
    amb.contribuintes.recuperar(d.id).setDataNascimento(Data::vazia());
    // The address question is answered but the joint-return question is not, so only the latter is
    // listed; marking the return as rectifying with no previous receipt adds the warning about
    // that receipt.
    c.setMudancaEndereco(kNao);
    d.id.setRetificadora(kSim);
    // An estate manager with no name and the taxpayer's own CPF yields the two Espólio errors.
    Inventariante& inventariante = amb.inventariantes.recuperar(d.id);
    inventariante.setCpf(kCpfValido);

    // The asset has a code and a description but no value, so it raises only the warning numbered
    // 1.
    auto bem = std::make_unique<Bem>();
    bem->setCodigo("11");
    bem->setDiscriminacao("APARTAMENTO");
    amb.bens.incluir(d.id, std::move(bem));
    // The second debt's description is a single space, so its error is numbered 2; blanks alone
    // count as omitted.
    for (const char* descricao : {"EMPRESTIMO BANCO", " "}) {
        auto divida = std::make_unique<Divida>();
        divida->setCodigo("11");
        divida->setDiscriminacao(descricao);
        divida->setValorAnoAtual(100.00);
        amb.dividas.incluir(d.id, std::move(divida));
    }
    // The first dependent is sound, so the missing birth date is reported for item 2.
    amb.dependente(d.id);
    amb.dependente(d.id).setDataNascimento(Data::vazia());
    // The 30000.00 entry is the income that the cash book of 100000.00 exceeds; the second entry's
    // 13-character payer number gives the warning numbered 2, and the dependents' entry with an
    // empty CPF gives item 1 of its own ficha.
    amb.rendimentoPJ(d.id, kTitular, 30000.00);
    amb.rendimentoPJ(d.id, kTitular, 1000.00).setCgcCpf("1234567890123");
    amb.rendimentoPJ(d.id, kDependentes, 1000.00).setCpfBeneficiario("");
    amb.rendaVariavel.pendencias = {
        Pendencia(true, 3, "Valor negativo", IdCampo::RendaVariavelImpostoPago, IdFicha::RendaVariavel)};
    // For this monthly ficha the item number is the month, so the March deduction is reported as
    // item 3 and the January cash book as item 1.
    amb.mes(d.id, kTitular, 3).setDeducaoDependentes(200.00);
    amb.mes(d.id, kTitular, 1).setLivroCaixa(100000.00);
    amb.isentos.recuperar(d.id).setIsentoLucros(-5.00);
    // A negative value and a value with three decimal digits (1.234) each raise an error under
    // Imposto Pago.
    c.setImpostoPagoExterior(-10.00);
    c.setImpostoComplementar(1.234);
    // A payment with code 06 and value zero raises the warning numbered 1 of the payments ficha.
    amb.pagamento(d.id, "06", 0.00);

    ListaPendencias lista;
    c.verificarPendencias(lista);

    const TextosPendencias esperadas = {
        erro(0, "Ficha Identificação em branco e outra ficha da Atividade Rural preenchida.",
             "Código da Atividade", "Dados e Identificação do Imóvel Explorado - Brasil"),
        erro(2, "Mês inválido", "Mês", "Receitas e Despesas - Brasil"),
        erro(0, "Data de nascimento em branco", "Data de Nascimento", "Identificação do Contribuinte"),
        erro(0, "Pergunta \"Esta declaração é em conjunto\" sem resposta",
             "Pergunta \"Esta declaração é em conjunto\"", kOutrasInformacoes),
        aviso(0, "Nº do recibo da declaração anterior é obrigatório", "Nº do recibo da declaração anterior",
              kOutrasInformacoes),
        erro(0, "Falta nome do inventariante", "Nome do Inventariante", "Espólio"),
        erro(0, "O CPF do Inventariante não pode ser o mesmo do Contribuinte",
             "O CPF do Inventariante não pode ser o mesmo do Contribuinte", "Espólio"),
        aviso(1, "Valor do bem  não informado", "Valor do Bem ou Direito no ano anterior", "Bens e Direitos"),
        erro(2, "Discriminação da dívida não pode ser omitida", "Descrição da dívida",
             "Dívidas e Ônus Reais"),
        erro(2, "Data deve ser informada", "Data de Nascimento", "Dependentes"),
        aviso(2, "CNPJ/CPF da fonte pagadora em branco ou inválido.", "CNPJ/CPF da Principal Fonte Pagadora",
              "Rendimentos Tributáveis Recebidos de PJ pelo Titular"),
        aviso(1, "Número de inscrição no CPF em branco", "CPF do dependente",
              "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"),
        erro(3, "Valor negativo", "Imposto Pago", "Demonstrativo de Renda Variável"),
        erro(3, "O valor mensal para cada dependente é R$106,00. Corrija o valor informado.", "Dependentes",
             kFichaPF),
        erro(0, "Valor negativo", "Lucros e Dividendos Recebidos", "Rendimentos Isentos e Não-Tributáveis"),
        erro(0, "Imposto Pago no Exterior: Valor negativo", "02. Imposto Pago no Exterior", "Imposto Pago"),
        erro(0, "Imposto Complementar: Parte fracionária com mais de dois dígitos",
             "01. Imposto Complementar", "Imposto Pago"),
        erro(
            1,
            "Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas físicas e do exterior",
            "LivroCaixa", kFichaPF),
        aviso(1, "Valor do pagamento/doação não informado", "Valor do Pagamento ou Doação",
              "Pagamentos e Doações Efetuados"),
    };
    // The whole list is compared, so any issue that is extra, missing or out of order fails the
    // test.
    EXPECT_EQ(textos(lista), esperadas);
}

// Both models share these three questions and list them in the same order when none is answered.
TEST_F(DeclaracaoTest, DeclaracaoNovaListaAsTresPerguntasSemResposta) {
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa);
        DeclaracaoMemoria d(completa);
        ListaPendencias lista;
        d.declaracao->verificarPendencias(lista);

        ListaPendencias perguntas;
        // Only the issues of Outras Informações are kept, so issues that a new return raises in
        // other fichas do not affect the comparison.
        std::ranges::copy_if(lista, std::back_inserter(perguntas),
                             [](const Pendencia& p) { return p.ficha() == kOutrasInformacoes; });
        const TextosPendencias esperadas = {
            erro(0,
                 "Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta",
                 "Pergunta \"O atual endereço é diferente do constante na última declaração\"",
                 kOutrasInformacoes),
            erro(0, "Pergunta \"Esta declaração é em conjunto\" sem resposta",
                 "Pergunta \"Esta declaração é em conjunto\"", kOutrasInformacoes),
            erro(0, "Pergunta \"Esta declaração é retificadora\" sem resposta",
                 "Pergunta \"Esta declaração é retificadora\"", kOutrasInformacoes),
        };
        EXPECT_EQ(textos(perguntas), esperadas);
    }
}

// Every value below except the last would raise an issue in the complete model; the simplified
// model does not check those fichas.
TEST_F(DeclaracaoTest, DeclaracaoSimplificadaNaoVerificaAsFichasDoModeloCompleto) {
    DeclaracaoMemoria d(false);
    identificacaoCorreta(d);
    responderPerguntas(d);
    d.amb.pagamento(d.id, "02", 0.00);
    d.amb.isentos.recuperar(d.id).setIsentoLucros(-5.00);
    d.amb.exclusivos.recuperar(d.id).setOutros(-5.00);
    d.amb.mes(d.id, kTitular, 1).setLivroCaixa(100000.00);
    d.amb.mes(d.id, kTitular, 2).setDeducaoDependentes(200.00);
    // A negative total of other income is the only value this model checks, and it raises the one
    // expected error.
    d.amb.rendImpostoPago.recuperar(d.id).setRendTribPF(-1.00);

    ListaPendencias lista;
    d.declaracao->verificarPendencias(lista);

    // Only its own ficha of other income and tax paid, at the end of the run.
    const TextosPendencias esperadas = {
        erro(0, "Valor negativo", "Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior",
             "Demais Rendimentos e Imposto Pago do Titular"),
    };
    EXPECT_EQ(textos(lista), esperadas);
}

TEST_F(DeclaracaoTest, DeclaracaoCorretaNaoTemPendencias) {
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa);
        DeclaracaoMemoria d(completa);
        identificacaoCorreta(d);
        responderPerguntas(d);
        // This one entry is enough income for the cash book below to stay within it.
        d.amb.rendimentoPJ(d.id, kTitular, 30000.00, 1000.00);
        d.amb.dependente(d.id);
        // Cash book up to the income it was spent to earn.
        if (completa) d.amb.mes(d.id, kTitular, 1).setLivroCaixa(30000.00);

        ListaPendencias lista;
        d.declaracao->verificarPendencias(lista);
        EXPECT_EQ(textos(lista), TextosPendencias{});
    }
}

// Each case sets which property and which other rural ficha are filled for Brazil and abroad; only
// a filled Brazil ficha with no Brazil property raises the error.
TEST_F(DeclaracaoTest, FichaDeIdentificacaoRuralEmBrancoSoContaNoBrasil) {
    const struct {
        const char* caso;
        std::array<bool, 2> imovel;
        std::array<bool, 2> outraFicha;
        bool erro;
    } casos[] = {
        {"Brazil filled without a property", {false, false}, {true, false}, true},
        {"Brazil filled with its property", {true, false}, {true, false}, false},
        {"only abroad filled without a property", {false, false}, {false, true}, false},
        {"nothing filled", {false, false}, {false, false}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DeclaracaoMemoria d(true);
        d.amb.rural.imovel = c.imovel;
        d.amb.rural.outraFicha = c.outraFicha;
        ListaPendencias lista;
        d.declaracao->verificarPendencias(lista);
        // The check looks only for the ficha of that error, so other issues of a new return do not
        // matter here.
        EXPECT_EQ(fichas(lista).contains("Dados e Identificação do Imóvel Explorado - Brasil"), c.erro);
    }
}

// How many times the store of each ficha was asked to save.
struct Salvamentos {
    int comuns;          // taxpayer, spouse, estate, assets, debts, dependents, income from legal entities
    int demonstrativos;  // variable income, capital gains, foreign currency, rural activity
    int completa;        // monthly income, payments, recipients, exempt and exclusive income
    int simplificada;    // other income and tax paid
};

// The stores are grouped by model, so one number per group tells whether salvarTudo reached that
// group.
Salvamentos contar(const teste_declaracao::AmbienteDeclaracao& a) {
    const int comuns[] = {a.repContribuintes.salvamentos,  a.repConjuges.salvamentos,
                          a.repInventariantes.salvamentos, a.repBens.salvamentos,
                          a.repDividas.salvamentos,        a.repDependentes.salvamentos,
                          a.repRendPJ.salvamentos};
    const int demonstrativos[] = {a.rendaVariavel.salvamentos, a.ganhosCapital.salvamentos,
                                  a.moedaEstrangeira.salvamentos, a.rural.salvamentos};
    const int completa[] = {a.repRendPF.salvamentos,     a.repRendPFDependentes.salvamentos,
                            a.repPagamentos.salvamentos, a.repAlimentandos.salvamentos,
                            a.repIsentos.salvamentos,    a.repExclusivos.salvamentos};
    // Every store of a group saved the same number of times, or the group is reported as -1.
    const auto igual = [](const auto& v) {
        // Every count is compared with the first; a single store that differs makes the whole
        // group -1, so a test cannot mistake a partial save for a full one.
        return std::ranges::all_of(v, [&](int n) { return n == v[0]; }) ? v[0] : -1;
    };
    // The simplified group has a single store, so its count is used as it is.
    return {igual(comuns), igual(demonstrativos), igual(completa), a.repRendImpostoPago.salvamentos};
}

TEST_F(DeclaracaoTest, SalvarTudoPedeACadaFichaDoModelo) {
    DeclaracaoMemoria completa(true);
    completa.declaracao->salvarTudo();
    const Salvamentos c = contar(completa.amb);
    EXPECT_EQ(c.comuns, 1);
    EXPECT_EQ(c.demonstrativos, 1);
    EXPECT_EQ(c.completa, 1);
    EXPECT_EQ(c.simplificada, 0);

    DeclaracaoMemoria simplificada(false);
    // The ficha is fetched first so that it exists for this return before salvarTudo runs; loading
    // alone does not create it.
    simplificada.amb.rendImpostoPago.recuperar(simplificada.id);
    simplificada.declaracao->salvarTudo();
    const Salvamentos s = contar(simplificada.amb);
    EXPECT_EQ(s.comuns, 1);
    EXPECT_EQ(s.demonstrativos, 1);
    EXPECT_EQ(s.completa, 0);
    EXPECT_EQ(s.simplificada, 1);
}

// The counts show the order of saving: assets and capital gains are saved before the rural store,
// and dependents and payments after it. The first failure stops the run, and nothing already saved
// is undone.
TEST_F(DeclaracaoTest, FalhaAoSalvarInterrompeSemDesfazerOQueFoiSalvo) {
    DeclaracaoMemoria d(true);
    // With this message set, the rural store throws ERepositorioXMLError carrying it, as the catch
    // below expects.
    d.amb.rural.falhaAoSalvar = "Repositório XML - disco cheio";
    try {
        d.declaracao->salvarTudo();
        // FAIL ends the test here if salvarTudo returned normally instead of throwing.
        FAIL() << "the store's failure must reach the caller";
    } catch (const ERepositorioXMLError& e) {
        EXPECT_STREQ(e.what(), "Repositório XML - disco cheio");
    }
    EXPECT_EQ(d.amb.repBens.salvamentos, 1);
    EXPECT_EQ(d.amb.ganhosCapital.salvamentos, 1);
    EXPECT_EQ(d.amb.repDependentes.salvamentos, 0);
    EXPECT_EQ(d.amb.repPagamentos.salvamentos, 0);
}

TEST_F(DeclaracaoTest, DeclaracaoNovaComOsValoresIniciais) {
    DeclaracaoMemoria d(true);
    const Declaracao& dec = *d.declaracao;
    EXPECT_EQ(dec.declaracaoConjunta(), kNaoRespondido);
    EXPECT_EQ(dec.mudancaEndereco(), kNaoRespondido);
    EXPECT_EQ(dec.numeroQuotas(), 1);
    EXPECT_EQ(dec.numeroReciboDeclaracaoAnterior(), "");
    EXPECT_EQ(dec.informacoesBancarias().codigoBanco(), "");
    // The addresses are compared to show that id() returns the very identity the return was built
    // with, not a copy.
    EXPECT_EQ(&dec.id(), &d.id);
    EXPECT_DOUBLE_EQ(d.completa().impostoPagoExteriorInformado(), 0.0);
    EXPECT_DOUBLE_EQ(d.completa().impostoComplementar(), 0.0);
}

TEST_F(DeclaracaoTest, CarregarTudoNaoCriaAFichaDeDemaisRendimentos) {
    DeclaracaoMemoria d(false);
    d.declaracao->carregarTudo();
    // The rural ficha was loaded once, yet the ficha of other income and tax paid still does not
    // exist for this return.
    EXPECT_EQ(d.amb.rural.carregamentos, 1);
    EXPECT_FALSE(d.amb.rendImpostoPago.existe(d.id));
}

}  // namespace
}  // namespace orva
