// Which payment slips of a return are printed: the plan the print dialog and
// orvacli both draw, a row per return and choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmbienteFachada.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "usecases/EscolhaImpressaoDarf.hpp"

namespace orva::teste {
namespace {

using Modelo = EscolhaImpressaoDarf::Modelo;
using Situacao = EscolhaImpressaoDarf::Plano::Situacao;

// A null `escolhidas` means planejarTodas; any vector goes to planejar. A requested quota the
// return lacks (4 of 3) or an empty list plans nothing. The barcode model narrows a three-quota
// return to the first quota alone, flagged as single. The SELIC notice appears only in the rows
// with more than one quota available.
TEST(EscolhaImpressaoDarfTest, PlanoDasQuotas) {
    constexpr std::vector<int>* kTodas = nullptr;
    const std::vector<int> segunda{2};
    const std::vector<int> primeiraETerceira{1, 3};
    const std::vector<int> quarta{4};
    const std::vector<int> nenhuma{};
    const struct {
        const char* caso;
        double rendimento, retido;  // complete model, no deductions
        int quotasEscolhidas;
        Modelo modelo;
        const std::vector<int>* escolhidas;
        Situacao situacao;
        std::vector<int> quotas;
        bool quotaUnica;
        int disponiveis;
        bool avisoSelic;
    } casos[] = {
        // 30.000,00: 3.173,10 of tax; 1.000,00 withheld leaves 2.173,10 to pay.
        {"três quotas, todas", 30000.0, 1000.0, 3, Modelo::SemCodigoBarras, kTodas, Situacao::Imprimir, {1, 2, 3},
         false, 3, true},
        {"três quotas, a segunda", 30000.0, 1000.0, 3, Modelo::SemCodigoBarras, &segunda, Situacao::Imprimir, {2},
         false, 3, true},
        {"três quotas, a primeira e a terceira", 30000.0, 1000.0, 3, Modelo::SemCodigoBarras, &primeiraETerceira,
         Situacao::Imprimir, {1, 3}, false, 3, true},
        {"quota que a declaração não tem", 30000.0, 1000.0, 3, Modelo::SemCodigoBarras, &quarta,
         Situacao::NadaEscolhido, {}, false, 3, true},
        {"nenhuma escolhida", 30000.0, 1000.0, 3, Modelo::SemCodigoBarras, &nenhuma, Situacao::NadaEscolhido, {},
         false, 3, true},
        {"quota única", 30000.0, 1000.0, 1, Modelo::SemCodigoBarras, kTodas, Situacao::Imprimir, {1}, true, 1, false},
        {"código de barras: só a primeira", 30000.0, 1000.0, 3, Modelo::CodigoBarras, kTodas, Situacao::Imprimir, {1},
         true, 1, false},
        // 20.000,00: 1.095,60 of tax, 2.000,00 withheld: a refund.
        {"imposto a restituir", 20000.0, 2000.0, 1, Modelo::SemCodigoBarras, kTodas, Situacao::SemDarf, {}, false, 0,
         false},
        {"nada a pagar, com código de barras", 0.0, 0.0, 1, Modelo::CodigoBarras, kTodas, Situacao::SemDarf, {}, false,
         0, false},
        // 12.740,00: 6,60 of tax, below the minimum.
        {"abaixo do mínimo", 12740.0, 0.0, 1, Modelo::SemCodigoBarras, kTodas, Situacao::ValorMinimo, {}, false, 1,
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const AmbienteFachada ambiente;
        const auto id = ambiente.novaDeclaracao();
        // With no income the return stays at zero, which gives the "nothing to pay" row.
        if (c.rendimento > 0.0) ambiente.incluirRendPJ(*id, c.rendimento, c.retido);
        Declaracao& declaracao = ambiente.fachada().declaracoes().recuperarDeclaracao(*id);
        // The chosen number of quotas is saved through the facade before the choice is built from
        // it.
        declaracao.setNumeroQuotas(c.quotasEscolhidas);
        ambiente.fachada().declaracoes().salvarDeclaracao(declaracao.id());

        const EscolhaImpressaoDarf escolha(ambiente.fachada(), *id, c.modelo);
        // A refund leaves 0 quotas available, while a tax below the minimum still counts 1; what
        // tells them apart is the plan's situation.
        EXPECT_EQ(escolha.quotas(), c.disponiveis);
        EXPECT_EQ(escolha.avisoSelic(), c.avisoSelic);
        const EscolhaImpressaoDarf::Plano plano = c.escolhidas ? escolha.planejar(*c.escolhidas) : escolha.planejarTodas();
        EXPECT_EQ(plano.situacao, c.situacao);
        EXPECT_EQ(plano.quotas, c.quotas);
        EXPECT_EQ(plano.quotaUnica, c.quotaUnica);
    }
}

}  // namespace
}  // namespace orva::teste
