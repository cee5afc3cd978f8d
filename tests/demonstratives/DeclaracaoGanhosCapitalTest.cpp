// The capital-gains and foreign-currency demonstratives plugged into a return
// of each model: their carried totals reach the exempt and the exclusively
// taxed income and the information lines of tax paid, and a fresh import takes
// them away again.
#include <gtest/gtest.h>

#include <memory>

#include "DeclaracaoMemoria.hpp"
#include "DemonstrativosImportadosMemoria.hpp"
#include "demonstratives/CadastroGanhosCapital.hpp"
#include "demonstratives/CadastroVariacaoCambial.hpp"

namespace orva {
namespace {

using teste_demonstrativos::RepositorioGanhosCapitalMemoria;
using teste_demonstrativos::RepositorioVariacaoCambialMemoria;

// A return whose demonstratives are the real registries over in-memory stores.
struct DeclaracaoComGanhos {
    // The body runs after every member is built, so ganhos and moeda already exist when the
    // records and the return receive them.
    explicit DeclaracaoComGanhos(bool modeloCompleto) : id(teste_cadastros::declaracao(modeloCompleto)) {
        // As the store hands out the exempt and exclusive records: with the
        // demonstratives whose transports they carry over.
        amb.isentos.recuperar(id).setDemonstrativosGanhosCapital(id, ganhos, moeda);
        // Both records get the same two registries, so a single import feeds the exempt and the
        // exclusive totals together.
        amb.exclusivos.recuperar(id).setDemonstrativosGanhosCapital(id, ganhos, moeda);
        // Designated initializers must follow the member order of CadastrosDeclaracao. Only the
        // two demonstratives come from this fixture; everything else comes from amb.
        const CadastrosDeclaracao cadastros{.contribuintes = amb.contribuintes,
                                            .conjuges = amb.conjuges,
                                            .inventariantes = amb.inventariantes,
                                            .dependentes = amb.dependentes,
                                            .bens = amb.bens,
                                            .dividas = amb.dividas,
                                            .rendPJ = amb.rendPJ,
                                            .alimentandos = amb.alimentandos,
                                            .pagamentos = amb.pagamentos,
                                            .rendimentosPF = amb.rendimentosPF,
                                            .isentos = amb.isentos,
                                            .exclusivos = amb.exclusivos,
                                            .rendImpostoPago = amb.rendImpostoPago,
                                            .atividadeRural = amb.rural,
                                            .ganhosCapital = ganhos,
                                            .moedaEstrangeira = moeda,
                                            .rendaVariavel = amb.rendaVariavel};
        // Only the model differs; both models are built over the same registries.
        if (modeloCompleto)
            declaracao = std::make_unique<DeclaracaoCompleta>(id, cadastros);
        else
            declaracao = std::make_unique<DeclaracaoSimplificada>(id, cadastros);
    }

    // What the companion programs exported for this return.
    void importar() const {
        // Each demonstrative is reset before its totals are written, so an import replaces
        // whatever an earlier import carried.
        TransportesGanhoCapital gc;
        gc.setTotalExclusivo(1000.10);
        gc.setTotalPequenoValor(200.20);
        gc.setTotalUnicoImovel(300.30);
        gc.setTotalReducao(400.40);
        gc.setTotalImpostoPago(150.15);
        ganhos.reiniciar(id);
        ganhos.gravarTransportes(id, gc);

        TransportesVariacaoCambial vc;
        vc.setIsentoBens(50.05);
        vc.setExclusivoBens(60.06);
        vc.setExclusivoEspecie(70.07);
        vc.setImpostoBens(9.09);
        vc.setImpostoEspecie(10.50);
        moeda.reiniciar(id);
        moeda.gravarTransportes(id, vc);
    }

