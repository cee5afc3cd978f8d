// The supplementary demonstratives in the store: the rural fichas and the
// variable income in the return document, the capital-gains and
// foreign-currency demonstratives in their own documents, every value read back
// as saved, and the two demonstrative documents carried unchanged by the
// exchange file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "AmbienteStore.hpp"
#include "DemonstrativosPreenchidos.hpp"
#include "core/Excecoes.hpp"
#include "store/DomXML.hpp"
#include "store/FabricaXML.hpp"

namespace orva::teste {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The CPF that keys the return built by the fixture; pasta.dec, pasta.gc and pasta.vc derive each
// document's path from it, so the tests below reopen the same files by passing it again.
const std::string kCpf = "12345678909";

// An object as its factory writes it: two objects with the same text hold the
// same value in every field their element keeps.
template <class T>
std::string texto(const T& objeto) {
    // The object is written under a throwaway root named "X" and the whole document is serialized.
    // The comparison therefore sees only what the factory writes: a field the factory leaves out
    // can differ between two objects with equal text.
    pugi::xml_document documento;
    FabricaXML<T>::escrever(documento.append_child("X"), objeto);
    return DomXML::serializar(documento);
}
template <class Colecao>
void acrescentar(std::vector<std::string>& partes, const std::shared_ptr<Colecao>& colecao) {
    // One string per item, in the collection's own iteration order. ElementsAreArray compares
    // position by position, so two snapshots match only if the items come back in the same order
    // as well as with the same values.
    for (const auto* item : *colecao) partes.push_back(texto(*item));
}

// Every demonstrative of a return, as text, ficha by ficha.
std::vector<std::string> fotografar(RepositoriosFichasXML& r, const IdDeclaracao& id) {
    // The order of the calls below fixes the layout of the snapshot, and every comparison relies
    // on that layout being the same each time. The apuração and transportes repositories hand back
    // a single object rather than a collection, so each is written directly as one entry.
    std::vector<std::string> f;
    acrescentar(f, r.identificacaoARBrasil.recuperar(id));
    acrescentar(f, r.identificacaoARExterior.recuperar(id));
    acrescentar(f, r.rebanhoARBrasil.recuperar(id));
    acrescentar(f, r.rebanhoARExterior.recuperar(id));
    acrescentar(f, r.bensARBrasil.recuperar(id));
    acrescentar(f, r.bensARExterior.recuperar(id));
    acrescentar(f, r.dividasARBrasil.recuperar(id));
    acrescentar(f, r.dividasARExterior.recuperar(id));
    acrescentar(f, r.receitasDespesasAR.recuperar(id));
    acrescentar(f, r.receitasDespesasExteriorAR.recuperar(id));
    f.push_back(texto(r.resultadoARBrasil.recuperar(id)));
    f.push_back(texto(r.resultadoARExterior.recuperar(id)));
    acrescentar(f, r.rendaVariavel.recuperar(id));
    acrescentar(f, r.ganhosCapital.bensImoveis().recuperar(id));
    acrescentar(f, r.ganhosCapital.bensMoveis().recuperar(id));
    acrescentar(f, r.ganhosCapital.participacoes().recuperar(id));
    f.push_back(texto(r.ganhosCapital.transportes().recuperar(id)));
    acrescentar(f, r.variacaoCambial.reais().recuperar(id));
    acrescentar(f, r.variacaoCambial.estrangeiras().recuperar(id));
    acrescentar(f, r.variacaoCambial.mistas().recuperar(id));
    acrescentar(f, r.variacaoCambial.especies().recuperar(id));
    f.push_back(texto(r.variacaoCambial.transportes().recuperar(id)));
    return f;
}

void preencherTudo(Execucao& run, const IdDeclaracao& id) {
    // The return is recovered before anything is filled in. The last test shows that saving or
    // excluding on a return that has not been recovered raises ERepositorioXMLError.
    run.store->recuperarDeclaracao(id);
    preencherAtividadeRural(*run.repositorios, id);
    preencherRendaVariavel(*run.repositorios, id);
    preencherGanhosCapital(run.repositorios->ganhosCapital, id);
    preencherVariacaoCambial(run.repositorios->variacaoCambial, id);
}

std::vector<std::string> nomesAtributos(pugi::xml_node e) {
    std::vector<std::string> nomes;
    // Names come out in document order, so an ElementsAre over this list checks that every
    // attribute is present and also checks their order.
    for (pugi::xml_attribute a : e.attributes()) nomes.emplace_back(a.name());
    return nomes;
}

class DemonstrativosXMLTest : public ::testing::Test {
protected:
    // Each test gets its own data folder, so files written by one test are never read by another.
    PastaDados pasta;
    const IdDeclaracao id = novaIdentidade(kCpf, "FULANO DE TAL", true);
};

TEST_F(DemonstrativosXMLTest, EveryValueReadsBackAsSavedAfterAResetAndInTheNextRun) {
    std::vector<std::string> salva;
    {
        // The first run is confined to this block, so it ends before the second Execucao opens and
        // reads the files from disk.
        Execucao run;
        preencherTudo(run, id);
        salva = fotografar(*run.repositorios, id);
        // After the reset the repositories must read the return again, and the snapshot taken from
        // that reading must equal the one taken before it.
        run.store->reiniciar();
        EXPECT_THAT(fotografar(*run.repositorios, id), ElementsAreArray(salva));
    }
    Execucao run;
    const std::vector<std::string> lida = fotografar(*run.repositorios, id);
    EXPECT_THAT(lida, ElementsAreArray(salva));

    // The values whose form is special, checked one by one.
    RepositoriosFichasXML& r = *run.repositorios;
    // ASSERT rather than EXPECT, because the next line dereferences primeiro() and would fail
    // badly on an empty list.
    ASSERT_EQ(r.identificacaoARExterior.recuperar(id)->contar(), 2);
    EXPECT_EQ(r.identificacaoARExterior.recuperar(id)->primeiro()->lugar(), kExterior);
    EXPECT_EQ(r.resultadoARExterior.recuperar(id).lugar(), kExterior);
    EXPECT_EQ(r.rebanhoARExterior.recuperar(id)->especie(5)->lugar(), kExterior);
    EXPECT_DOUBLE_EQ(r.rebanhoARBrasil.recuperar(id)->especie(3)->vendas(), 134.0);
    EXPECT_DOUBLE_EQ(r.receitasDespesasAR.recuperar(id)->mes(12)->receitaBrutaMensal(), 120000.25);
    // A negative day-trade result must keep its sign through the round trip.
    EXPECT_DOUBLE_EQ(r.rendaVariavel.recuperar(id)->mes(2)->dayTrade().valor(MercadoRV::TermoOutros), -32.5);
    EXPECT_EQ(r.ganhosCapital.participacoes()
                  .recuperar(id)
                  ->primeiro()
                  ->custosAquisicao()
                  .ultimo()
                  ->quantidadeAlienada(),
              3000);
    // EXPECT_EQ on a double is acceptable here because 7002.0 is written and read as an exact
    // value, with no arithmetic in between.
    EXPECT_EQ(
        r.ganhosCapital.bensImoveis().recuperar(id)->porNumeroItem(2)->calculosPrazo().mes(7).recebido(),
        7002.0);
    // The two parts of the mixed operation were given different acquisition values, 3001 and 4001.
    // If one part were saved over the other, both would read back with the same value and one of
    // these checks would fail.
    const VariacaoCambialMista* mista = r.variacaoCambial.mistas().recuperar(id)->primeiro();
    EXPECT_DOUBLE_EQ(mista->parteReais().aquisicao(), 3001.0);
    EXPECT_DOUBLE_EQ(mista->parteEstrangeira().aquisicao(), 4001.0);
    EXPECT_EQ(mista->parteEstrangeira().prazos().ultimo()->numeroOrdem(), 2);
    EXPECT_DOUBLE_EQ(r.variacaoCambial.transportes().recuperar(id).exclusivoEspecie(), 900.0);
}

TEST_F(DemonstrativosXMLTest, TheDocumentsHaveTheElementsOfTheFileFormat) {
    {
        // The block closes the run before the three documents are loaded from disk, so the test
        // reads what is on disk and not what is held in memory.
        Execucao run;
        preencherTudo(run, id);
    }
    pugi::xml_document dec, gc, vc;
    ASSERT_TRUE(dec.load_file(pasta.dec(kCpf).c_str()));
    ASSERT_TRUE(gc.load_file(pasta.gc(kCpf).c_str()));
    ASSERT_TRUE(vc.load_file(pasta.vc(kCpf).c_str()));

    // The rural fichas live in the part of their place, the place written on each record.
    const pugi::xml_node exterior = dec.document_element().child("ATIVIDADERURAL_EXTERIOR");
    // The exterior part must come immediately after the Brazil part. previous_sibling checks that
    // position directly, not merely that both parts exist.
    EXPECT_STREQ(exterior.previous_sibling().name(), "ATIVIDADERURAL_BRASIL");
    EXPECT_STREQ(exterior.child("IdsAR").child("IdAR").attribute("Pais").value(), "Exterior");
    EXPECT_STREQ(exterior.child("RDsAR").child("RDAR").attribute("CodigoPais").value(), "249");
    // Decimals are written with a comma: the value 1234.56 appears as "1234,56" in the file.
    EXPECT_STREQ(exterior.child("ResultadoAR").attribute("OpcaoArbitramento").value(), "1234,56");
    EXPECT_STREQ(dec.document_element()
                     .child("RendaVariaveis")
                     .child("RendaVariavel")
                     .child("GCDayTrade")
                     .attribute("MercVistaOuro")
                     .value(),
                 "-11,5");

    // A shareholding carries every attribute of a movable asset, those it does
    // not have with their defaults (an empty date is never written).
    const pugi::xml_node ps = gc.document_element().child("BensParticipacao").child("PS");
    EXPECT_THAT(nomesAtributos(ps),
                ElementsAre("CNPJSociedade", "NomeSociedade", "CidadeSociedade", "SiglaUF", "IndFichaCusto",
                            "DescricaoOperacao", "CGCCPFAdquirente", "NomeAdquirente", "IndFichaIdentif",
                            "IndFichaCalculo", "IndFichaPrazo", "IndFichaApuracao", "IndConjuntoBensBaixoVlr",
                            "IndAlienacaoPrazo", "IndBemIsentoPeqValor", "DataAlienacao", "Alienacao",
                            "Custo", "Resultado1", "GanhoCapital", "ImpostoDevido", "Isento", "Exclusivo",
                            "ImpostoPago", "TotalRecebidoPrazo", "DescricaoBem", "NumeroItem", "Resultado2"));
    // DescricaoOperacao is expected to be present with an empty value, not missing.
    EXPECT_STREQ(ps.attribute("DescricaoOperacao").value(), "");
    std::vector<std::string> filhos;
    // The child elements are collected in document order, so their order is checked along with
    // their names.
    for (pugi::xml_node f : ps.children()) filhos.emplace_back(f.name());
    EXPECT_THAT(filhos, ElementsAre("ColecaoPACGC", "ColecaoCAGC", "ColecaoCPGC"));
    // The first property's ColecaoCPGC must hold exactly 12 CPGC rows.
    EXPECT_EQ(gc.document_element()
                  .child("BensImoveis")
                  .child("Bem")
                  .child("ColecaoCPGC")
                  .select_nodes("CPGC")
                  .size(),
              12u);

    // The two parts of a mixed operation each have their own element: nothing
    // of one is written over the other.
    const pugi::xml_node mista = vc.document_element().child("MISTAS").child("Variacao");
    // Variacao holds only NumeroItem as an attribute. Every value of the operation sits in one of
    // the child elements below it.
    EXPECT_THAT(nomesAtributos(mista), ElementsAre("NumeroItem"));
    EXPECT_STREQ(mista.child("ApuracaoReal").attribute("Aquisicao").value(), "3001");
    EXPECT_STREQ(mista.child("ApuracaoEstrangeira").attribute("Aquisicao").value(), "4001");
    EXPECT_EQ(mista.child("ApuracaoReal").child("ColecaoPrazoVCReal").select_nodes("PRAZOVC").size(), 2u);
    EXPECT_EQ(mista.child("ApuracaoEstrangeira").child("ColecaoPrazoVCE").select_nodes("PRAZOVC").size(), 2u);
    // Each of the two prazo collections and the ICM collection holds two rows. A row written over
    // another would leave only one.
    EXPECT_EQ(mista.child("ColecaoICM").select_nodes("ICMVC").size(), 2u);
    // No element of the document names an attribute twice.
    for (pugi::xpath_node n : vc.select_nodes("//*")) {
        std::set<std::string> vistos;
        for (pugi::xml_attribute a : n.node().attributes())
            EXPECT_TRUE(vistos.insert(a.name()).second) << n.node().name() << " " << a.name();
    }
}

TEST_F(DemonstrativosXMLTest, DemonstrativesSavedAgainWithoutChangesWriteTheSameFiles) {
    {
        Execucao run;
        preencherTudo(run, id);
    }
    // The three files are captured byte for byte once the first run has closed.
    const std::string dec = lerArquivo(pasta.dec(kCpf));
    const std::string gc = lerArquivo(pasta.gc(kCpf));
    const std::string vc = lerArquivo(pasta.vc(kCpf));
    Execucao run;
    RepositoriosFichasXML& r = *run.repositorios;
    // The snapshot is discarded; it is taken only because it recovers every repository. A salvar
    // called before its repository is recovered is refused, as the last test of this file shows.
    fotografar(r, id);
    // The saves below cover the return document (rural fichas and variable income), the
    // capital-gains document and the foreign-currency document, so each of the three files is
    // rewritten at least once.
    r.identificacaoARBrasil.salvar(id);
    r.rebanhoARExterior.salvar(id);
    r.receitasDespesasAR.salvar(id);
    r.resultadoARExterior.salvar(id);
    r.rendaVariavel.salvar(id);
    r.ganhosCapital.transportes().salvar(id);
    r.variacaoCambial.transportes().salvar(id);
    EXPECT_EQ(lerArquivo(pasta.dec(kCpf)), dec);
    EXPECT_EQ(lerArquivo(pasta.gc(kCpf)), gc);
    EXPECT_EQ(lerArquivo(pasta.vc(kCpf)), vc);
}

TEST_F(DemonstrativosXMLTest, TheDemonstrativeDocumentsCrossTheExchangeFileUnchanged) {
    const std::string primeira = pasta.raiz() + "/primeira.xml";
    std::vector<std::string> antes;
    std::string gc, vc;
    {
        Execucao run;
        preencherTudo(run, id);
        antes = fotografar(*run.repositorios, id);
        // The exchange file is written while the first run is still active. The two demonstrative
        // documents are then captured so they can be compared with those the import writes into
        // the new folder.
        run.store->exportar(id, primeira);
        gc = lerArquivo(pasta.gc(kCpf));
        vc = lerArquivo(pasta.vc(kCpf));
    }
    // Another data folder, with no return at all.
    PastaDados outra;
    const std::string segunda = outra.raiz() + "/segunda.xml";
    Execucao run;
    const auto lida = run.store->lerIdIntegrador(primeira);
    // lerIdIntegrador returns the identity it read from the exchange file, and the import is
    // driven by that identity, not by the fixture's id.
    run.store->importar(*lida);
    EXPECT_THAT(fotografar(*run.repositorios, *lida), ElementsAreArray(antes));
    run.store->exportar(*lida, segunda);
    // Exporting the imported return must produce the first exchange file exactly, byte for byte.
    EXPECT_EQ(lerArquivo(segunda), lerArquivo(primeira));
    EXPECT_EQ(lerArquivo(outra.gc(kCpf)), gc);
    EXPECT_EQ(lerArquivo(outra.vc(kCpf)), vc);
}

TEST_F(DemonstrativosXMLTest, AnImportStartsTheDemonstrativeAfreshAndAnExcludedItemLeavesTheDocument) {
    Execucao run;
    run.store->recuperarDeclaracao(id);
    RepositoriosFichasXML& r = *run.repositorios;
    preencherGanhosCapital(r.ganhosCapital, id);
    // If a second fill added to the first, the count would be 4 instead of 2.
    preencherGanhosCapital(r.ganhosCapital, id);  // a second import replaces the first whole
    EXPECT_EQ(r.ganhosCapital.bensImoveis().recuperar(id)->contar(), 2);

    const auto imoveis = r.ganhosCapital.bensImoveis().recuperar(id);
    // The first property is excluded and the change saved, then the reset forces the list to be
    // read from the file again. Only item number 2 should remain.
    r.ganhosCapital.bensImoveis().excluir(id, imoveis->primeiro());
    r.ganhosCapital.bensImoveis().salvar(id);
    run.store->reiniciar();
    const auto lidos = r.ganhosCapital.bensImoveis().recuperar(id);
    ASSERT_EQ(lidos->contar(), 1);
    EXPECT_EQ(lidos->primeiro()->numeroItem(), 2);

    // After limpar, the save goes through transportes, the single-object repository. The file must
    // keep its GanhosCapital root and namespace, drop the BensImoveis element and reset the total
    // to 0.
    r.ganhosCapital.limpar(id);
    r.ganhosCapital.transportes().salvar(id);
    pugi::xml_document gc;
    ASSERT_TRUE(gc.load_file(pasta.gc(kCpf).c_str()));
    EXPECT_STREQ(gc.document_element().name(), "GanhosCapital");
    EXPECT_STREQ(gc.document_element().attribute("xmlns").value(), RepositorioORVAXML::kNamespace);
    EXPECT_FALSE(gc.document_element().child("BensImoveis"));
    EXPECT_DOUBLE_EQ(r.ganhosCapital.transportes().recuperar(id).totalExclusivo(), 0.0);
}

TEST_F(DemonstrativosXMLTest, ARowMissingFromTheDocumentReadsEmptyAndOperationsBeforeRecoverAreRefused) {
    {
        Execucao run;
        // This run only recovers the return, so a default document is on disk for the edits below.
        run.store->recuperarDeclaracao(id);
    }
    // A hand-edited file that lost March and a herd species.
    pugi::xml_document dec;
    ASSERT_TRUE(dec.load_file(pasta.dec(kCpf).c_str()));
    pugi::xml_node brasil = dec.document_element().child("ATIVIDADERURAL_BRASIL");
    // Removes the RDAR row whose Mes is "3" and the first herd row, then writes the document back
    // as if it had been edited by hand.
    brasil.child("RDsAR").remove_child(brasil.child("RDsAR").find_child_by_attribute("RDAR", "Mes", "3"));
    brasil.child("RebanhosAR").remove_child(brasil.child("RebanhosAR").first_child());
    DomXML::gravar(dec, pasta.dec(kCpf));

    Execucao run;
    RepositoriosFichasXML& r = *run.repositorios;
    const auto meses = r.receitasDespesasAR.recuperar(id);
    // Twelve months are still listed, and index 2 counts from zero to month 3, so the removed
    // March row reads back as an empty month in its own place.
    ASSERT_EQ(meses->contar(), 12);
    EXPECT_EQ(meses->item(2)->mes(), 3);
    // Five herd species are expected after the removal.
    EXPECT_EQ(r.rebanhoARBrasil.recuperar(id)->contar(), 5);

    const IdDeclaracao outra = novaIdentidade("11144477735", "BELTRANO", false);
    // Recovering another return makes it the current one, so every call on id below must be
    // refused.
    run.store->recuperarDeclaracao(outra);
    // Returns the text of the ERepositorioXMLError, or "(nenhuma falha)" if the call does not
    // throw, so a call that wrongly succeeds fails the comparison instead of ending the test.
    const auto mensagem = [](auto&& chamada) -> std::string {
        try {
            chamada();
        } catch (const ERepositorioXMLError& e) {
            return e.what();
        }
        return "(nenhuma falha)";
    };
    EXPECT_EQ(mensagem([&] { r.resultadoARBrasil.salvar(id); }),
              "Repositório XML - Salvar Apuração de Resultado Rural Brasil antes de Recuperar Apuração de "
              "Resultado "
              "Rural Brasil");
    EXPECT_EQ(mensagem([&] { r.variacaoCambial.transportes().salvar(id); }),
              "Repositório XML - Salvar Transportes Variação Cambial antes de Recuperar Transportes Variação "
              "Cambial");
    // The nullptr item is never reached: the refusal comes from the return not being recovered,
    // before the item is looked at.
    EXPECT_EQ(
        mensagem([&] { r.variacaoCambial.reais().excluir(id, nullptr); }),
        "Repositório XML - Excluir Repositório Variação Cambial antes de Recuperar Repositório Variação "
        "Cambial");
    EXPECT_EQ(mensagem([&] { r.ganhosCapital.participacoes().excluir(id, nullptr); }),
              "Repositório XML - Excluir Repositório Ganhos de Capital antes de Recuperar Repositório");
}

}  // namespace
}  // namespace orva::teste
