// Exempt and exclusively taxed income: amounts kept rounded, descriptions cut,
// the totals with the carried-over 13th salaries, and the verification.
#include <gtest/gtest.h>

#include <map>

#include "FichasTeste.hpp"
#include "RepositoriosMemoria.hpp"
#include "model/CadastroRendIsentosNaoTributaveis.hpp"
#include "model/CadastroRendPJ.hpp"
#include "model/CadastroRendTribExclusiva.hpp"
#include "model/IRepositorioRendPJ.hpp"

namespace orva {
namespace {

using teste_fichas::PendenciaEsperada;
using teste_fichas::semFicha;

// The income from legal entities of the returns, holder's and dependents' lists.
// Like the XML store, it keeps the view it handed out while the return is open.
class RendPJMemoria : public IRepositorioRendPJ {
public:
    // Each call builds a new vector of raw pointers over the items kept for this return and list,
    // and wraps it in a new ColecaoRendPJ that replaces the earlier view for the same key. Items
    // included after a call only appear in the view of a later call.
    std::shared_ptr<ColecaoRendPJ> recuperar(const IdDeclaracao& id, Beneficiario lista) override {
        std::vector<RendPJ*> vista;
        // operator[] creates an empty list for a key nobody filled, so recovering such a list
        // yields an empty collection instead of failing.
        for (auto& item : listas_[{id.identificador(), lista}]) vista.push_back(item.get());
        auto& colecao = vistas_[{id.identificador(), lista}];
        colecao = std::make_shared<ColecaoRendPJ>(std::move(vista));
        return colecao;
    }
    // salvar, excluir and atualizar do nothing, so nothing in these tests is written or removed.
    void salvar(const IdDeclaracao&) override {}
    void incluir(const IdDeclaracao& id, Beneficiario lista, std::unique_ptr<RendPJ> item) override {
        // The store takes ownership of the item. The raw pointers in the views point at the heap
        // objects, not at the vector's slots, so growing the vector does not move the items.
        listas_[{id.identificador(), lista}].push_back(std::move(item));
    }
    void excluir(const IdDeclaracao&, RendPJ*) override {}
    void atualizar(const IdDeclaracao&) override {}

private:
    // Keys pair the return's identifier with the list, so different returns and the holder's and
    // dependents' lists never share items.
    std::map<std::pair<std::string, Beneficiario>, std::vector<std::unique_ptr<RendPJ>>> listas_;
    std::map<std::pair<std::string, Beneficiario>, std::shared_ptr<ColecaoRendPJ>> vistas_;
};

using Setter = void (RendIsentosNaoTributaveis::*)(double);
using Getter = double (RendIsentosNaoTributaveis::*)() const;

// One row per amount of RendIsentosNaoTributaveis: a name for failure messages and member pointers
// to its setter and getter, so a single loop can exercise every amount.
struct CampoIsento {
    const char* nome;
    Setter set;
    Getter get;
};

// Thirteen rows: eight Isento amounts, four Aviso amounts and RendDependentes. The expected totals
// below count on exactly four Aviso rows and one RendDependentes row.
const CampoIsento kCamposIsentos[] = {
    {"IsentoLucros", &RendIsentosNaoTributaveis::setIsentoLucros, &RendIsentosNaoTributaveis::isentoLucros},
    {"IsentoIndenizacao", &RendIsentosNaoTributaveis::setIsentoIndenizacao,
     &RendIsentosNaoTributaveis::isentoIndenizacao},
    {"IsentoPeculio", &RendIsentosNaoTributaveis::setIsentoPeculio, &RendIsentosNaoTributaveis::isentoPeculio},
    {"IsentoAposentadoria", &RendIsentosNaoTributaveis::setIsentoAposentadoria,
     &RendIsentosNaoTributaveis::isentoAposentadoria},
    {"IsentoPoupanca", &RendIsentosNaoTributaveis::setIsentoPoupanca, &RendIsentosNaoTributaveis::isentoPoupanca},
    {"IsentoPensao", &RendIsentosNaoTributaveis::setIsentoPensao, &RendIsentosNaoTributaveis::isentoPensao},
    {"IsentoPatrimonio", &RendIsentosNaoTributaveis::setIsentoPatrimonio,
     &RendIsentosNaoTributaveis::isentoPatrimonio},
    {"IsentoOutros", &RendIsentosNaoTributaveis::setIsentoOutros, &RendIsentosNaoTributaveis::isentoOutros},
    {"AvisoUnico", &RendIsentosNaoTributaveis::setAvisoUnico, &RendIsentosNaoTributaveis::avisoUnico},
    {"AvisoMoeda", &RendIsentosNaoTributaveis::setAvisoMoeda, &RendIsentosNaoTributaveis::avisoMoeda},
    {"AvisoPequeno", &RendIsentosNaoTributaveis::setAvisoPequeno, &RendIsentosNaoTributaveis::avisoPequeno},
    {"AvisoOutros", &RendIsentosNaoTributaveis::setAvisoOutros, &RendIsentosNaoTributaveis::avisoOutros},
    {"RendDependentes", &RendIsentosNaoTributaveis::setRendDependentes,
     &RendIsentosNaoTributaveis::rendDependentes},
};

TEST(RendIsentosTest, EveryAmountIsKeptRoundedAndEveryOneCountsInTheTotal) {
    RendIsentosNaoTributaveis r;
    double esperado = 0.0;
    for (const auto& campo : kCamposIsentos) {
        (r.*campo.set)(10.239);
        EXPECT_DOUBLE_EQ((r.*campo.get)(), 10.23) << campo.nome;
        esperado += 10.23;
    }
    // Thirteen rows make the total 13 × 10.23 = 132.99. EXPECT_NEAR absorbs the floating-point
    // error of adding 10.23 thirteen times.
    EXPECT_NEAR(r.totalIsentos(), esperado, 1e-9);
    // Only the four Aviso amounts make up totalAvisos: 4 × 10.23 = 40.92. With nothing carried
    // over, totalAvisosETransportados equals it.
    EXPECT_NEAR(r.totalAvisos(), 4 * 10.23, 1e-9);
    EXPECT_NEAR(r.totalAvisosETransportados(), 4 * 10.23, 1e-9);
    // The holder's share is the total less RendDependentes: 132.99 − 10.23 = 122.76.
    EXPECT_NEAR(r.totalIsentosTitular(), esperado - 10.23, 1e-9);
}

TEST(RendIsentosTest, TheHoldersShareIsNeverNegative) {
    RendIsentosNaoTributaveis r;
    r.setIsentoPoupanca(100.0);
    r.setRendDependentes(500.0);
    EXPECT_DOUBLE_EQ(r.totalIsentos(), 600.0);
    // The holder's share is 600 − 500 = 100.
    EXPECT_DOUBLE_EQ(r.totalIsentosTitular(), 100.0);
    // The setter accepts a negative amount. The total becomes −300 + 500 = 200 and the holder's
    // share 200 − 500 = −300, which is reported as 0.
    r.setIsentoPoupanca(-300.0);
    EXPECT_DOUBLE_EQ(r.totalIsentosTitular(), 0.0);
}

TEST(RendIsentosTest, DescriptionsAreCutToSixtyCharacters) {
    std::string longo;
    // longo is 70 characters and 140 bytes.
    for (int i = 0; i < 70; ++i) longo += "ç";  // two bytes each
    RendIsentosNaoTributaveis isentos;
    isentos.setIsentoDescricao(longo);
    // The cut keeps 60 characters, which is 120 bytes here. The limit counts characters rather
    // than bytes and does not split a two-byte character.
    EXPECT_EQ(isentos.isentoDescricao(), longo.substr(0, 120));

    RendTribExclusiva exclusiva;
    // 61 ASCII characters lose only the last one, while the shorter text below is kept unchanged.
    exclusiva.setDescricaoOutros(std::string(61, 'A'));
    EXPECT_EQ(exclusiva.descricaoOutros(), std::string(60, 'A'));
    exclusiva.setDescricaoOutros("CURTA");
    EXPECT_EQ(exclusiva.descricaoOutros(), "CURTA");
}

TEST(RendIsentosTest, VerificationListsEachBadAmountInTheFichasOrder) {
    RendIsentosNaoTributaveis r;
    r.setRendDependentes(-1.0);
    r.setIsentoLucros(1e12);
    r.setAvisoMoeda(-0.01);
    // 25.0 is a sound amount and must add no issue.
    r.setIsentoIndenizacao(25.0);

    ListaPendencias lista;
    r.verificarPendencias(lista);

    // Entries follow the ficha's field order, not the order of the setters: RendDependentes was
    // set first but comes last. 1e12 is too large for the field, and −0.01 counts as negative
    // despite its size.
    const std::vector<PendenciaEsperada> esperadas = {
        {true, 0, "Valor informado excede o tamanho do campo", "Lucros e Dividendos Recebidos"},
        {true, 0, "Valor negativo", "Moeda Estrangeira em Espécie"},
        {true, 0, "Valor negativo", "Rendimento Isento Recebidos pelos Dependentes"},
    };
    // The expected entries carry no ficha name, so the ficha of every entry is checked separately
    // right after.
    EXPECT_EQ(semFicha(lista), esperadas);
    for (const auto& p : lista) EXPECT_EQ(p.ficha(), "Rendimentos Isentos e Não-Tributáveis");
}

// Joins the legal-entity income registry, backed by RendPJMemoria, with the exclusive-taxation
// registry, so 13th salaries included in the former can show in the latter's totals.
class RendTribExclusivaTest : public ::testing::Test {
protected:
    // Includes in the given list of the fixture's return one RendPJ that carries only a 13th
    // salary.
    void decimoTerceiro(Beneficiario lista, double valor) {
        auto r = std::make_unique<RendPJ>();
        r->setDecimoTerceiro(valor);
        rendPJ.incluir(id, lista, std::move(r));
    }

