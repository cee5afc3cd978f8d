// The bank data of a refund: the fixed account of taxpayers abroad, the bank
// fields of the summary pages, the bank code, and which question the writing
// of the delivery file asks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AmbienteCalculo.hpp"
#include "calc/RegrasRestituicao.hpp"
#include "core/IConsultaTabelas.hpp"

namespace orva {
namespace {

using teste_calculo::Cenario;
using teste_calculo::MensagensRoteirizadas;
using teste_calculo::saldoDe;
using teste_declaracao::DeclaracaoMemoria;
using Codigo = RegrasRestituicao::SituacaoCodigoBanco;
using Pergunta = RegrasRestituicao::PerguntaEntrega;

// Compared whole with the shown text, whose lines are separated by carriage returns.
const std::string kMensagemExterior =
    "Os declarantes no exterior receberão sua restituição por meio da Agência Nova York do Banco do "
    "Brasil.\rBanco 001\rAgência 0686 DV 6.";

// A few rows of the banks table, installed for the object's lifetime.
class TabelaBancos : public IConsultaTabelas {
  public:
    // Constructing the object installs it as the global table lookup, so a test that needs the
    // banks table must keep one alive for its whole body.
    TabelaBancos() { IConsultaTabelas::instalar(this); }
    // Installing nullptr on destruction leaves no dangling lookup behind once the table goes out
    // of scope.
    ~TabelaBancos() override { IConsultaTabelas::instalar(nullptr); }
    // Copies are deleted because each copy would install and later uninstall the same global slot.
    TabelaBancos(const TabelaBancos&) = delete;
    TabelaBancos& operator=(const TabelaBancos&) = delete;

    // A code passes only when the banks table is asked for and the code is one of the three rows;
    // anything else throws, which the rules read as an invalid code.
    void verificarElemento(TabelaReferencia tabela, const std::string& codigo) override {
        if (tabela != TabelaReferencia::Bancos || !bancos_.contains(codigo))
            throw ElementoTabelaInvalidoException();
    }
    // No occupation is valid here; these tests never need one.
    void verificarOcupacao(const std::string&) override { throw ElementoTabelaInvalidoException(); }

