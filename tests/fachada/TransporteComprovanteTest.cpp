// An income receipt carried into the fichas of a complete and of a simplified
// return: which ficha each box reaches, what is stored, and what is not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AmbienteFachada.hpp"
#include "fachada/ComprovanteRendimentos.hpp"
#include "fachada/TransporteComprovante.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/Pagamento.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendTribExclusiva.hpp"

namespace orva::teste {
namespace {

// A receipt with every box filled, each with its own amount.
ComprovanteRendimentos comprovanteCheio() {
    // Each box has a different amount, so any sum asserted below shows which boxes it is made of.
    // For example, 1400 is diárias 200 plus microempresa 500 plus outros isentos 700.
    ComprovanteRendimentos c;
    c.nomeFonte = "EMPRESA LTDA";
    c.cnpjCpfFonte = "11222333000181";
    c.totalRendimentos = 50000.00;
    c.previdenciaOficial = 4000.00;
    c.previdenciaPrivada = 1200.00;
    // Private pension of this kind becomes a payment with code "07". The dependent test's kFAPI
    // becomes "08".
    c.tipoPrevidencia = Pagamento::kPrevidenciaPrivada;
    c.pensaoAlimenticia = 3000.00;
    c.impostoRetido = 6000.00;
    c.isentoAposentadoria = 100.00;
    c.diarias = 200.00;
    c.molestiaGrave = 300.00;
    c.lucrosDividendos = 400.00;
    c.microempresa = 500.00;
    c.indenizacoes = 600.00;
    c.outrosIsentos = 700.00;
    c.descricaoOutrosIsentos = "Auxílio";
    c.decimoTerceiro = 4100.00;
    c.outrosExclusivos = 800.00;
    c.descricaoOutrosExclusivos = "Prêmio";
    return c;
}

class TransporteComprovanteTest : public ::testing::Test {
protected:
    IFachadaORVA& fachada() { return ambiente.fachada(); }
    // What the store kept: the open return is forgotten and read again.
    void releitura() { fachada().declaracoes().reiniciar(); }