    // Members are initialised in declaration order, so repoRendPJ and repositorio exist before the
    // registries that take them by reference.
    IdDeclaracao id = teste_fichas::declaracao();
    RendPJMemoria repoRendPJ;
    CadastroRendPJ rendPJ{repoRendPJ};
    teste::RepositorioUnicoMemoria<IRepositorioRendTribExclusiva> repositorio;
    CadastroRendTribExclusiva cadastro{repositorio};
};

TEST_F(RendTribExclusivaTest, TotalCarriesTheThirteenthSalariesOfBothLists) {
    // recuperar returns a reference to the record held by the store, so the setters below change
    // what the registry's totals read.
    RendTribExclusiva& r = cadastro.recuperar(id);
    r.setRendAplicacoesFinanceiras(1000.0);
    r.setOutros(200.0);
    r.setRendDependentes(300.0);
    // 1000 + 200 + 300.
    EXPECT_DOUBLE_EQ(cadastro.totalTributacaoExclusiva(id), 1500.0);  // nothing to carry over yet

    // setOrigens comes before any 13th salary is included, yet the later items are counted. The
    // link reads the lists at each total instead of taking a snapshot.
    r.setOrigens(id, rendPJ);
    decimoTerceiro(Beneficiario::Titular, 2500.0);
    decimoTerceiro(Beneficiario::Titular, 500.0);
    decimoTerceiro(Beneficiario::Dependentes, 800.0);

    // The holder's two items give 2500 + 500 = 3000.
    EXPECT_DOUBLE_EQ(r.decimoTerceiroTitular(), 3000.0);
    EXPECT_DOUBLE_EQ(r.decimoTerceiroDependentes(), 800.0);
    // 1500 typed plus 3000 and 800 carried over gives 5300. Taking away the 300 typed for
    // dependents leaves 5000.
    EXPECT_DOUBLE_EQ(cadastro.totalTributacaoExclusiva(id), 5300.0);
    // the dependents' 13th salary stays in the holder's figure: only the typed
    // dependents' income leaves it
    EXPECT_DOUBLE_EQ(cadastro.totalTributacaoExclusivaTitular(id), 5000.0);
}

TEST_F(RendTribExclusivaTest, TheHoldersShareIsNeverNegative) {
    RendTribExclusiva& r = cadastro.recuperar(id);
    r.setOutros(100.0);
    r.setRendDependentes(400.0);
    // The total is 100 + 400 = 500; the holder's share is 500 − 400 = 100.
    EXPECT_DOUBLE_EQ(r.totalTributacaoExclusivaTitular(), 100.0);
    r.setOutros(-300.0);
    // The total is −300 + 400 = 100; the holder's share of 100 − 400 = −300 is reported as 0.
    EXPECT_DOUBLE_EQ(r.totalTributacaoExclusivaTitular(), 0.0);
}

TEST_F(RendTribExclusivaTest, ANegativeAmountIsReportedByBothSteps) {
    RendTribExclusiva& r = cadastro.recuperar(id);
    // The negative financial income yields two identical entries, whereas the negative dependents'
    // amount yields one.
    r.setRendAplicacoesFinanceiras(-10.0);
    // 5.555 is kept with its third decimal and reported. The exempt amounts above dropped theirs
    // instead.
    r.setOutros(5.555);
    r.setRendDependentes(-1.0);

    ListaPendencias lista;
    cadastro.verificarPendencias(id, lista);

    const std::vector<PendenciaEsperada> esperadas = {
        {true, 0, "Valor negativo", "Rendimentos de Aplicações Financeiras"},
        {true, 0, "Valor negativo", "Rendimentos de Aplicações Financeiras"},
        {true, 0, "Parte fracionária com mais de dois dígitos", "Outros (Especifique):"},
        {true, 0, "Valor negativo", "Rendimento Tributação Exclusiva Recebido pelos Dependentes"},
    };
    EXPECT_EQ(semFicha(lista), esperadas);
    // Every entry, including both copies of the duplicate, carries this ficha name.
    for (const auto& p : lista) EXPECT_EQ(p.ficha(), "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva");
}

}  // namespace
}  // namespace orva
