// Payments and donations: the rules of a payment per code, the verification of
// the ficha, the net totals from which the deductions are computed and finding
// a payment by code.
#include <gtest/gtest.h>

#include "FichasTeste.hpp"
#include "RepositoriosMemoria.hpp"
#include "model/CadastroPagamentos.hpp"
#include "model/IRepositorioPagamento.hpp"

namespace orva {
namespace {

using teste_fichas::PendenciaEsperada;
using teste_fichas::semFicha;

// The declarant's CPF, given to the return's id. A payment whose beneficiary is this CPF is
// reported as an error.
constexpr const char* kCpfDeclarante = "11144477735";
// The default beneficiary identifier of incluir. The cases accept it with no issue.
constexpr const char* kCnpjEscola = "11222333000181";
// A beneficiary CPF the cases accept as valid. The masked form in the mask test reduces to it.
constexpr const char* kCpfMedico = "52998224725";

// The warning for a blank identifier under code 04. Code 06 gets the shorter blank-identifier
// warning instead.
constexpr const char* kMensagemNiObrigatorio =
    "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido. A ausência ou a informação incorreta "
    "do CPF/CNPJ do beneficiário de despesas efetuadas no Brasil pode reter sua declaração em malha.";

class PagamentosTest : public ::testing::Test {
protected:
    // Builds a payment, hands its ownership to the registry and returns a reference to it. The
    // code lookup test compares addresses with this reference, so it counts on the store keeping
    // this very object.
    Pagamento& incluir(const std::string& codigo, double pago, double reembolsado = 0.0, int chave = 0,
                       const std::string& ni = kCnpjEscola, const std::string& nome = "BENEFICIARIO") {
        auto p = std::make_unique<Pagamento>();  // as the store reads it: no declarant's CPF
        p->setCodigo(codigo);
        p->setNome(nome);
        p->setNiBeneficiario(ni);
        p->setValorPago(pago);
        p->setValorReembolsado(reembolsado);
        p->setChaveDependente(chave);
        Pagamento& ref = *p;
        cadastro.incluir(id, std::move(p));
        return ref;
    }

