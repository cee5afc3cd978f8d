// The capital-gains demonstrative: the twelve months of instalments, the lists
// in import order found by item number, the totals carried to the return, and
// an import starting the demonstrative afresh.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "DemonstrativosImportadosMemoria.hpp"
#include "demonstratives/CadastroGanhosCapital.hpp"

namespace orva {
namespace {

using teste_demonstrativos::RepositorioGanhosCapitalMemoria;

// Builds a return id from the CPF and also sets that CPF on it; both fixture ids below are made
// this way.
IdDeclaracao declaracao(const std::string& cpf) {
    IdDeclaracao id(cpf);
    id.setCpf(cpf);
    return id;
}

// Makes one instalment for month m with the amount received. The month is not checked here, so
// cases can pass 0, 13 or -1 and leave the filtering to the collection.
CalculoPrazoGanhoCapital mes(int m, double recebido) {
    CalculoPrazoGanhoCapital c(m);
    c.setRecebido(recebido);
    return c;
}

// One table row: the entries as exported, in the order given, and the amount each month must read
// afterwards.
struct CasoMeses {
    const char* caso;
    std::vector<CalculoPrazoGanhoCapital> exportados;
    std::map<int, double> recebidoPorMes;  // months not named received nothing
};

// Whatever is passed in, the collection holds exactly months 1 to 12 in order. A later entry for a
// month replaces an earlier one, months outside 1..12 are dropped, and any list of more than
// twelve entries is ignored as a whole.
TEST(ColecaoCalculoPrazoGanhoCapitalTest, EveryMonthTakesItsPlaceAndTheYearIsAlwaysWhole) {
    std::vector<CalculoPrazoGanhoCapital> anoInteiro;
    for (int m = 1; m <= 12; ++m) anoInteiro.push_back(mes(m, 10.0 * m));
    // Thirteen entries: the whole year plus a second January. The expected map is empty, so every
    // month must read 0, not even the first twelve are kept.
    std::vector<CalculoPrazoGanhoCapital> treze = anoInteiro;
    treze.push_back(mes(1, 999.0));
    std::map<int, double> todos;
    // Month m expects 10 × m, e.g. month 7 reads 70.0, matching what anoInteiro received.
    for (int m = 1; m <= 12; ++m) todos[m] = 10.0 * m;

    const CasoMeses casos[] = {
        {"nothing received", {}, {}},
        {"only March", {mes(3, 1500.0)}, {{3, 1500.0}}},
        {"given out of order", {mes(11, 7.0), mes(2, 5.0)}, {{2, 5.0}, {11, 7.0}}},
        {"a later entry of a month replaces an earlier one", {mes(6, 100.0), mes(6, 250.0)}, {{6, 250.0}}},
        {"months outside the year are dropped",
         {mes(0, 5.0), mes(13, 7.0), mes(12, 9.0), mes(-1, 3.0)},
         {{12, 9.0}}},
        {"the whole year", anoInteiro, todos},
        {"more entries than months: none is trusted", treze, {}},
    };
    for (const auto& caso : casos) {
        const ColecaoCalculoPrazoGanhoCapital ano(caso.exportados);
        // ASSERT rather than EXPECT, because the walk below counts on twelve entries. A wrong
        // count ends the whole test there.
        ASSERT_EQ(ano.contar(), 12) << caso.caso;
        int m = 0;
        // Iteration must visit the months in order. m counts positions, so the n-th entry visited
        // has to be month n.
        for (const auto& entrada : ano) {
            ++m;
            EXPECT_EQ(entrada.mesRecebimento(), m) << caso.caso;
            // Compares addresses: iterating and mes(m) must reach the same stored entry, not two
            // copies.
            EXPECT_EQ(&entrada, &ano.mes(m)) << caso.caso;
            // A month absent from the expected map must read 0.0, as the field comment says.
            const auto esperado = caso.recebidoPorMes.find(m);
            EXPECT_DOUBLE_EQ(entrada.recebido(),
                             esperado == caso.recebidoPorMes.end() ? 0.0 : esperado->second)
                << caso.caso << ", month " << m;
        }
    }
}

// mes is indexed from 1 and range-checked: 0 and 13 throw std::out_of_range, and 12 is the last
// valid month. Even a default-built collection already holds all twelve months.
TEST(ColecaoCalculoPrazoGanhoCapitalTest, OnlyMonthsOfTheYearCanBeRead) {
    const ColecaoCalculoPrazoGanhoCapital ano;
    EXPECT_THROW(ano.mes(0), std::out_of_range);
    EXPECT_THROW(ano.mes(13), std::out_of_range);
    EXPECT_EQ(ano.mes(12).mesRecebimento(), 12);
}

// An item's instalments go through the same collection. Setting March alone leaves April at 0.
// Setting an empty list afterwards clears March again instead of keeping the earlier value.
TEST(BemGanhoCapitalTest, AnItemsInstalmentsFollowTheRuleOfTheYear) {
    BemMovelGanhoCapital bem;
    bem.setCalculosPrazo({mes(3, 800.0)});
    EXPECT_DOUBLE_EQ(bem.calculosPrazo().mes(3).recebido(), 800.0);
    EXPECT_DOUBLE_EQ(bem.calculosPrazo().mes(4).recebido(), 0.0);
    bem.setCalculosPrazo({});  // a new import of the item leaves no month behind
    EXPECT_DOUBLE_EQ(bem.calculosPrazo().mes(3).recebido(), 0.0);
}

// temCalculoImposto behaves as the OR of the two form flags. It is false only when neither flag is
// set.
TEST(BemGanhoCapitalTest, TheTaxComputationExistsInEitherOfItsForms) {
    struct Caso {
        bool prazo, calculo, esperado;
    };
    for (const Caso c : {Caso{false, false, false}, Caso{true, false, true}, Caso{false, true, true},
                         Caso{true, true, true}}) {
        BemImovelGanhoCapital bem;
        bem.setIndFichaPrazo(c.prazo);
        bem.setIndFichaCalculo(c.calculo);
        EXPECT_EQ(bem.temCalculoImposto(), c.esperado) << "prazo " << c.prazo << ", cálculo " << c.calculo;
    }
}

// operacaoDePermuta looks for the word "permuta" anywhere in the description, ignoring letter
// case. "Venda e Permuta" matches. An empty description does not match, and neither does a split
// word such as "PERMUT A".
TEST(BemImovelGanhoCapitalTest, AnExchangeIsNamedInAnyCaseOfLetters) {
    struct Caso {
        const char* descricao;
        bool permuta;
    };
    const Caso casos[] = {
        {"PERMUTA COM TORNA", true},
        {"permuta com torna", true},
        {"Venda e Permuta", true},
        {"venda", false},
        {"", false},
        {"PERMUT A", false},
    };
    for (const auto& c : casos) {
        BemImovelGanhoCapital bem;
        bem.setDescricaoOperacao(c.descricao);
        EXPECT_EQ(bem.operacaoDePermuta(), c.permuta) << c.descricao;
    }
}

// Species codes 1 to 4 have names. Any other code, e.g. 0 or 5, gives an empty string rather than
// an error.
TEST(CustoAquisicaoParticipacaoSocietariaTest, KindsOfShareByCode) {
    const std::pair<int, const char*> casos[] = {
        {1, "Ação preferencial nominativa"},
        {2, "Ação ordinária nominativa"},
        {3, "Quota"},
        {4, "Outras"},
        {0, ""},
        {5, ""},
    };
    for (const auto& [codigo, nome] : casos)
        EXPECT_EQ(CustoAquisicaoParticipacaoSocietaria::descricaoDaEspecie(codigo), nome) << codigo;
}

// The fixture holds an in-memory repository whose counters show what reached storage. It holds the
// cadastro built on it and two returns with different CPFs, used to show that data never crosses
// between returns.
class CadastroGanhosCapitalTest : public ::testing::Test {
protected:
    // Builds an item of any of the three kinds with its item number and description set, ready to
    // be passed to incluir.
    template <class Bem>
    std::unique_ptr<Bem> bem(int numero, const char* descricao) {
        auto b = std::make_unique<Bem>();
        b->setNumeroItem(numero);
        b->setDescricaoBem(descricao);
        return b;
    }