    AmbienteFachada ambiente;
};

TEST_F(TransporteComprovanteTest, DeclaracaoCompletaDoTitular) {
    // The second argument true asks for the complete model; the simplified test passes false.
    const auto id = ambiente.novaDeclaracao(kCpf, true);
    TransporteComprovante::transportar(fachada(), *id, comprovanteCheio());
    // Drops the open return so every assertion below reads what was stored, not what is still in
    // memory.
    releitura();

    const auto itens = fachada().rendimentos().listarRendPJ(*id, Beneficiario::Titular);
    ASSERT_EQ(itens->contar(), 1);
    const RendPJ& item = *itens->primeiro();
    EXPECT_EQ(item.nomeFontePagadora(), "EMPRESA LTDA");
    EXPECT_EQ(item.cgcCpf(), "11222333000181");
    EXPECT_DOUBLE_EQ(item.rendimento(), 50000.00);
    EXPECT_DOUBLE_EQ(item.previdenciaOficial(), 4000.00);
    EXPECT_DOUBLE_EQ(item.impostoRetidoFonte(), 6000.00);
    EXPECT_DOUBLE_EQ(item.decimoTerceiro(), 4100.00);
    EXPECT_FALSE(item.ehDependente());
    // A receipt of the holder adds nothing to the dependents' list.
    EXPECT_EQ(fachada().rendimentos().listarRendPJ(*id, Beneficiario::Dependentes)->contar(), 0);

    const RendIsentosNaoTributaveis& isentos = fachada().rendimentos().rendIsentos(*id);
    EXPECT_DOUBLE_EQ(isentos.isentoAposentadoria(), 100.00);
    // The serious-illness box (molestiaGrave 300) lands in isentoPensao.
    EXPECT_DOUBLE_EQ(isentos.isentoPensao(), 300.00);
    EXPECT_DOUBLE_EQ(isentos.isentoLucros(), 400.00);
    EXPECT_DOUBLE_EQ(isentos.isentoIndenizacao(), 600.00);
    // The description is the typed "Auxílio" followed by the texts added for diárias and
    // microempresa. The two-receipt test shows such amounts accumulate rather than being replaced.
    EXPECT_DOUBLE_EQ(isentos.isentoOutros(), 200.00 + 500.00 + 700.00);
    // Cut to the ficha's 60 characters.
    EXPECT_EQ(isentos.isentoDescricao(), "Auxílio Diárias e ajuda de custo, Valores pagos a titular de");
    // The holder's exempt amounts do not touch the dependents' total.
    EXPECT_DOUBLE_EQ(isentos.rendDependentes(), 0.0);

    const RendTribExclusiva& exclusiva = fachada().rendimentos().rendTribExclusiva(*id);
    EXPECT_DOUBLE_EQ(exclusiva.outros(), 800.00);
    EXPECT_EQ(exclusiva.descricaoOutros(), "Prêmio");
    // The 13th salary is there through the income item, not added twice.
    EXPECT_DOUBLE_EQ(exclusiva.decimoTerceiroTitular(), 4100.00);

    // Two payments are made in this order: first the private pension (1200, code from
    // tipoPrevidencia), then the alimony (3000, code "06"). The alimony payment carries no
    // beneficiary name or NI.
    const auto pagamentos = fachada().deducoes().listarPagamentos(*id);
    ASSERT_EQ(pagamentos->contar(), 2);
    EXPECT_EQ(pagamentos->item(0)->codigo(), "07");
    EXPECT_DOUBLE_EQ(pagamentos->item(0)->valorPago(), 1200.00);
    EXPECT_EQ(pagamentos->item(1)->codigo(), "06");
    EXPECT_DOUBLE_EQ(pagamentos->item(1)->valorPago(), 3000.00);
    EXPECT_EQ(pagamentos->item(1)->nome(), "");
    EXPECT_EQ(pagamentos->item(1)->niBeneficiario(), "");
}

TEST_F(TransporteComprovanteTest, DeclaracaoCompletaDeDependente) {
    const auto id = ambiente.novaDeclaracao(kCpf, true);
    ComprovanteRendimentos c = comprovanteCheio();
    // A dependent's receipt sends the income item to the dependents' list, carrying the
    // dependent's CPF.
    c.dependente = true;
    c.cpfDependente = "11144477735";
    c.tipoPrevidencia = Pagamento::kFAPI;
    TransporteComprovante::transportar(fachada(), *id, c);
    releitura();

    const auto itens = fachada().rendimentos().listarRendPJ(*id, Beneficiario::Dependentes);
    ASSERT_EQ(itens->contar(), 1);
    EXPECT_TRUE(itens->primeiro()->ehDependente());
    EXPECT_EQ(itens->primeiro()->cpfBeneficiario(), "11144477735");
    EXPECT_EQ(fachada().rendimentos().listarRendPJ(*id, Beneficiario::Titular)->contar(), 0);

    const RendIsentosNaoTributaveis& isentos = fachada().rendimentos().rendIsentos(*id);
    // For a dependent, every exempt box collapses into one total, 100+200+300+400+500+600+700 =
    // 2800. The holder's other-exempt amount and its description stay empty.
    EXPECT_DOUBLE_EQ(isentos.rendDependentes(), 2800.00);
    EXPECT_DOUBLE_EQ(isentos.isentoOutros(), 0.0);
    EXPECT_EQ(isentos.isentoDescricao(), "");
    const RendTribExclusiva& exclusiva = fachada().rendimentos().rendTribExclusiva(*id);
    // Here 800 is outrosExclusivos alone; the 4100 of the 13th salary is not in this total.
    EXPECT_DOUBLE_EQ(exclusiva.rendDependentes(), 800.00);
    EXPECT_DOUBLE_EQ(exclusiva.outros(), 0.0);
    // item(0) is the private-pension payment, its code now given by kFAPI.
    EXPECT_EQ(fachada().deducoes().listarPagamentos(*id)->item(0)->codigo(), "08");
}

TEST_F(TransporteComprovanteTest, DeclaracaoSimplificada) {
    const struct {
        bool dependente;
        double isentos, exclusivos, decimo;  // titular's or dependents' fields of the other-income record
    } casos[] = {{false, 2800.00, 800.00, 4100.00}, {true, 2800.00, 800.00, 4100.00}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.dependente ? "dependente" : "titular");
        // A separate environment for each case gives each one its own store for the same CPF.
        AmbienteFachada ambienteCaso;
        IFachadaORVA& f = ambienteCaso.fachada();
        const auto id = ambienteCaso.novaDeclaracao(kCpf, false);
        ComprovanteRendimentos c = comprovanteCheio();
        c.dependente = caso.dependente;
        TransporteComprovante::transportar(f, *id, c);
        // Reading again shows what was stored, as in releitura().
        f.declaracoes().reiniciar();

        const Beneficiario lista = caso.dependente ? Beneficiario::Dependentes : Beneficiario::Titular;
        const auto itens = f.rendimentos().listarRendPJ(*id, lista);
        ASSERT_EQ(itens->contar(), 1);
        EXPECT_DOUBLE_EQ(itens->primeiro()->rendimento(), 50000.00);
        EXPECT_DOUBLE_EQ(itens->primeiro()->impostoRetidoFonte(), 6000.00);
        // In the simplified model the item keeps only income and withheld tax. Official pension
        // and 13th are zero here, and the 13th goes to RendImpostoPago instead.
        EXPECT_DOUBLE_EQ(itens->primeiro()->previdenciaOficial(), 0.0);
        EXPECT_DOUBLE_EQ(itens->primeiro()->decimoTerceiro(), 0.0);

        const RendImpostoPago& d = f.rendimentos().rendImpostoPago(*id);
        // The expected value on the side the receipt did not reach.
        const double z = 0.0;
        EXPECT_DOUBLE_EQ(d.rendIsentosNaoTributaveis(), caso.dependente ? z : caso.isentos);
        EXPECT_DOUBLE_EQ(d.rendTribExclusiva(), caso.dependente ? z : caso.exclusivos);
        EXPECT_DOUBLE_EQ(d.decimoTerceiroTitular(), caso.dependente ? z : caso.decimo);
        EXPECT_DOUBLE_EQ(d.rendIsentosNaoTributaveisDependentes(), caso.dependente ? caso.isentos : z);
        EXPECT_DOUBLE_EQ(d.rendTribExclusivaDependentes(), caso.dependente ? caso.exclusivos : z);
        EXPECT_DOUBLE_EQ(d.decimoTerceiroDependentes(), caso.dependente ? caso.decimo : z);
        // No payment, and the fichas of the complete model untouched.
        EXPECT_EQ(f.deducoes().listarPagamentos(*id)->contar(), 0);
        EXPECT_EQ(f.rendimentos().rendIsentos(*id).isentoDescricao(), "");
    }
}

TEST_F(TransporteComprovanteTest, QuandoHaItemDeRendimento) {
    const struct {
        const char* nome;
        // Each case fills a single box of an otherwise empty receipt.
        std::function<void(ComprovanteRendimentos&)> preencher;
        bool haItem;
    } casos[] = {
        {"só um valor isento", [](ComprovanteRendimentos& c) { c.diarias = 10.00; }, false},
        {"nome da fonte em branco", [](ComprovanteRendimentos& c) { c.nomeFonte = "   "; }, false},
        {"só o nome da fonte", [](ComprovanteRendimentos& c) { c.nomeFonte = "X"; }, true},
        {"só o CNPJ", [](ComprovanteRendimentos& c) { c.cnpjCpfFonte = "11222333000181"; }, true},
        {"só o imposto retido", [](ComprovanteRendimentos& c) { c.impostoRetido = 1.00; }, true},
        {"só o décimo terceiro", [](ComprovanteRendimentos& c) { c.decimoTerceiro = 1.00; }, true},
        {"só a previdência oficial", [](ComprovanteRendimentos& c) { c.previdenciaOficial = 1.00; }, true},
    };
    // The same rule is checked in both models.
    for (const bool completa : {true, false}) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.nome) + (completa ? " (completa)" : " (simplificada)"));
            AmbienteFachada ambienteCaso;
            const auto id = ambienteCaso.novaDeclaracao(kCpf, completa);
            ComprovanteRendimentos c;
            caso.preencher(c);
            TransporteComprovante::transportar(ambienteCaso.fachada(), *id, c);
            EXPECT_EQ(ambienteCaso.fachada().rendimentos().listarRendPJ(*id, Beneficiario::Titular)->contar(),
                      caso.haItem ? 1 : 0);
        }
    }
}