    teste_declaracao::AmbienteDeclaracao amb;
    RepositorioGanhosCapitalMemoria repGanhos;
    CadastroGanhosCapital ganhos{repGanhos};
    RepositorioVariacaoCambialMemoria repMoeda;
    CadastroVariacaoCambial moeda{repMoeda};
    IdDeclaracao id;
    std::unique_ptr<Declaracao> declaracao;
};

// Sole property + small value + reduction + foreign-currency assets.
constexpr double kIsentosTransportados = 300.30 + 200.20 + 400.40 + 50.05;
// Capital gains + foreign-currency assets + foreign currency in cash.
constexpr double kExclusivosTransportados = 1000.10 + 60.06 + 70.07;

// Pairs a model with a function that types income into the fichas where that model keeps it.
struct Modelo {
    const char* nome;
    bool completo;
    // The typed exempt and exclusive income of the model's own fichas.
    void (*digitar)(DeclaracaoComGanhos&);
};

// Both models type 100.00 of exempt and 500.00 of exclusive income, so one set of expectations
// covers both.
const Modelo kModelos[] = {
    {"complete", true,
     [](DeclaracaoComGanhos& d) {
         d.amb.isentos.recuperar(d.id).setIsentoPoupanca(100.00);
         d.amb.exclusivos.recuperar(d.id).setRendAplicacoesFinanceiras(500.00);
     }},
    {"simplified", false,
     [](DeclaracaoComGanhos& d) {
         RendImpostoPago& r = d.amb.rendImpostoPago.recuperar(d.id);
         r.setRendIsentosNaoTributaveis(100.00);
         r.setRendTribExclusiva(500.00);
     }},
};

TEST(DeclaracaoGanhosCapitalTest, TheCarriedTotalsReachExemptAndExclusiveIncomeInBothModels) {
    for (const auto& modelo : kModelos) {
        DeclaracaoComGanhos d(modelo.completo);
        modelo.digitar(d);
        // Before the import, the totals hold only the typed amounts.
        EXPECT_DOUBLE_EQ(d.declaracao->totalIsentos(), 100.00) << modelo.nome << ", before the import";
        EXPECT_DOUBLE_EQ(d.declaracao->totalTributacaoExclusiva(), 500.00)
            << modelo.nome << ", before the import";

        d.importar();

        // Exempt total is 100.00 + 950.95 = 1050.95, and exclusive total is 500.00 + 1130.23 =
        // 1630.23. A tolerance is used because adding these doubles in a different order can
        // change the last bits.
        EXPECT_NEAR(d.declaracao->totalIsentos(), 100.00 + kIsentosTransportados, 1e-9) << modelo.nome;
        EXPECT_NEAR(d.declaracao->totalTributacaoExclusiva(), 500.00 + kExclusivosTransportados, 1e-9)
            << modelo.nome;
    }
}

TEST(DeclaracaoGanhosCapitalTest, TheTaxOnTheGainsIsInformationAndNeverTaxPaid) {
    for (const auto& modelo : kModelos) {
        DeclaracaoComGanhos d(modelo.completo);
        d.importar();
        // The three tax figures read back exactly as imported, while the tax-paid total stays at
        // zero.
        EXPECT_DOUBLE_EQ(d.declaracao->impostoPagoGanhosCapital(), 150.15) << modelo.nome;
        EXPECT_DOUBLE_EQ(d.declaracao->impostoPagoMoedaEstrangeiraBens(), 9.09) << modelo.nome;
        EXPECT_DOUBLE_EQ(d.declaracao->impostoPagoMoedaEstrangeiraEspecie(), 10.50) << modelo.nome;
        EXPECT_DOUBLE_EQ(d.declaracao->totalImpostoPago(), 0.0) << modelo.nome;
        EXPECT_DOUBLE_EQ(d.declaracao->impostoDevido(), 0.0) << modelo.nome;  // none of it is taxable income
    }
}

TEST(DeclaracaoGanhosCapitalTest, AFreshImportTakesTheOldTotalsAway) {
    for (const auto& modelo : kModelos) {
        DeclaracaoComGanhos d(modelo.completo);
        d.importar();
        // A reset with no new totals leaves zero behind. Nothing was typed here, so every figure
        // returns to zero.
        d.ganhos.reiniciar(d.id);
        d.moeda.reiniciar(d.id);
        EXPECT_DOUBLE_EQ(d.declaracao->totalIsentos(), 0.0) << modelo.nome;
        EXPECT_DOUBLE_EQ(d.declaracao->totalTributacaoExclusiva(), 0.0) << modelo.nome;
        EXPECT_DOUBLE_EQ(d.declaracao->impostoPagoGanhosCapital(), 0.0) << modelo.nome;
    }
}

TEST(DeclaracaoGanhosCapitalTest, SavingAndLoadingTheReturnReachBothDemonstratives) {
    DeclaracaoComGanhos d(true);
    d.declaracao->salvarTudo();
    // Saves are counted per identifier for the lists and once for the totals, so each value of 1
    // means a single save reached that store.
    EXPECT_EQ(d.repGanhos.imoveis.salvamentos[d.id.identificador()], 1);
    EXPECT_EQ(d.repGanhos.totais.salvamentos, 1);
    EXPECT_EQ(d.repMoeda.moedas.salvamentos[d.id.identificador()], 1);
    EXPECT_EQ(d.repMoeda.totais.salvamentos, 1);

    // The total of 1 shows that only this load read these lists; neither construction nor the save
    // did.
    d.declaracao->carregarTudo();
    EXPECT_EQ(d.repGanhos.participacoesSocietarias.recuperacoes, 1);
    EXPECT_EQ(d.repMoeda.operacoesMistas.recuperacoes, 1);
}

}  // namespace
}  // namespace orva