    teste_fichas::TabelasFichas tabelas;
    // The id carries the declarant's CPF, which the verification compares with each beneficiary's
    // identifier.
    IdDeclaracao id = teste_fichas::declaracao(kCpfDeclarante);
    teste::RepositorioListaMemoria<IRepositorioPagamento> repositorio;
    CadastroPagamentos cadastro{repositorio};
};

TEST_F(PagamentosTest, NetTotalsPerCodeAndPerRecipient) {
    incluir("01", 1500.0, 100.0);
    incluir("01", 700.0);
    incluir("02", 1500.0, 0.0, 1);
    incluir("02", 1000.0, 0.0, 2);
    incluir("02", 300.0, 50.0, 1);
    incluir("04", 800.0, 900.0);
    incluir("05", 200.0);
    incluir("06", 100.0, 250.0);
    incluir("09", 60.0);

    // totalPago sums paid amounts and ignores reimbursements: 1500 + 700 + 1500 + 1000 + 300 + 800
    // + 200 + 100 + 60 = 6160.
    EXPECT_DOUBLE_EQ(cadastro.totalPago(id), 6160.0);
    // Code 01 nets (1500 − 100) + 700 = 2100.
    EXPECT_DOUBLE_EQ(cadastro.totalLiquido(id, "01"), 2100.0);
    // Key 1 of code 02 nets 1500 + (300 − 50) = 1750; key 2 nets its single 1000.
    EXPECT_DOUBLE_EQ(cadastro.totalLiquidoBeneficiario(id, "02", 1), 1750.0);
    EXPECT_DOUBLE_EQ(cadastro.totalLiquidoBeneficiario(id, "02", 2), 1000.0);
    // Key 1 appears twice under code 02 but is listed once.
    EXPECT_EQ(cadastro.chavesBeneficiarios(id, "02"), (std::vector<int>{1, 2}));
    // medical expenses are the two codes together: the reimbursement above the
    // paid amount of one reduces the other
    EXPECT_DOUBLE_EQ(cadastro.totalDespesasMedicas(id), 100.0);
    EXPECT_DOUBLE_EQ(cadastro.totalDespesasMedicasPositivo(id), 100.0);
    // Code 06 nets 100 − 250 = −150, which the Positivo variant reports as 0.
    EXPECT_DOUBLE_EQ(cadastro.totalLiquido(id, "06"), -150.0);
    EXPECT_DOUBLE_EQ(cadastro.totalLiquidoPositivo(id, "06"), 0.0);
    // A code with no payment totals 0 instead of failing.
    EXPECT_DOUBLE_EQ(cadastro.totalLiquido(id, "07"), 0.0);
    EXPECT_DOUBLE_EQ(cadastro.totalLiquidoPositivo(id, "09"), 60.0);

    // nothing is cached: a change in place shows at the next call
    cadastro.listar(id)->porCodigo("09")->setValorPago(90.0);
    EXPECT_DOUBLE_EQ(cadastro.totalLiquido(id, "09"), 90.0);
}

TEST_F(PagamentosTest, FindingByCode) {
    // A missing 07 gives nullptr, while a missing 08, further down, throws Eorva.
    EXPECT_EQ(cadastro.listar(id)->porCodigo("07"), nullptr);
    incluir("04", 10.0);
    Pagamento& primeiro07 = incluir("07", 20.0);
    incluir("07", 30.0);
    // With two payments under 07, porCodigo returns the first one included.
    EXPECT_EQ(cadastro.listar(id)->porCodigo("07"), &primeiro07);
    try {
        cadastro.listar(id)->porCodigo("08");
        FAIL() << "código ausente deveria falhar";
    } catch (const Eorva& e) {
        EXPECT_STREQ(e.what(), "Pagamento com código 08 não encontrado.");
    }
}

TEST_F(PagamentosTest, ReleasingARecipientSavesTheList) {
    Pagamento& a = incluir("03", 10.0, 0.0, 4);
    Pagamento& b = incluir("03", 10.0, 0.0, 5);
    // Only payments of code 03 with key 4 go back to key 0, and the store is saved exactly once.
    cadastro.liberarBeneficiario(id, "03", 4);
    EXPECT_EQ(a.chaveDependente(), 0);
    EXPECT_EQ(b.chaveDependente(), 5);
    EXPECT_EQ(repositorio.salvamentos, 1);
}

TEST_F(PagamentosTest, TheMaskOfTheBeneficiaryIdentifierIsStripped) {
    Pagamento p;
    // Dots and dash are removed, leaving the eleven digits.
    p.setNiBeneficiario("529.982.247-25");
    EXPECT_EQ(p.niBeneficiario(), kCpfMedico);
}

// One verification case: a label, the payment's fields and the issues expected for it, in order.
struct CasoPagamento {
    const char* caso;
    std::string codigo;
    std::string nome;
    std::string ni;
    double pago;
    double reembolsado;
    int chave;
    std::vector<PendenciaEsperada> esperadas;
};

// Lets gtest print a case by its label instead of its raw bytes.
void PrintTo(const CasoPagamento& c, std::ostream* os) { *os << c.caso; }

// Reuses PagamentosTest's registry and helper for each case.
class VerificacaoPagamentoTest : public PagamentosTest, public ::testing::WithParamInterface<CasoPagamento> {};

TEST_P(VerificacaoPagamentoTest, ListsTheIssuesOfThePayment) {
    const CasoPagamento& c = GetParam();
    // The number of an issue is the payment's position in the list, counting from 1.
    incluir("06", 100.0, 0.0, 0, kCpfMedico, "ANA SOUZA");  // sound: the issues are numbered 2
    incluir(c.codigo, c.pago, c.reembolsado, c.chave, c.ni, c.nome);

    ListaPendencias lista;
    cadastro.verificarPendencias(id, lista);

    // An empty esperadas demands no issue at all, so the sound first payment must add none either.
    EXPECT_EQ(semFicha(lista), c.esperadas) << c.caso;
    for (const auto& p : lista) EXPECT_EQ(p.ficha(), "Pagamentos e Doações Efetuados");
}

// Field names exactly as the verification reports them.
constexpr const char* kNome = "Nome do Beneficiário";
constexpr const char* kNi = "CPF/CNPJ do Beneficiário";
constexpr const char* kPago = "Valor do Pagamento ou Doação";
constexpr const char* kReembolso = "Valor da parcela não dedutível ou reemboldada";

// The first flag marks an error (true) or a warning (false). Notable contrasts: code 10 rejects a
// reimbursement above the payment while 07 ignores it; a blank name with a blank identifier
// collapses into one error on the name field; code 03 without a chosen dependent and with zero
// paid gives two entries; the last case lists the comparison first, then the negative payment,
// then the third decimal.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacaoPagamentoTest,
    ::testing::Values(
        CasoPagamento{"instrução de dependente completa", "02", "ESCOLA ABC", kCnpjEscola, 900.0, 0.0, 3, {}},
        CasoPagamento{"código fora da tabela", "12", "ESCOLA ABC", kCnpjEscola, 900.0, 0.0, 0,
                      {{true, 2, "Código de pagamentos e doações em branco ou inválido", "Código do Pagamento"}}},
        CasoPagamento{"código 06 sem NI: só o aviso de NI em branco", "06", "JOSE LIMA", "", 900.0, 0.0, 0,
                      {{false, 2, "Número de inscrição no CNPJ/CPF do beneficiário em branco", kNi}}},
        CasoPagamento{"código 04 sem NI: aviso do NI obrigatório", "04", "CLINICA X", "", 900.0, 0.0, 0,
                      {{false, 2, kMensagemNiObrigatorio, kNi}}},
        CasoPagamento{"código 07 com NI inválido", "07", "FUNDO Y", "11222333000182", 900.0, 0.0, 0,
                      {{false, 2, "Número de inscrição no CNPJ/CPF inválido", kNi}}},
        CasoPagamento{"NI do próprio declarante, válido", "04", "EU MESMO", kCpfDeclarante, 900.0, 0.0, 0,
                      {{true, 2, "Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante",
                        kNi}}},
        CasoPagamento{"sem nome e sem NI: um só erro", "04", " ", "", 900.0, 0.0, 0,
                      {{true, 2, "Nome do beneficiário não preenchido  e CNPJ/CPF inválido.", kNome}}},
        CasoPagamento{"sem nome com NI válido", "04", "", kCpfMedico, 900.0, 0.0, 0,
                      {{false, 2, "Nome do Beneficiário ausente", kNome}}},
        CasoPagamento{"alimentando não escolhido, valor zero", "03", "ESCOLA ABC", kCnpjEscola, 0.0, 0.0, 0,
                      {{true, 2, "Nome do Dependente/Alimentando ausente", "Nome do Dependente / Alimentando"},
                       {false, 2, "Valor do pagamento/doação não informado", kPago}}},
        CasoPagamento{"reembolso maior que o pago num código que o confere", "10", "CINEMA Z", kCnpjEscola, 100.0,
                      150.0, 0,
                      {{true, 2, "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago", kReembolso}}},
        CasoPagamento{"reembolso maior que o pago num código que não o confere", "07", "FUNDO Y", kCnpjEscola,
                      100.0, 150.0, 0, {}},
        CasoPagamento{"valores negativos e com três decimais", "01", "ESCOLA ABC", kCnpjEscola, -5.0, 1.234, 0,
                      {{true, 2, "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago", kReembolso},
                       {true, 2, "Valor negativo", kPago},
                       {true, 2, "Parte fracionária com mais de dois dígitos", kReembolso}}}));

}  // namespace
}  // namespace orva