// Transporting the same receipt twice adds rather than replaces, giving two items. The sums
// double: other exempt 2 × 1400, pension-exempt 200, other exclusive 1600. Descriptions are joined
// with a space, and there are four payments.
TEST_F(TransporteComprovanteTest, DuasVezesDobraAsSomas) {
    const auto id = ambiente.novaDeclaracao(kCpf, true);
    TransporteComprovante::transportar(fachada(), *id, comprovanteCheio());
    TransporteComprovante::transportar(fachada(), *id, comprovanteCheio());
    releitura();
    EXPECT_EQ(fachada().rendimentos().listarRendPJ(*id, Beneficiario::Titular)->contar(), 2);
    EXPECT_DOUBLE_EQ(fachada().rendimentos().rendIsentos(*id).isentoOutros(), 2 * 1400.00);
    EXPECT_DOUBLE_EQ(fachada().rendimentos().rendIsentos(*id).isentoAposentadoria(), 200.00);
    EXPECT_DOUBLE_EQ(fachada().rendimentos().rendTribExclusiva(*id).outros(), 1600.00);
    EXPECT_EQ(fachada().rendimentos().rendTribExclusiva(*id).descricaoOutros(), "Prêmio Prêmio");
    EXPECT_EQ(fachada().deducoes().listarPagamentos(*id)->contar(), 4);
}

