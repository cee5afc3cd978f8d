// Dependents and alimony recipients: keys handed out by their lists, the
// deduction, the verification of the ficha and the release of the payments that
// name a removed person.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FichasTeste.hpp"
#include "RepositoriosMemoria.hpp"
#include "model/CadastroAlimentandos.hpp"
#include "model/CadastroDependentes.hpp"
#include "model/CadastroPagamentos.hpp"
#include "model/IRepositorioAlimentando.hpp"
#include "model/IRepositorioDependente.hpp"
#include "model/IRepositorioPagamento.hpp"

namespace orva {
namespace {

using teste_fichas::PendenciaEsperada;
using teste_fichas::semFicha;

class DependentesTest : public ::testing::Test {
protected:
    // A code of 11, a birth date in 1995 and a name of two parts make a dependent with no issues.
    // The record comes from the list's own factory, which hands out its key.
    Dependente& novoDependente(const std::string& nome, const std::string& codigo = "11") {
        auto d = dependentes.novoDependente(id);
        d->setNome(nome);
        d->setCodigo(codigo);
        d->setDataNascimento(Data(10, 5, 1995));
        // The reference is taken before the move; only ownership passes to the list, so the object
        // stays where it is and the reference remains valid.
        Dependente& ref = *d;
        dependentes.incluir(id, std::move(d));
        return ref;
    }
    // The key ties a payment to a person: with code 02 it names a dependent, with code 03 an
    // alimony recipient, as the removal tests show.
    Pagamento& novoPagamento(const std::string& codigo, int chave) {
        auto p = pagamentos.novoPagamento(id);
        p->setCodigo(codigo);
        p->setNome("ESCOLA ABC");
        p->setNiBeneficiario("11.222.333/0001-81");
        p->setValorPago(1000.0);
        p->setChaveDependente(chave);
        Pagamento& ref = *p;
        pagamentos.incluir(id, std::move(p));
        return ref;
    }

