// The foreign-currency capital-gains demonstrative: the operations of each kind
// in import order found by item number, what each kind carries, the totals
// carried to the return, and an import starting the demonstrative afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemonstrativosImportadosMemoria.hpp"
#include "demonstratives/CadastroVariacaoCambial.hpp"
#include "model/FachadaIdentificacao.hpp"

namespace orva {
namespace {

using teste_demonstrativos::RepositorioVariacaoCambialMemoria;

// The CPF is passed both to the constructor and to setCpf. The two CPFs of the fixture give two
// distinct returns.
IdDeclaracao declaracao(const std::string& cpf) {
    IdDeclaracao id(cpf);
    id.setCpf(cpf);
    return id;
}

// A fresh operation of the requested kind with only its item number set. Ownership goes to the
// caller, who moves it into incluir.
template <class Operacao>
std::unique_ptr<Operacao> operacao(int numero) {
    auto o = std::make_unique<Operacao>();
    o->setNumeroItem(numero);
    return o;
}

// Members initialize in declaration order: repositorio exists before cadastro takes it, and
// cadastro exists before demonstrativo binds to it. Reordering them would hand cadastro a
// repository not yet built.
class CadastroVariacaoCambialTest : public ::testing::Test {
protected:
    RepositorioVariacaoCambialMemoria repositorio;
    CadastroVariacaoCambial cadastro{repositorio};
    const IDemonstrativoMoedaEstrangeira& demonstrativo = cadastro;  // as the return reaches it
    // Entries go to id, while outra stays empty unless a test fills it, to show that returns are
    // kept apart.
    IdDeclaracao id = declaracao("11144477735");
    IdDeclaracao outra = declaracao("52998224725");
};

using TotalVC = double (IDemonstrativoMoedaEstrangeira::*)(const IdDeclaracao&) const;
using SetterVC = void (TransportesVariacaoCambial::*)(double);

// Each of the five totals is written alone into a fresh TransportesVariacaoCambial, with the
// others at zero. The total written in the previous pass reads zero afterwards, so each write
// replaces the return's stored totals rather than merging with them. Five writes make five saves.
TEST_F(CadastroVariacaoCambialTest, EachTotalReachesTheReturnAsImported) {
    struct Caso {
        const char* total;
        SetterVC set;
        TotalVC get;
    };
    const Caso casos[] = {
        {"IsentoBens", &TransportesVariacaoCambial::setIsentoBens,
         &IDemonstrativoMoedaEstrangeira::isentoBens},
        {"ExclusivoBens", &TransportesVariacaoCambial::setExclusivoBens,
         &IDemonstrativoMoedaEstrangeira::exclusivoBens},
        {"ExclusivoEspecie", &TransportesVariacaoCambial::setExclusivoEspecie,
         &IDemonstrativoMoedaEstrangeira::exclusivoEspecie},
        {"ImpostoBens", &TransportesVariacaoCambial::setImpostoBens,
         &IDemonstrativoMoedaEstrangeira::impostoBens},
        {"ImpostoEspecie", &TransportesVariacaoCambial::setImpostoEspecie,
         &IDemonstrativoMoedaEstrangeira::impostoEspecie},
    };
    for (const auto& c : casos) {
        TransportesVariacaoCambial totais;
        (totais.*c.set)(987.654);  // carried as received, not rounded
        cadastro.gravarTransportes(id, totais);
        // Comparing member pointers picks the single getter that must see the value just written.
        for (const auto& outro : casos)
            EXPECT_DOUBLE_EQ((demonstrativo.*outro.get)(id), outro.get == c.get ? 987.654 : 0.0)
                << "imported " << c.total << ", read " << outro.total;
        // The totals of one return never show in the other.
        EXPECT_DOUBLE_EQ((demonstrativo.*c.get)(outra), 0.0) << c.total << " of another return";
    }
    EXPECT_EQ(repositorio.totais.salvamentos, 5);
}

// Items 2 then 1 stay in that order, not sorted: primeiro is item 2, porNumeroItem(1) finds the
// last one, and anterior walks back to the first. Item numbers 1 and 5 repeat across kinds without
// clashing, because each kind keeps its own list.
TEST_F(CadastroVariacaoCambialTest, EachKindKeepsItsOwnOperationsInImportOrder) {
    cadastro.incluir(id, operacao<VariacaoCambialReais>(2));
    cadastro.incluir(id, operacao<VariacaoCambialReais>(1));
    cadastro.incluir(id, operacao<VariacaoCambialMEstrangeira>(1));
    cadastro.incluir(id, operacao<VariacaoCambialMista>(5));
    // Eleven cash operations, each named after its item number, so the lookup of item 11 can be
    // checked by the name it carries.
    for (int n = 1; n <= 11; ++n) {
        auto moeda = operacao<Especie>(n);
        moeda->setNomeMoeda("MOEDA " + std::to_string(n));
        cadastro.incluir(id, std::move(moeda));
    }

    const auto reais = cadastro.reais(id);
    ASSERT_EQ(reais->contar(), 2);
    EXPECT_EQ(reais->primeiro()->numeroItem(), 2);
    EXPECT_EQ(reais->porNumeroItem(1), reais->ultimo());
    EXPECT_EQ(reais->anterior(reais->ultimo()), reais->primeiro());
    EXPECT_EQ(reais->porNumeroItem(5), nullptr);  // the mixed operation 5 is not in this kind
    EXPECT_EQ(cadastro.estrangeiras(id)->contar(), 1);
    EXPECT_EQ(cadastro.mistas(id)->porNumeroItem(5)->numeroItem(), 5);
    const auto especies = cadastro.especies(id);
    ASSERT_EQ(especies->contar(), 11);
    EXPECT_EQ(especies->porNumeroItem(11)->nomeMoeda(), "MOEDA 11");
    // A return with nothing imported still yields a list to dereference, and it is empty.
    EXPECT_TRUE(cadastro.reais(outra)->vazia());
}

// A mixed operation carries an identification, a part in reais and a part in foreign currency,
// each with its own prazos, plus consolidated taxes. A cash operation carries disposals. All
// entries read back in inclusion order.
TEST_F(CadastroVariacaoCambialTest, AnOperationCarriesItsPartsAndEntriesInOrder) {
    auto mista = operacao<VariacaoCambialMista>(1);
    mista->identificacao().setDescricaoBem("APARTAMENTO EM MIAMI");
    mista->identificacao().setIndicadorPrestacao(true);
    mista->parteReais().setIndFichaAjuste(true);
    mista->parteReais().setAquisicao(100000.0);
    mista->parteEstrangeira().setAquisicao(30000.0);
    mista->parteEstrangeira().setCotacaoVista(2.89);
    // Three prazos per part with dollar rates 4.0, 5.0 and 6.0, so reading 6.0 from the last one
    // shows the order was kept.
    for (int k = 1; k <= 3; ++k) {
        PrazoVC real;
        real.setNumeroOrdem(k);
        mista->parteReais().incluirPrazo(real);
        PrazoVCEstrangeira dolar;
        dolar.setNumeroOrdem(k);
        dolar.setCotacaoDolar(3.0 + k);
        mista->parteEstrangeira().incluirPrazo(dolar);
    }
    // No date is set, so the tax reads back with an empty date.
    ImpostoConsolidadoMistoVC imposto;
    imposto.setImposto1(10.0);
    imposto.setImposto2(20.0);
    imposto.setImpostoConsolidado(30.0);
    mista->incluirImpostoConsolidado(imposto);
    cadastro.incluir(id, std::move(mista));

    auto moeda = operacao<Especie>(1);
    for (const char* adquirente : {"A", "B"}) {
        CustoAlienacaoEspecie venda;
        venda.setNomeAdquirente(adquirente);
        moeda->incluirAlienacao(venda);
    }
    cadastro.incluir(id, std::move(moeda));

    const VariacaoCambialMista& m = *cadastro.mistas(id)->primeiro();
    EXPECT_EQ(m.identificacao().descricaoBem(), "APARTAMENTO EM MIAMI");
    EXPECT_TRUE(m.identificacao().indicadorPrestacao());
    EXPECT_TRUE(m.parteReais().indFichaAjuste());
    EXPECT_DOUBLE_EQ(m.parteReais().aquisicao(), 100000.0);
    EXPECT_DOUBLE_EQ(m.parteEstrangeira().aquisicao(), 30000.0);
    std::vector<int> ordens;
    // Walks the prazos with primeiro and proximo until null, which the check at the end of the
    // test shows follows the last entry.
    for (const auto* p = m.parteReais().prazos().primeiro(); p; p = m.parteReais().prazos().proximo(p))
        ordens.push_back(p->numeroOrdem());
    EXPECT_EQ(ordens, (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(m.parteEstrangeira().prazos().ultimo()->cotacaoDolar(), 6.0);
    EXPECT_DOUBLE_EQ(m.impostosConsolidados().primeiro()->impostoConsolidado(), 30.0);
    EXPECT_TRUE(m.impostosConsolidados().primeiro()->data().ehVazia());

    const auto& vendas = cadastro.especies(id)->primeiro()->alienacoes();
    ASSERT_EQ(vendas.contar(), 2);
    EXPECT_EQ(vendas.primeiro()->nomeAdquirente(), "A");
    EXPECT_EQ(vendas.proximo(vendas.ultimo()), nullptr);  // past the last disposal there is none
}

// Both returns get one operation of every kind and two totals, and preenchido turns from false to
// true. reiniciar on id then empties its four lists and zeroes its totals, while outra keeps its
// cash operation and its 70.0.
TEST_F(CadastroVariacaoCambialTest, AnImportStartsTheReturnsDemonstrativeAfresh) {
    for (const IdDeclaracao* d : {&id, &outra}) {
        EXPECT_FALSE(cadastro.preenchido(*d));
        cadastro.incluir(*d, operacao<VariacaoCambialReais>(1));
        cadastro.incluir(*d, operacao<VariacaoCambialMEstrangeira>(1));
        cadastro.incluir(*d, operacao<VariacaoCambialMista>(1));
        cadastro.incluir(*d, operacao<Especie>(1));
        TransportesVariacaoCambial t;
        t.setIsentoBens(70.0);
        t.setImpostoEspecie(3.5);
        cadastro.gravarTransportes(*d, t);
        EXPECT_TRUE(cadastro.preenchido(*d));
    }

    cadastro.reiniciar(id);

    EXPECT_TRUE(cadastro.reais(id)->vazia());
    EXPECT_TRUE(cadastro.estrangeiras(id)->vazia());
    EXPECT_TRUE(cadastro.mistas(id)->vazia());
    EXPECT_TRUE(cadastro.especies(id)->vazia());
    EXPECT_DOUBLE_EQ(demonstrativo.isentoBens(id), 0.0);
    EXPECT_DOUBLE_EQ(demonstrativo.impostoEspecie(id), 0.0);
    EXPECT_FALSE(cadastro.preenchido(id));
    EXPECT_EQ(cadastro.especies(outra)->contar(), 1);
    EXPECT_DOUBLE_EQ(demonstrativo.isentoBens(outra), 70.0);
}

TEST_F(CadastroVariacaoCambialTest, AnythingImportedMakesTheDemonstrativeFilled) {
    struct Caso {
        const char* caso;
        // importar receives a const cadastro, so incluir and gravarTransportes can be called
        // through a const reference.
        void (*importar)(const CadastroVariacaoCambial&, const IdDeclaracao&);
    };
    const Caso casos[] = {
        {"in reais", [](const CadastroVariacaoCambial& c,
                        const IdDeclaracao& i) { c.incluir(i, std::make_unique<VariacaoCambialReais>()); }},
        {"in dollars",
         [](const CadastroVariacaoCambial& c, const IdDeclaracao& i) {
             c.incluir(i, std::make_unique<VariacaoCambialMEstrangeira>());
         }},
        {"mixed", [](const CadastroVariacaoCambial& c,
                     const IdDeclaracao& i) { c.incluir(i, std::make_unique<VariacaoCambialMista>()); }},
        {"in cash", [](const CadastroVariacaoCambial& c,
                       const IdDeclaracao& i) { c.incluir(i, std::make_unique<Especie>()); }},
        {"only the tax on cash",
         [](const CadastroVariacaoCambial& c, const IdDeclaracao& i) {
             TransportesVariacaoCambial t;
             t.setImpostoEspecie(0.01);
             c.gravarTransportes(i, t);
         }},
    };
    // Each case starts from reiniciar, so only its own import can make preenchido true. One
    // operation of any kind, even with no field set, or a single cent of tax on cash is enough.
    for (const auto& c : casos) {
        cadastro.reiniciar(id);
        ASSERT_FALSE(cadastro.preenchido(id)) << c.caso;
        c.importar(cadastro, id);
        EXPECT_TRUE(cadastro.preenchido(id)) << c.caso;
    }
}

// Nothing is imported, so the counts describe an empty return. salvar through the interface saves
// each of the four lists once under the return's identificador, and the totals once.
TEST_F(CadastroVariacaoCambialTest, SavingAndLoadingTheReturnCoverEveryKindAndTheTotals) {
    demonstrativo.salvar(id);
    const auto& x = id.identificador();
    EXPECT_EQ(repositorio.operacoesReais.salvamentos[x], 1);
    EXPECT_EQ(repositorio.operacoesEstrangeiras.salvamentos[x], 1);
    EXPECT_EQ(repositorio.operacoesMistas.salvamentos[x], 1);
    EXPECT_EQ(repositorio.moedas.salvamentos[x], 1);
    EXPECT_EQ(repositorio.totais.salvamentos, 1);

    // Saves only the cash list again; the mixed list keeps its single save.
    cadastro.salvarEspecies(id);
    EXPECT_EQ(repositorio.moedas.salvamentos[x], 2);
    EXPECT_EQ(repositorio.operacoesMistas.salvamentos[x], 1);

    // Loading reads each of the four lists once.
    demonstrativo.carregar(id);
    EXPECT_EQ(repositorio.operacoesReais.recuperacoes, 1);
    EXPECT_EQ(repositorio.operacoesEstrangeiras.recuperacoes, 1);
    EXPECT_EQ(repositorio.operacoesMistas.recuperacoes, 1);
    EXPECT_EQ(repositorio.moedas.recuperacoes, 1);
}

}  // namespace
}  // namespace orva
