// The fichas in the return document: every value reads back as it was saved,
// and the list-ficha protocol.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>

#include "AmbienteStore.hpp"
#include "DeclaracaoPreenchida.hpp"
#include "core/Excecoes.hpp"
#include "store/DomXML.hpp"
#include "store/FabricaColecaoXML.hpp"
#include "store/FabricaXML.hpp"

namespace orva::teste {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The fixture's taxpayer. kOutroCpf serves as a dependent's CPF and as the key of a second return.
const std::string kCpf = "12345678909";
const std::string kOutroCpf = "11144477735";

template <class F>
std::string mensagemDe(F&& chamada) {
    try {
        chamada();
    } catch (const ERepositorioXMLError& e) {
        return e.what();
    }
    return "(nenhuma falha)";
}

// An object as its factory writes it: two objects with the same text hold the
// same value in every field the element keeps.
template <class T>
std::string comoXML(const T& objeto) {
    // Same technique as in the demonstratives test: the object is written under a root named "X"
    // and serialized, so only the fields the factory writes take part in a comparison.
    pugi::xml_document documento;
    FabricaXML<T>::escrever(documento.append_child("X"), objeto);
    return DomXML::serializar(documento);
}
template <class Colecao>
std::vector<std::string> comoXML(const std::shared_ptr<Colecao>& colecao) {
    std::vector<std::string> itens;
    for (const auto* item : *colecao) itens.push_back(comoXML(*item));
    return itens;
}

// Every ficha of a return, as text.
struct Fotografia {
    // One string per ficha or per item, in the fixed order set by fotografar.
    std::vector<std::string> partes;
};

void esperarIguais(const Fotografia& obtida, const Fotografia& esperada) {
    // Sizes are asserted first so the loop never indexes past the shorter vector. Each mismatch
    // then reports its index.
    ASSERT_EQ(obtida.partes.size(), esperada.partes.size());
    for (std::size_t i = 0; i < obtida.partes.size(); ++i)
        EXPECT_EQ(obtida.partes[i], esperada.partes[i]) << i;
}

Fotografia fotografar(Execucao& run, const IdDeclaracao& id) {
    Cadastros& c = *run.cadastros;
    // The reference dynamic_cast throws std::bad_cast if the recovered return is not a
    // DeclaracaoCompleta. Both factories are applied below, so the base fields and the derived
    // fields are each compared.
    auto& d = dynamic_cast<DeclaracaoCompleta&>(run.store->recuperarDeclaracao(id));
    Fotografia f;
    const auto juntar = [&](const std::vector<std::string>& v) {
        f.partes.insert(f.partes.end(), v.begin(), v.end());
    };
    f.partes.push_back(comoXML<Declaracao>(d) + comoXML<DeclaracaoCompleta>(d));
    f.partes.push_back(comoXML(c.contribuintes.recuperar(id)));
    f.partes.push_back(comoXML(c.inventariantes.recuperar(id)));
    f.partes.push_back(comoXML(c.isentos.recuperar(id)));
    f.partes.push_back(comoXML(c.exclusivos.recuperar(id)));
    f.partes.push_back(comoXML(c.rendImpostoPago.recuperar(id)));
    // Legal-entity and individual income are kept separately for the holder and for the
    // dependents. For individual income, the months and the list of CPFs are both recorded.
    for (const Beneficiario quem : {Beneficiario::Titular, Beneficiario::Dependentes}) {
        juntar(comoXML(c.rendPJ.itens(id, quem)));
        const auto meses = c.rendimentosPF.meses(id, quem);
        juntar(comoXML(meses));
        juntar(meses->cpfs());
    }
    for (const Dependente* d : *c.dependentes.listar(id))
        if (!itemVazio(*d)) f.partes.push_back(comoXML(*d));  // an empty dependent is never written
    // The order counter is recorded on its own, since it is not derived from the number of items.
    f.partes.push_back(std::to_string(c.dependentes.listar(id)->ultimoNroOrdem()));
    juntar(comoXML(c.alimentandos.listar(id)));
    f.partes.push_back(std::to_string(c.alimentandos.listar(id)->ultimoNroOrdem()));
    juntar(comoXML(c.pagamentos.listar(id)));
    juntar(comoXML(c.bens.listar(id)));
    juntar(comoXML(c.dividas.listar(id)));
    return f;
}

class FichasXMLTest : public ::testing::Test {
protected:
    PastaDados pasta;
    const IdDeclaracao id = novaIdentidade(kCpf, "FULANO DE TAL", true);
};

TEST_F(FichasXMLTest, EveryValueOfEveryFichaReadsBackAsSaved) {
    Fotografia salva;
    {
        Execucao run;
        preencherDeclaracao(run, id);
        salva = fotografar(run, id);
    }
    Execucao run;
    esperarIguais(fotografar(run, id), salva);

    // The values whose form is special, checked one by one.
    Cadastros& c = *run.cadastros;
    const Contribuinte& contribuinte = c.contribuintes.recuperar(id);
    // Data takes day, month and year, in that order: Data(1, 2, 1995) is written as "01/02/1995",
    // as the file check further down shows.
    EXPECT_EQ(contribuinte.dataNascimento(), Data(15, 4, 1962));
    EXPECT_EQ(contribuinte.endereco().cep(), "123456789");
    // The ampersand and the angle brackets must come back exactly as saved after the XML round
    // trip.
    EXPECT_EQ(contribuinte.endereco().logradouro(), "Rua das Flores & Jardins <Norte>");
    EXPECT_EQ(contribuinte.conjuge().bensComunsInformados(), kSim);
    EXPECT_EQ(contribuinte.conjuge().ehSimplificada(), kNao);
    EXPECT_EQ(c.inventariantes.recuperar(id).cpf(), "52998224725");
    const auto dependentes = c.dependentes.listar(id);
    ASSERT_EQ(dependentes->contar(), 2);  // the empty one was not written
    EXPECT_EQ(dependentes->primeiro()->dataNascimento(), Data(1, 2, 1995));
    EXPECT_TRUE(dependentes->ultimo()->dataNascimento().ehVazia());
    // The counter is 3 although only 2 dependents were written, so it keeps the number given to
    // the empty dependent that was dropped.
    EXPECT_EQ(dependentes->ultimoNroOrdem(), 3);
    EXPECT_EQ(c.alimentandos.listar(id)->ultimoNroOrdem(), 2);
    EXPECT_DOUBLE_EQ(c.bens.listar(id)->primeiro()->valorAnoAtual(), 110000.5);
    EXPECT_THAT(c.rendimentosPF.meses(id, Beneficiario::Dependentes)->cpfs(),
                ElementsAre(kOutroCpf, "52998224725"));
    EXPECT_DOUBLE_EQ(c.rendimentosPF.mes(id, Beneficiario::Titular, 12)->carneLeao(), 1207.0);
    EXPECT_EQ(c.rendPJ.itens(id, Beneficiario::Dependentes)->primeiro()->cpfBeneficiario(), kOutroCpf);
    EXPECT_TRUE(c.rendPJ.itens(id, Beneficiario::Dependentes)->primeiro()->ehDependente());

    const std::string dec = lerArquivo(pasta.dec(kCpf));
    // The decimal comma again: 110000.5 is written as "110000,5".
    EXPECT_THAT(dec, HasSubstr("ValorAnoAtual=\"110000,5\""));
    EXPECT_THAT(dec, HasSubstr("DataNascimento=\"01/02/1995\""));
    EXPECT_THAT(dec, HasSubstr("<Dependentes ultimoNroOrdem=\"3\">"));
    EXPECT_THAT(dec, HasSubstr("<Alimentandos ultimoNroOrdem=\"2\">"));
}

TEST_F(FichasXMLTest, AReturnExportedDeletedAndImportedExportsTheSameFile) {
    const std::string primeira = pasta.raiz() + "/primeira.xml";
    const std::string segunda = pasta.raiz() + "/segunda.xml";
    Fotografia antes;
    {
        Execucao run;
        preencherDeclaracao(run, id);
        antes = fotografar(run, id);
        run.store->exportar(id, primeira);
        // Deleting the return removes its whole folder under pasta.dados(), so the import below
        // starts with nothing on disk.
        run.store->excluirDeclaracao(id);
        EXPECT_FALSE(fs::exists(pasta.dados() + kCpf));
    }
    Execucao run;
    const auto lida = run.store->lerIdIntegrador(primeira);
    EXPECT_EQ(lida->nome(), "FULANO DE TAL");
    run.store->importar(*lida);
    esperarIguais(fotografar(run, *lida), antes);
    run.store->exportar(*lida, segunda);
    EXPECT_EQ(lerArquivo(segunda), lerArquivo(primeira));
    // Saving the imported return registers it, so it can then be found by CPF.
    run.store->salvarDeclaracao(*lida);
    EXPECT_NE(run.store->localizarIdDeclaracao(kCpf), nullptr);
}

TEST_F(FichasXMLTest, DependentsSortByCodeAsANumberWhileTheFileKeepsTheirOrder) {
    Execucao run;
    run.store->recuperarDeclaracao(id);
    Cadastros& c = *run.cadastros;
    // "10", "2" and "x" are inserted in that order, which is the order the file keeps.
    for (const char* codigo : {"10", "2", "x"}) {
        auto d = c.dependentes.novoDependente(id);
        d->setCodigo(codigo);
        d->setNome(std::string("DEPENDENTE ") + codigo);
        c.dependentes.incluir(id, std::move(d));
    }
    std::vector<std::string> vista;
    for (const Dependente* d : *c.dependentes.listar(id, kOrdemCodigo)) vista.push_back(d->codigo());
    // Ordered by code as a number: the non-numeric "x" comes first, then 2 before 10. A plain
    // string comparison would instead put "10" before "2".
    EXPECT_THAT(vista, ElementsAre("x", "2", "10"));
    c.dependentes.salvar(id);

    pugi::xml_document dec;
    ASSERT_TRUE(dec.load_file(pasta.dec(kCpf).c_str()));
    std::vector<std::string> arquivo;
    for (const pugi::xml_node e : dec.document_element().child("Dependentes").children("Dependente"))
        arquivo.push_back(e.attribute("Codigo").value());
    EXPECT_THAT(arquivo, ElementsAre("10", "2", "x"));

    vista.clear();
    for (const Dependente* d : *c.dependentes.listar(id, kOrdemDocumento)) vista.push_back(d->codigo());
    EXPECT_THAT(vista, ElementsAre("10", "2", "x"));
}

TEST_F(FichasXMLTest, ARemovalNotSavedIsWrittenWhenTheRepositoryGoes) {
    {
        Execucao run;
        preencherDeclaracao(run, id);
        Cadastros& c = *run.cadastros;
        const auto dependentes = c.dependentes.listar(id);
        // The exclusion is never saved. It reaches the file only when this run ends, and the next
        // run must find just the other dependent, MAE.
        c.dependentes.excluir(id, dependentes->primeiro());
    }
    Execucao run;
    const auto dependentes = run.cadastros->dependentes.listar(id);
    ASSERT_EQ(dependentes->contar(), 1);
    EXPECT_EQ(dependentes->primeiro()->nome(), "MAE");
}

TEST_F(FichasXMLTest, AMissingContainerIsCreatedAfterItsSibling) {
    {
        Execucao run;
        run.store->recuperarDeclaracao(id);
    }
    pugi::xml_document dec;
    ASSERT_TRUE(dec.load_file(pasta.dec(kCpf).c_str()));
    // The container element is removed from the file, so the next run finds no Dependentes element
    // at all.
    dec.document_element().remove_child("Dependentes");
    ASSERT_TRUE(dec.save_file(pasta.dec(kCpf).c_str()));

    Execucao run;
    EXPECT_EQ(run.cadastros->dependentes.listar(id)->contar(), 0);
    // Reading the missing container yields an empty list, and the container is created again
    // immediately after RendTribExclusiva.
    EXPECT_STREQ(run.store->raizDeclaracao().child("RendTribExclusiva").next_sibling().name(), "Dependentes");
}

TEST_F(FichasXMLTest, ValuesThatDoNotConvertKeepTheirDefaults) {
    {
        Execucao run;
        preencherDeclaracao(run, id);
    }
    pugi::xml_document dec;
    ASSERT_TRUE(dec.load_file(pasta.dec(kCpf).c_str()));
    pugi::xml_node bens = dec.document_element().child("Bens");
    // "1234,5" converts to 1234.5. The values that do not convert keep their defaults: "abc" gives
    // 0, "um" gives kNoBrasil, a missing date reads empty, an empty key gives 0 and "muitos" gives
    // an order counter of 0.
    bens.first_child().attribute("ValorAnoAtual").set_value("1234,5");
    bens.first_child().attribute("ValorAnoAnterior").set_value("abc");
    bens.first_child().attribute("Localizacao").set_value("um");
    pugi::xml_node dependente = dec.document_element().child("Dependentes").first_child();
    dependente.remove_attribute("DataNascimento");
    dependente.attribute("ChaveBeneficiario").set_value("");
    dec.document_element().child("Dependentes").attribute("ultimoNroOrdem").set_value("muitos");
    // "True" does not read as gerada, so the flag stays false.
    dec.document_element().child("IdDeclaracao").attribute("Gerada").set_value("True");
    ASSERT_TRUE(dec.save_file(pasta.dec(kCpf).c_str()));

    Execucao run;
    const Bem* bem = run.cadastros->bens.listar(id)->primeiro();
    EXPECT_DOUBLE_EQ(bem->valorAnoAtual(), 1234.50);
    EXPECT_DOUBLE_EQ(bem->valorAnoAnterior(), 0.0);
    EXPECT_EQ(bem->localizacao(), Bem::kNoBrasil);
    const auto dependentes = run.cadastros->dependentes.listar(id);
    EXPECT_TRUE(dependentes->primeiro()->dataNascimento().ehVazia());
    EXPECT_EQ(dependentes->primeiro()->chave(), 0);
    EXPECT_EQ(dependentes->ultimoNroOrdem(), 0);
    EXPECT_FALSE(FabricaIdDeclaracao::ler(dec.document_element().child("IdDeclaracao"))->gerada());
}

TEST_F(FichasXMLTest, ListOperationsBeforeRecoverAreRefusedWithTheFichasMessages) {
    {
        Execucao run;
        run.store->recuperarDeclaracao(id);
    }
    Execucao run;
    RepositoriosFichasXML& r = *run.repositorios;
    Dependente estranho;
    RendPJ outro;
    // Each case pairs a call with the exact message it must raise.
    struct Caso {
        std::function<void()> chamada;
        const char* mensagem;
    };
    // The two rendPJ cases expect a message about an inactive return, because another return is
    // current. The other repositories report that they have not been recovered yet.
    const Caso casos[] = {
        {[&] { r.dependentes.excluir(id, &estranho); },
         "Repositório XML - Excluir Dependentes antes de Recuperar Dependentes"},
        {[&] { r.dependentes.atualizar(id); },
         "Repositório XML - Atualizar Dependentes antes de Recuperar Dependentes"},
        {[&] { r.dependentes.salvar(id); },
         "Repositório XML - Salvar Dependentes antes de Recuperar Dependentes"},
        {[&] { r.bens.salvar(id); }, "Repositório XML - Salvar Bens antes de Recuperar Bens"},
        {[&] { r.inventariante.salvar(id); },
         "Repositório XML - Salvar Inventariante antes de Recuperar Inventariante"},
        {[&] { r.rendPJ.excluir(id, &outro); },
         "Repositório XML - Erro ao Excluir Rendimento PJ com Declaração inativa"},
        {[&] { r.rendPJ.salvar(id); },
         "Repositório XML - Erro ao Salvar Rendimento PJ com Declaração inativa"},
        {[&] { r.rendPF.salvar(id); },
         "Repositório XML - Salvar Rendimentos PF antes de Recuperar Rendimentos PF"},
    };
    for (const Caso& c : casos) EXPECT_EQ(mensagemDe(c.chamada), c.mensagem);

    // carregar makes the return current without recovering rendPJ, so the same rendPJ save now
    // fails with the "before recovering" message instead of the inactive-return one.
    run.store->carregar(id);  // current, but the income from legal entities not yet recovered
    EXPECT_EQ(mensagemDe([&] { r.rendPJ.salvar(id); }),
              "Repositório XML - Salvar Rendimentos PJ Titular antes de Recuperar Rendimentos PJ Titular");
}

TEST_F(FichasXMLTest, IncludingIntoAReturnThatIsNotCurrentLoadsItFirst) {
    const IdDeclaracao outro = novaIdentidade(kOutroCpf, "OUTRO", true);
    {
        Execucao run;
        run.store->recuperarDeclaracao(id);
        run.store->recuperarDeclaracao(outro);
    }
    Execucao run;
    run.store->recuperarDeclaracao(outro);
    auto bem = std::make_unique<Bem>();
    bem->setCodigo("11");
    // Including into id while outro is current makes id the current return first, as ehCorrente
    // confirms. The new asset is then saved under id only.
    run.cadastros->bens.incluir(id, std::move(bem));
    EXPECT_TRUE(run.store->ehCorrente(id));
    run.cadastros->bens.salvar(id);
    // outro gained nothing, so the inclusion did not go into the return that was current before
    // it.
    EXPECT_EQ(run.cadastros->bens.listar(outro)->contar(), 0);
    EXPECT_EQ(run.cadastros->bens.listar(id)->contar(), 1);
}

TEST_F(FichasXMLTest, ACacheOfAnotherReturnIsNeverTakenForTheCurrentOne) {
    const IdDeclaracao outro = novaIdentidade(kOutroCpf, "OUTRO", true);
    Execucao run;
    preencherDeclaracao(run, id);
    // Switching to outro must give its own empty data, not what is cached for id. Checking id
    // again afterwards must still show its 3 assets and the city "Lisboa".
    run.store->recuperarDeclaracao(outro);
    EXPECT_EQ(run.cadastros->bens.listar(outro)->contar(), 0);
    EXPECT_TRUE(run.cadastros->contribuintes.recuperar(outro).endereco().logradouro().empty());
    EXPECT_EQ(run.cadastros->bens.listar(id)->contar(), 3);
    EXPECT_EQ(run.cadastros->contribuintes.recuperar(id).endereco().cidade(), "Lisboa");
}

}  // namespace
}  // namespace orva::teste