    teste_fichas::TabelasFichas tabelas;
    IdDeclaracao id = teste_fichas::declaracao();
    // Members are built in declaration order, so the stores must come before the registers that
    // take them, and pagamentos before the two registers that are handed it.
    teste::RepositorioListaMemoria<IRepositorioPagamento> repoPagamentos;
    teste_fichas::RepositorioNumeradoMemoria<IRepositorioDependente> repoDependentes;
    teste_fichas::RepositorioNumeradoMemoria<IRepositorioAlimentando> repoAlimentandos;
    CadastroPagamentos pagamentos{repoPagamentos};
    CadastroDependentes dependentes{repoDependentes, pagamentos};
    CadastroAlimentandos alimentandos{repoAlimentandos, pagamentos};
};

// Keys 1, 2 and 3 are given in turn. Removing 2 leaves a gap that is never filled, and the next
// dependent gets 4, which ultimoNroOrdem also reports.
TEST_F(DependentesTest, KeysComeFromTheListAndAreNeverReusedAfterARemoval) {
    novoDependente("ANA SOUZA");
    Dependente& segundo = novoDependente("JOAO SOUZA");
    novoDependente("PEDRO SOUZA");
    EXPECT_EQ(segundo.chave(), 2);

    dependentes.excluir(id, &segundo);
    EXPECT_EQ(dependentes.porChave(id, 2), nullptr);
    EXPECT_EQ(dependentes.porChave(id, 3)->nome(), "PEDRO SOUZA");
    EXPECT_EQ(novoDependente("LUCAS SOUZA").chave(), 4);
    EXPECT_EQ(dependentes.listar(id)->ultimoNroOrdem(), 4);
}

// The deduction is 1272.00 for each dependent: 4 × 1272 = 5088 and, after one removal, 3 × 1272 =
// 3816.
TEST_F(DependentesTest, DeductionIs1272PerDependentRecomputedAtEveryCall) {
    EXPECT_DOUBLE_EQ(dependentes.deducaoDependentes(id), 0.0);
    for (const char* nome : {"ANA SOUZA", "JOAO SOUZA", "PEDRO SOUZA", "LUCAS SOUZA"}) novoDependente(nome);
    EXPECT_DOUBLE_EQ(dependentes.deducaoDependentes(id), 5088.0);
    dependentes.excluir(id, dependentes.porChave(id, 1));
    EXPECT_DOUBLE_EQ(dependentes.deducaoDependentes(id), 3816.0);
}

// Removing ANA, key 1, clears only the code 02 payments with key 1. The payment naming key 2 and
// the code 03 payment with the same key keep their keys.
TEST_F(DependentesTest, RemovingADependentReleasesOnlyTheEducationPaymentsThatNameIt) {
    Dependente& ana = novoDependente("ANA SOUZA");
    novoDependente("JOAO SOUZA");
    Pagamento& escola1 = novoPagamento("02", 1);
    Pagamento& escola2 = novoPagamento("02", 1);
    Pagamento& outroDependente = novoPagamento("02", 2);
    Pagamento& alimentandoMesmaChave = novoPagamento("03", 1);
    const int salvosAntes = repoPagamentos.salvamentos;

    dependentes.excluir(id, &ana);

    EXPECT_EQ(escola1.chaveDependente(), 0);
    EXPECT_EQ(escola2.chaveDependente(), 0);
    EXPECT_EQ(outroDependente.chaveDependente(), 2);
    EXPECT_EQ(alimentandoMesmaChave.chaveDependente(), 1);
    // The cleared payments are saved again, which the store's count shows.
    EXPECT_GT(repoPagamentos.salvamentos, salvosAntes);

    // A payment with no key now lacks its person's name, so escola1 and escola2, items 1 and 2,
    // each raise an error; PendenciaEsperada has no ficha field to compare.
    ListaPendencias lista;
    pagamentos.verificarPendencias(id, lista);
    const std::vector<PendenciaEsperada> esperadas = {
        {true, 1, "Nome do Dependente/Alimentando ausente", "Nome do Dependente / Alimentando"},
        {true, 2, "Nome do Dependente/Alimentando ausente", "Nome do Dependente / Alimentando"},
    };
    EXPECT_EQ(semFicha(lista), esperadas);
}

TEST_F(DependentesTest, RemovingAnAlimonyRecipientReleasesItsEducationPayments) {
    auto novo = alimentandos.novoAlimentando(id);
    // A new alimony recipient takes key 1 from its list and starts with an empty name.
    EXPECT_EQ(novo->chave(), 1);
    EXPECT_EQ(novo->nome(), "");
    novo->setNome("CARLA LIMA");
    // The raw pointer is kept before ownership moves to the list, so it can later be used for the
    // lookup and the removal.
    Alimentando* carla = novo.get();
    alimentandos.incluir(id, std::move(novo));
    Pagamento& escola = novoPagamento("03", 1);
    Pagamento& dependenteMesmaChave = novoPagamento("02", 1);

    EXPECT_EQ(alimentandos.porChave(id, 1), carla);
    alimentandos.excluir(id, carla);

    // Removing the recipient clears only the code 03 payment with key 1; the code 02 payment with
    // the same key is kept.
    EXPECT_EQ(escola.chaveDependente(), 0);
    EXPECT_EQ(dependenteMesmaChave.chaveDependente(), 1);
    EXPECT_EQ(alimentandos.quantidade(id), 0);
    // The removed key is not reused, so the next recipient gets 2.
    EXPECT_EQ(alimentandos.novoAlimentando(id)->chave(), 2);
}

struct CasoDependente {
    const char* caso;
    std::string codigo;
    std::string nome;
    Data nascimento;
    std::string cpf;
    std::vector<PendenciaEsperada> esperadas;
};

// gtest uses this to name each parameter by its case in test output.
void PrintTo(const CasoDependente& c, std::ostream* os) { *os << c.caso; }

class VerificacaoDependenteTest : public DependentesTest, public ::testing::WithParamInterface<CasoDependente> {};

TEST_P(VerificacaoDependenteTest, ListsEveryIssueOfTheDependent) {
    const CasoDependente& c = GetParam();
    novoDependente("ANA SOUZA");  // a sound first dependent: the issues are numbered 2
    // The dependent under test is the second one, after the sound first dependent, so its code,
    // name, birth date and CPF come from the case.
    Dependente& d = novoDependente(c.nome, c.codigo);
    d.setDataNascimento(c.nascimento);
    d.setCpf(c.cpf);

    ListaPendencias lista;
    dependentes.verificarPendencias(id, lista);

    EXPECT_EQ(semFicha(lista), c.esperadas) << c.caso;
    // All issues of this check fall under the ficha Dependentes.
    for (const auto& p : lista) EXPECT_EQ(p.ficha(), "Dependentes");
}

// Each case lists its issues in the order the check reports them: code, name, birth date, CPF. A
// name of blanks counts as missing, and a birth date is required only when a code or a name is
// given, as the all-blank case raises no date error.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacaoDependenteTest,
    ::testing::Values(
        CasoDependente{"completo", "21", "JOAO SOUZA", Data(1, 2, 2000), "52998224725", {}},
        CasoDependente{"tudo em branco: tipo e nome, sem data",
                       "",
                       "",
                       Data::vazia(),
                       "",
                       {{true, 2, "Código de dependente em branco ou inválido", "Código do Dependente"},
                        {true, 2, "Falta nome do dependente", "Nome do Dependente"}}},
        CasoDependente{"data exigida quando há nome",
                       "11",
                       "JOAO SOUZA",
                       Data::vazia(),
                       "",
                       {{true, 2, "Data deve ser informada", "Data de Nascimento"}}},
        CasoDependente{"data exigida quando há só o tipo",
                       "11",
                       "  ",
                       Data::vazia(),
                       "",
                       {{true, 2, "Falta nome do dependente", "Nome do Dependente"},
                        {true, 2, "Data deve ser informada", "Data de Nascimento"}}},
        CasoDependente{"tipo fora da tabela, nome de uma parte, data futura, CPF errado",
                       "99",
                       "JOAO",
                       Data(1, 1, 2004),
                       "11144477736",
                       {{true, 2, "Código de dependente em branco ou inválido", "Código do Dependente"},
                        {true, 2, "Nome tem menos de 2 partes", "Nome do Dependente"},
                        {true, 2, "Data inválida", "Data de Nascimento"},
                        {true, 2, "Número de inscrição no CPF inválido", "CPF do Dependente"}}},
        CasoDependente{"CPF reservado", "11", "JOAO SOUZA", Data(1, 2, 2000), "00000000191",
                       {{true, 2, "Número de inscrição no CPF inválido", "CPF do Dependente"}}}));

}  // namespace
}  // namespace orva