// With tipoPrevidencia left at its default, the private-pension amount creates no payment.
TEST_F(TransporteComprovanteTest, PrevidenciaPrivadaSemTipoNaoCriaPagamento) {
    const auto id = ambiente.novaDeclaracao(kCpf, true);
    ComprovanteRendimentos c;
    c.previdenciaPrivada = 500.00;
    TransporteComprovante::transportar(fachada(), *id, c);
    EXPECT_EQ(fachada().deducoes().listarPagamentos(*id)->contar(), 0);
}

// The previous description and the typed one are joined by " ,". A diárias amount adds " Diárias e
// ajuda de custo" and a microempresa amount adds the micro-enterprise text with its trailing
// space. For example, "Bolsa" + "Auxílio" with diárias 1.00 gives "Bolsa ,Auxílio Diárias e ajuda
// de custo".
TEST(DescricaoIsentos, AnteriorDigitadaESufixos) {
    const struct {
        const char* anterior;
        const char* digitada;
        double diarias, microempresa;
        const char* esperada;
    } casos[] = {
        {"Bolsa", "Auxílio", 1.00, 0.0, "Bolsa ,Auxílio Diárias e ajuda de custo"},
        {"", "Auxílio", 0.0, 0.0, "Auxílio"},
        {"", "", 1.00, 0.0, " Diárias e ajuda de custo"},
        {"", "", 0.0, 1.00, " Valores pagos a titular de micro e pequena empresa "},
        {"Bolsa", "", 0.0, 1.00, "Bolsa , Valores pagos a titular de micro e pequena empresa "},
        // Nothing to add: the description stays as it was.
        {"Bolsa", "", 0.0, 0.0, "Bolsa"},
        {"", "", 0.0, 0.0, ""},
    };
    for (const auto& caso : casos) {
        ComprovanteRendimentos c;
        c.descricaoOutrosIsentos = caso.digitada;
        c.diarias = caso.diarias;
        c.microempresa = caso.microempresa;
        // The inputs are streamed so a failing case can be identified.
        EXPECT_EQ(TransporteComprovante::descricaoIsentos(caso.anterior, c), caso.esperada)
            << caso.anterior << " + " << caso.digitada;
    }
}

}  // namespace
}  // namespace orva::teste