  private:
    // Only these codes exist, so "999" (three digits) is outside the table.
    std::set<std::string> bancos_ = {"001", "237", "341"};
};

// Plain copy of the five bank fields, so expectations can be compared and printed as one value.
struct Banco {
    std::string banco, agencia, dvAgencia, conta, dvConta;
    friend bool operator==(const Banco&, const Banco&) = default;
};

// Prints as bank/agency-dv/account-dv, so a failing comparison shows every field.
std::ostream& operator<<(std::ostream& os, const Banco& b) {
    return os << b.banco << "/" << b.agencia << "-" << b.dvAgencia << "/" << b.conta << "-" << b.dvConta;
}

// Builds the bank information from a Banco, one setter per field.
InformacoesBancarias dados(const Banco& b) {
    InformacoesBancarias d;
    d.setCodigoBanco(b.banco);
    d.setCodigoAgencia(b.agencia);
    d.setDvAgencia(b.dvAgencia);
    d.setContaCorrente(b.conta);
    d.setDvContaCorrente(b.dvConta);
    return d;
}

// Reads the five fields back in the same order as the Banco members.
Banco banco(const InformacoesBancarias& d) {
    return {d.codigoBanco(), d.codigoAgencia(), d.dvAgencia(), d.contaCorrente(), d.dvContaCorrente()};
}

const Banco kBradesco{"237", "1234", "5", "98765", "0"};
// The fixed account abroad has only bank, agency and agency digit; account and its digit are
// empty.
const Banco kNovaYork{"001", "0686", "6", "", ""};
// All fields empty: what the tests expect when no bank data is kept.
const Banco kVazio{};

// Only the address type is changed; the rest of the taxpayer is as the scenario built it.
void moraNoExterior(teste_declaracao::AmbienteDeclaracao& amb, const IdDeclaracao& id) {
    amb.contribuintes.recuperar(id).endereco().setTipoEndereco(Endereco::kExterior);
}

// With a refund and an address abroad, the typed account is expected to be replaced by the fixed
// one, with one message and one save and no dialog.
TEST(RestituicaoTest, ContribuinteNoExteriorRecebeNaAgenciaNovaYorkSemDialogo) {
    Cenario c(true);
    saldoDe(c.amb, c.id, -200.00);
    moraNoExterior(c.amb, c.id);
    c.declaracao().informacoesBancarias() = dados(kBradesco);
    EXPECT_TRUE(c.resumos.restituicaoNoExterior(c.id));
    EXPECT_EQ(banco(c.declaracao().informacoesBancarias()), kNovaYork);
    EXPECT_EQ(c.mensagens.textos(), std::vector<std::string>{kMensagemExterior});
    EXPECT_EQ(c.catalogo.salvamentos, 1);
}

// The same refund in Brazil keeps the typed account, shows nothing and saves nothing.
TEST(RestituicaoTest, ContribuinteNoBrasilVaiAoDialogo) {
    Cenario c(true);
    saldoDe(c.amb, c.id, -200.00);
    c.declaracao().informacoesBancarias() = dados(kBradesco);
    EXPECT_FALSE(c.resumos.restituicaoNoExterior(c.id));
    EXPECT_EQ(banco(c.declaracao().informacoesBancarias()), kBradesco);
    EXPECT_TRUE(c.mensagens.textos().empty());
    EXPECT_EQ(c.catalogo.salvamentos, 0);
}

// The flag before and after is passed by reference. A New York account left from abroad is cleared
// back in Brazil unless the flag is still on, in which case it stays and the flag stays on.
TEST(RestituicaoTest, CamposBancariosDaPaginaDeResumo) {
    const struct {
        const char* caso;
        double saldo;
        bool exterior;
        bool marcaAntes;
        Banco antes;
        bool habilitados;
        Banco depois;
        bool marcaDepois;
    } casos[] = {
        {"restituição no Brasil", -200.00, false, false, kBradesco, true, kBradesco, false},
        {"restituição no exterior", -200.00, true, false, kBradesco, false, kNovaYork, true},
        {"imposto a pagar", 200.00, false, false, kBradesco, false, kVazio, false},
        {"saldo zero", 0.00, false, false, kBradesco, false, kVazio, false},
        {"imposto a pagar no exterior", 200.00, true, false, kNovaYork, false, kVazio, false},
        {"de volta ao Brasil: a conta de Nova York sai", -200.00, false, false, kNovaYork, true, kVazio,
         false},
        {"marca da página ainda ligada", -200.00, false, true, kNovaYork, true, kNovaYork, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DeclaracaoMemoria d(true);
        saldoDe(d.amb, d.id, c.saldo);
        if (c.exterior) moraNoExterior(d.amb, d.id);
        d.declaracao->informacoesBancarias() = dados(c.antes);
        bool marca = c.marcaAntes;
        // Returns whether the bank fields are enabled; only a refund in Brazil enables them.
        EXPECT_EQ(RegrasRestituicao::ativarCamposBancarios(*d.declaracao, marca), c.habilitados);
        EXPECT_EQ(banco(d.declaracao->informacoesBancarias()), c.depois);
        EXPECT_EQ(marca, c.marcaDepois);
    }
}

// Empty, short, out of the table and valid codes each give their own situation.
TEST(RestituicaoTest, CodigoDoBanco) {
    TabelaBancos tabela;
    const struct {
        const char* codigo;
        Codigo situacao;
    } casos[] = {
        {"237", Codigo::Valido},   {"001", Codigo::Valido},    {"", Codigo::Vazio},
        {"999", Codigo::Invalido}, {"23", Codigo::Incompleto},
    };
    // "23" has fewer than three digits, so it is incomplete rather than invalid.
    for (const auto& c : casos)
        EXPECT_EQ(RegrasRestituicao::verificarCodigoBanco(c.codigo), c.situacao) << c.codigo;
}

// A rejected entry leaves nothing stored. An empty code gets a different message from a short or
// unknown one. Abroad, any typed account gives way to the fixed one.
TEST(RestituicaoTest, DadosBancariosInformadosForaDoDialogo) {
    TabelaBancos tabela;
    const struct {
        const char* caso;
        bool exterior;
        Banco informado;
        const char* erro;  // nothing: accepted
        Banco guardado;
    } casos[] = {
        {"banco da tabela", false, kBradesco, nullptr, kBradesco},
        {"banco fora da tabela", false, {"999", "1", "", "2", ""}, "Código de Banco Inválido", kVazio},
        {"código curto", false, {"23", "1", "", "2", ""}, "Código de Banco Inválido", kVazio},
        {"sem banco", false, {"", "1", "", "2", ""}, "O código do banco deve ter 3 dígitos", kVazio},
        {"no exterior vale a conta fixa", true, kBradesco, nullptr, kNovaYork},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DeclaracaoMemoria d(true);
        if (c.exterior) moraNoExterior(d.amb, d.id);
        // A null error marks a case that must be accepted without throwing.
        if (c.erro) {
            try {
                RegrasRestituicao::informarDadosBancarios(*d.declaracao, dados(c.informado));
                ADD_FAILURE() << "aceito";
            } catch (const EErroOrva& e) {
                EXPECT_STREQ(e.what(), c.erro);
            }
        } else {
            RegrasRestituicao::informarDadosBancarios(*d.declaracao, dados(c.informado));
        }
        // Checked on both paths: after an error the stored data must still be empty.
        EXPECT_EQ(banco(d.declaracao->informacoesBancarias()), c.guardado);
    }
}

// Only the sign of the balance decides: any negative balance asks about the refund, any positive
// one about quotas, and zero asks nothing.
TEST(RestituicaoTest, PerguntaAoGravarParaEntrega) {
    const struct {
        double saldo;
        Pergunta pergunta;
    } casos[] = {
        {-0.01, Pergunta::Restituicao},
        {-500.00, Pergunta::Restituicao},
        {0.01, Pergunta::Quotas},
        {0.00, Pergunta::Nenhuma},
    };
    for (const auto& c : casos) {
        DeclaracaoMemoria d(true);
        saldoDe(d.amb, d.id, c.saldo);
        EXPECT_EQ(RegrasRestituicao::perguntaEntrega(*d.declaracao), c.pergunta) << c.saldo;
    }
    // A declaration built with false, named vazia here, also gets no question.
    DeclaracaoMemoria vazia(false);
    EXPECT_EQ(RegrasRestituicao::perguntaEntrega(*vazia.declaracao), Pergunta::Nenhuma);
}

}  // namespace
}  // namespace orva