    RepositorioGanhosCapitalMemoria repositorio;
    // repositorio must stay declared before cadastro: members are initialised in declaration
    // order, so this way the cadastro is given an already constructed repository.
    CadastroGanhosCapital cadastro{repositorio};
    // The same object seen through the interface used for the totals and for saving. It is
    // declared after cadastro for the same ordering reason.
    const IDemonstrativoGanhosCapital& demonstrativo = cadastro;  // as the return reaches it
    IdDeclaracao id = declaracao("11144477735");
    IdDeclaracao outra = declaracao("52998224725");
};

using TotalGC = double (IDemonstrativoGanhosCapital::*)(const IdDeclaracao&) const;
using SetterGC = void (TransportesGanhoCapital::*)(double);

// For each of the five totals, only that total is imported and then all five are read back. Each
// pass imports a fresh TransportesGanhoCapital, so totals are replaced, not summed. After the
// TotalReducao pass, TotalExclusivo from the first pass reads 0 again.
TEST_F(CadastroGanhosCapitalTest, EachTotalReachesTheReturnAsImported) {
    struct Caso {
        const char* total;
        SetterGC set;
        TotalGC get;
    };
    const Caso casos[] = {
        {"TotalExclusivo", &TransportesGanhoCapital::setTotalExclusivo,
         &IDemonstrativoGanhosCapital::totalExclusivo},
        {"TotalPequenoValor", &TransportesGanhoCapital::setTotalPequenoValor,
         &IDemonstrativoGanhosCapital::totalPequenoValor},
        {"TotalUnicoImovel", &TransportesGanhoCapital::setTotalUnicoImovel,
         &IDemonstrativoGanhosCapital::totalUnicoImovel},
        {"TotalReducao", &TransportesGanhoCapital::setTotalReducao,
         &IDemonstrativoGanhosCapital::totalReducao},
        {"TotalImpostoPago", &TransportesGanhoCapital::setTotalImpostoPago,
         &IDemonstrativoGanhosCapital::totalImpostoPago},
    };
    for (const auto& c : casos) {
        TransportesGanhoCapital totais;
        (totais.*c.set)(1234.57);
        // Stores the totals under id only; the other return is checked below to stay at zero.
        cadastro.gravarTransportes(id, totais);
        // Compares member pointers: only the getter paired with the setter just used may read
        // 1234.57.
        for (const auto& outro : casos)
            EXPECT_DOUBLE_EQ((demonstrativo.*outro.get)(id), outro.get == c.get ? 1234.57 : 0.0)
                << "imported " << c.total << ", read " << outro.total;
        EXPECT_DOUBLE_EQ((demonstrativo.*c.get)(outra), 0.0) << c.total << " of another return";
    }
    // Five passes make five saves, so gravarTransportes writes through to the repository on every
    // call.
    EXPECT_EQ(repositorio.totais.salvamentos, 5);  // each import of the totals is saved at once
}

// 10.239 is kept with three decimals rather than rounded to cents, and a negative reduction keeps
// its sign.
TEST_F(CadastroGanhosCapitalTest, TotalsAreCarriedAsReceivedWithoutRounding) {
    TransportesGanhoCapital totais;
    totais.setTotalExclusivo(10.239);
    totais.setTotalReducao(-5.0);
    cadastro.gravarTransportes(id, totais);
    EXPECT_DOUBLE_EQ(demonstrativo.totalExclusivo(id), 10.239);
    EXPECT_DOUBLE_EQ(demonstrativo.totalReducao(id), -5.0);
}

// With nothing imported, each list still exists, so the pointers are safe to dereference here, and
// each list is empty. primeiro and porNumeroItem return nullptr on an empty list, the totals read
// 0, and the demonstrative is not filled.
TEST_F(CadastroGanhosCapitalTest, AReturnWithoutCapitalGainsHasEmptyListsAndZeroTotals) {
    EXPECT_TRUE(cadastro.bensImoveis(id)->vazia());
    EXPECT_TRUE(cadastro.bensMoveis(id)->vazia());
    EXPECT_TRUE(cadastro.participacoes(id)->vazia());
    EXPECT_EQ(cadastro.bensImoveis(id)->primeiro(), nullptr);
    EXPECT_EQ(cadastro.bensImoveis(id)->porNumeroItem(1), nullptr);
    EXPECT_DOUBLE_EQ(demonstrativo.totalExclusivo(id), 0.0);
    EXPECT_FALSE(cadastro.preenchido(id));
}

// Each kind of item has its own list, kept in import order and not sorted by number: 7, 12, 3
// stays in that order. ultimo is therefore item 3, the last one imported.
TEST_F(CadastroGanhosCapitalTest, ListsKeepImportOrderAndFindItemsByNumber) {
    cadastro.incluir(id, bem<BemImovelGanhoCapital>(7, "CASA"));
    cadastro.incluir(id, bem<BemImovelGanhoCapital>(12, "APARTAMENTO"));
    cadastro.incluir(id, bem<BemImovelGanhoCapital>(3, "TERRENO"));
    cadastro.incluir(id, bem<BemMovelGanhoCapital>(12, "AUTOMOVEL"));
    auto participacao = bem<BemParticipacaoSocietariaGanhoCapital>(1, "");
    participacao->setNomeSociedade("EMPRESA S/A");
    cadastro.incluir(id, std::move(participacao));

    const auto imoveis = cadastro.bensImoveis(id);
    ASSERT_EQ(imoveis->contar(), 3);
    std::vector<std::string> ordem;
    // Walks the list forward until proximo returns nullptr after the last item.
    for (const auto* b = imoveis->primeiro(); b; b = imoveis->proximo(b)) ordem.push_back(b->descricaoBem());
    EXPECT_EQ(ordem, (std::vector<std::string>{"CASA", "APARTAMENTO", "TERRENO"}));
    EXPECT_EQ(imoveis->ultimo()->numeroItem(), 3);
    // The ends have no neighbours: no next item after the last, no previous one before the first.
    EXPECT_FALSE(imoveis->temProximo(imoveis->ultimo()));
    EXPECT_FALSE(imoveis->temAnterior(imoveis->primeiro()));

    // The number is looked up in its own list only.
    EXPECT_EQ(imoveis->porNumeroItem(12)->descricaoBem(), "APARTAMENTO");
    // Number 12 is also used in the movable list, and there it finds the car, not the apartment.
    EXPECT_EQ(cadastro.bensMoveis(id)->porNumeroItem(12)->descricaoBem(), "AUTOMOVEL");
    // Item 1 exists only among the shareholdings, so looking it up among the properties finds
    // nothing.
    EXPECT_EQ(imoveis->porNumeroItem(1), nullptr);
    EXPECT_EQ(cadastro.participacoes(id)->porNumeroItem(1)->nomeSociedade(), "EMPRESA S/A");
    EXPECT_TRUE(cadastro.bensImoveis(outra)->vazia());
}

// The lists inside an item also keep insertion order: reduction years and acquisition costs come
// back as they were added.
TEST_F(CadastroGanhosCapitalTest, AnItemKeepsItsReductionsAndKindsOfShareInOrder) {
    auto imovel = bem<BemImovelGanhoCapital>(1, "CASA");
    for (const char* ano : {"1985", "1986", "1987"}) {
        ReducaoImovelGanhoCapital r;
        r.setAno(ano);
        imovel->incluirReducao(std::move(r));
    }
    cadastro.incluir(id, std::move(imovel));
    auto participacao = bem<BemParticipacaoSocietariaGanhoCapital>(1, "");
    // Code 3 is added before code 1, and primeiro reads 3, so acquisition costs are not sorted by
    // species code.
    for (int especie : {3, 1}) {
        CustoAquisicaoParticipacaoSocietaria custo;
        custo.setCodigoEspecie(especie);
        // 9,999,999,999 exceeds a 32-bit int, so the comparison below only holds if the quantity
        // is stored in a wider type.
        custo.setQuantidadeAlienada(9'999'999'999);  // ten digits, as exported
        participacao->incluirCustoAquisicao(std::move(custo));
    }
    cadastro.incluir(id, std::move(participacao));

    const auto& reducoes = cadastro.bensImoveis(id)->primeiro()->reducoes();
    std::vector<std::string> anos;
    for (const auto* r = reducoes.primeiro(); r; r = reducoes.proximo(r)) anos.push_back(r->ano());
    EXPECT_EQ(anos, (std::vector<std::string>{"1985", "1986", "1987"}));

    const auto* p = cadastro.participacoes(id)->primeiro();
    ASSERT_EQ(p->custosAquisicao().contar(), 2);
    EXPECT_EQ(p->custosAquisicao().primeiro()->codigoEspecie(), 3);
    EXPECT_EQ(p->custosAquisicao().ultimo()->quantidadeAlienada(), 9'999'999'999);
    // A list the import never touched stays empty.
    EXPECT_TRUE(p->planilhasApuracaoCusto().vazia());
}

// Any one kind of data fills the demonstrative. An item in any of the three lists is enough, and
// so is a single nonzero total, without any item.
TEST_F(CadastroGanhosCapitalTest, AnythingImportedMakesTheDemonstrativeFilled) {
    struct Caso {
        const char* caso;
        // Captureless lambdas convert to this plain function pointer. incluir and
        // gravarTransportes are therefore called through a const cadastro.
        void (*importar)(const CadastroGanhosCapital&, const IdDeclaracao&);
    };
    const Caso casos[] = {
        {"a property",
         [](const CadastroGanhosCapital& c, const IdDeclaracao& id) {
             c.incluir(id, std::make_unique<BemImovelGanhoCapital>());
         }},
        {"a movable asset",
         [](const CadastroGanhosCapital& c, const IdDeclaracao& id) {
             c.incluir(id, std::make_unique<BemMovelGanhoCapital>());
         }},
        {"a shareholding",
         [](const CadastroGanhosCapital& c, const IdDeclaracao& id) {
             c.incluir(id, std::make_unique<BemParticipacaoSocietariaGanhoCapital>());
         }},
        {"only the tax paid",
         [](const CadastroGanhosCapital& c, const IdDeclaracao& id) {
             TransportesGanhoCapital t;
             // One cent of tax paid, the smallest nonzero amount, is enough to fill the
             // demonstrative.
             t.setTotalImpostoPago(0.01);
             c.gravarTransportes(id, t);
         }},
    };
    for (const auto& c : casos) {
        // Clears what the previous case imported, so every case starts unfilled. The ASSERT
        // confirms this before importing.
        cadastro.reiniciar(id);
        ASSERT_FALSE(cadastro.preenchido(id)) << c.caso;
        c.importar(cadastro, id);
        EXPECT_TRUE(cadastro.preenchido(id)) << c.caso;
        // Only id is ever imported into, so the other return must stay unfilled.
        EXPECT_FALSE(cadastro.preenchido(outra)) << c.caso;
    }
}

// Both returns get identical data, then only one is restarted. reiniciar empties the three lists
// and zeroes the totals of that return alone, and the other keeps its item and its totals.
TEST_F(CadastroGanhosCapitalTest, AnImportStartsTheReturnsDemonstrativeAfresh) {
    for (const IdDeclaracao* d : {&id, &outra}) {
        cadastro.incluir(*d, bem<BemImovelGanhoCapital>(1, "CASA"));
        cadastro.incluir(*d, bem<BemMovelGanhoCapital>(1, "BARCO"));
        cadastro.incluir(*d, bem<BemParticipacaoSocietariaGanhoCapital>(1, ""));
        TransportesGanhoCapital t;
        t.setTotalExclusivo(100.0);
        t.setTotalUnicoImovel(50.0);
        cadastro.gravarTransportes(*d, t);
    }

    cadastro.reiniciar(id);

    EXPECT_TRUE(cadastro.bensImoveis(id)->vazia());
    EXPECT_TRUE(cadastro.bensMoveis(id)->vazia());
    EXPECT_TRUE(cadastro.participacoes(id)->vazia());
    EXPECT_DOUBLE_EQ(demonstrativo.totalExclusivo(id), 0.0);
    EXPECT_DOUBLE_EQ(demonstrativo.totalUnicoImovel(id), 0.0);
    EXPECT_FALSE(cadastro.preenchido(id));
    // another return keeps its demonstrative
    EXPECT_EQ(cadastro.bensImoveis(outra)->contar(), 1);
    EXPECT_DOUBLE_EQ(demonstrativo.totalExclusivo(outra), 100.0);
}

// salvar stores each of the three lists once for the return and the totals once. salvarBensMoveis
// stores only the movable list. carregar recovers each of the three lists once. List saves are
// counted per return identifier, while totals have a single counter.
TEST_F(CadastroGanhosCapitalTest, SavingAndLoadingTheReturnCoverEveryListAndTheTotals) {
    demonstrativo.salvar(id);
    EXPECT_EQ(repositorio.imoveis.salvamentos[id.identificador()], 1);
    EXPECT_EQ(repositorio.moveis.salvamentos[id.identificador()], 1);
    EXPECT_EQ(repositorio.participacoesSocietarias.salvamentos[id.identificador()], 1);
    EXPECT_EQ(repositorio.totais.salvamentos, 1);

    cadastro.salvarBensMoveis(id);  // an import saves one list after its group
    EXPECT_EQ(repositorio.moveis.salvamentos[id.identificador()], 2);
    EXPECT_EQ(repositorio.imoveis.salvamentos[id.identificador()], 1);

    demonstrativo.carregar(id);
    EXPECT_EQ(repositorio.imoveis.recuperacoes, 1);
    EXPECT_EQ(repositorio.moveis.recuperacoes, 1);
    EXPECT_EQ(repositorio.participacoesSocietarias.recuperacoes, 1);
}

}  // namespace
}  // namespace orva
