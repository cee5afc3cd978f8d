// The settling of the tax's balance outside the writing for delivery (the
// refund dialog, orvacli restituicao and quotas), its questions answered from
// a script: what is asked and told, and what the return keeps. The same
// steps inside the writing are GravacaoEntregaTest's.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AmbienteFachada.hpp"
#include "Roteiros.hpp"
#include "calc/RegrasQuotas.hpp"
#include "core/Excecoes.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "usecases/AcertoImposto.hpp"

namespace orva::teste {
namespace {

using teste_usecases::Registro;
using teste_usecases::RoteiroGravacao;

InformacoesBancarias conta(const char* banco) {
    InformacoesBancarias c;
    c.setCodigoBanco(banco);
    c.setCodigoAgencia("1234");
    c.setContaCorrente("123456");
    return c;
}

// Income of 30.000,00 from one company: with 1.000,00 withheld there is tax
// to pay (2.173,10), with 9.000,00 tax to refund.
struct Cenario {
    std::unique_ptr<IdDeclaracao> declaracao(double retido) {
        auto id = ambiente.novaDeclaracao(kCpf, false);
        ambiente.preencherSemErros(*id);
        ambiente.incluirRendPJ(*id, 30000.00, retido);
        return ambiente.fachada().declaracoes().localizarIdDeclaracao(kCpf);
    }
    AcertoImposto caso() { return AcertoImposto(ambiente.fachada(), perguntas); }
    Declaracao& guardada(const IdDeclaracao& id) {
        ambiente.fachada().declaracoes().reiniciar();  // as saved
        return ambiente.fachada().declaracoes().recuperarDeclaracao(id);
    }

    AmbienteFachada ambiente;
    Registro registro;
    RoteiroGravacao perguntas{registro};
};

// The account named for a return: only a refund takes one, and the bank
// must be one of the table; an account refused leaves the return as it was.
TEST(AcertoImpostoTest, ContaInformadaSoParaRestituicao) {
    {
        SCOPED_TRACE("imposto a pagar");
        Cenario c;
        auto id = c.declaracao(1000.00);
        c.perguntas.conta = conta("001");
        try {
            c.caso().informarConta(*id);
            ADD_FAILURE() << "conta aceita sem restituição";
        } catch (const EErroOrva& e) {
            EXPECT_EQ(e.mensagem(), AcertoImposto::kSemRestituicao);
        }
        EXPECT_TRUE(c.registro.empty());
        EXPECT_EQ(c.guardada(*id).informacoesBancarias().codigoBanco(), "");
    }
    for (const bool dada : {true, false}) {
        SCOPED_TRACE(dada ? "restituição, conta dada" : "restituição, nenhuma conta");
        Cenario c;
        auto id = c.declaracao(9000.00);
        if (dada) c.perguntas.conta = conta("237");
        EXPECT_EQ(c.caso().informarConta(*id), dada);
        EXPECT_EQ(c.registro, Registro{"contaRestituicao"});
        EXPECT_EQ(c.guardada(*id).informacoesBancarias().codigoBanco(), dada ? "237" : "");
    }
}

// The number of quotas given: brought within 1 and the maximum (told above
// it) and saved; with nothing to pay nothing is stored.
TEST(AcertoImpostoTest, QuotasGuardadasDentroDoMaximo) {
    const int maximo = 6;  // 2.173,10 in quotas of at least 50,00
    const struct {
        const char* caso;
        double retido;
        int digitado;
        int guardado;
        Registro registro;
    } casos[] = {
        {"dentro do máximo", 1000.00, 3, 3, {"numeroQuotas 1"}},
        {"zero vira uma", 1000.00, 0, 1, {"numeroQuotas 1"}},
        {"acima do máximo", 1000.00, 9, maximo,
         {"numeroQuotas 1", "Informação: " + std::string(RegrasQuotas::kMensagemLimite)}},
        {"nada a pagar", 9000.00, 3, 0, {"numeroQuotas 0"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Cenario c;
        auto id = c.declaracao(k.retido);
        c.perguntas.quotas = k.digitado;
        const RegrasQuotas::Resultado r = c.caso().acertarQuotas(*id);
        EXPECT_EQ(r.numeroQuotas, k.guardado);
        EXPECT_EQ(c.registro, k.registro);
        EXPECT_EQ(c.guardada(*id).quotas().numero, k.guardado);
    }
}

}  // namespace
}  // namespace orva::teste
