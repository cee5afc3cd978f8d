// The store of returns: its files, its index, the open return and the exchange file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <set>

#include "AmbienteStore.hpp"
#include "DeclaracaoPreenchida.hpp"
#include "core/Excecoes.hpp"
#include "model/Bem.hpp"
#include "model/ColecaoIdDeclaracoes.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/DeclaracaoSimplificada.hpp"

namespace orva::teste {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each is an eleven-digit identifier, the only form the store lets reach the disk; each also names
// a return's folder under pasta.dados().
const std::string kCpfA = "12345678909";
const std::string kCpfB = "11144477735";
const std::string kCpfC = "52998224725";

// The message of the store's failure raised by the call.
template <class F>
std::string mensagemDe(F&& chamada) {
    // Only ERepositorioXMLError is caught: any other exception leaves the helper and fails the
    // test on its own.
    try {
        chamada();
    } catch (const ERepositorioXMLError& e) {
        return e.what();
    }
    // With no failure the helper still returns text, so an EXPECT_EQ against a message prints this
    // marker rather than passing on an empty string.
    return "(nenhuma falha)";
}

std::vector<std::string> identificadores(RepositorioORVAXML& store) {
    std::vector<std::string> ids;
    const auto lista = store.listarIdDeclaracoes();  // must outlive the loop
    // Each identifier is copied out as a string, so the vector stays usable after lista and the
    // identities it holds are gone.
    for (const IdDeclaracao* id : *lista) ids.push_back(id->identificador());
    return ids;
}

// Every file under a folder, with its content.
std::map<std::string, std::string> arquivosSob(const std::string& pasta) {
    std::map<std::string, std::string> arquivos;
    // The iterator throws std::filesystem::filesystem_error when the folder does not exist, so
    // callers snapshot only folders already created. Keys are full paths, so comparing two maps
    // catches a file added, removed or changed in any byte; times and permissions are not
    // compared.
    for (const auto& e : fs::recursive_directory_iterator(pasta))
        if (e.is_regular_file()) arquivos[e.path().string()] = lerArquivo(e.path().string());
    return arquivos;
}

// Each test gets its own pasta, built before the body runs; tests that loop declare a second
// PastaDados per round and read through its paths.
class RepositorioORVAXMLTest : public ::testing::Test {
protected:
    // Makes a return through a store of its own, as an earlier run would have.
    void criarDeclaracao(const std::string& cpf, const std::string& nome, bool completa = true) {
        // The Execucao is destroyed when the helper returns, so the test's own Execucao starts as
        // a later run that finds the return only on disk.
        Execucao run;
        const IdDeclaracao id = novaIdentidade(cpf, nome, completa);
        // Recovering an identity with no files creates the return and writes its files, as the
        // next test shows; it also makes the return current, which salvarDeclaracao requires.
        run.store->recuperarDeclaracao(id);
        run.store->salvarDeclaracao(id);
    }

    PastaDados pasta;
};

TEST_F(RepositorioORVAXMLTest, ANewReturnWritesItsThreeFilesAndOneIndexEntry) {
    Execucao run;
    // The last argument false asks for the simplified model, checked just below through the
    // dynamic type.
    const IdDeclaracao id = novaIdentidade(kCpfA, "FULANO DE TAL", false);
    Declaracao& d = run.store->recuperarDeclaracao(id);
    EXPECT_NE(dynamic_cast<DeclaracaoSimplificada*>(&d), nullptr);

    // The dec, gc and vc files are all written by recovery alone; none is saved explicitly here.
    for (const std::string& arquivo : {pasta.dec(kCpfA), pasta.gc(kCpfA), pasta.vc(kCpfA)}) {
        const std::string texto = lerArquivo(arquivo);
        EXPECT_THAT(texto, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << arquivo;
        EXPECT_THAT(texto, HasSubstr("xmlns=\"http://www.nrx.gov.br/declaracao\"")) << arquivo;
    }
    pugi::xml_document dec;
    ASSERT_TRUE(dec.load_file(pasta.dec(kCpfA).c_str()));
    std::vector<std::string> filhos;
    for (const pugi::xml_node f : dec.document_element().children()) filhos.push_back(f.name());
    // ElementsAre checks order too: the root's children must come in exactly this sequence of
    // seventeen names, with DadosDeclaracao first.
    EXPECT_THAT(filhos, ::testing::ElementsAre(
                            "DadosDeclaracao", "IdDeclaracao", "Contribuinte", "RendsPJ", "RendsPF",
                            "RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Bens",
                            "Dividas", "Inventariante", "RendaVariaveis", "Procurador", "RendImpostoPago",
                            "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR"));
    const pugi::xml_node raiz = dec.document_element();
    // A fresh return already carries twelve entries under RendsPF, and the next checks expect the
    // same count under RendaVariaveis and ATIVIDADERURAL_BRASIL/RDsAR.
    EXPECT_EQ(std::distance(raiz.child("RendsPF").children().begin(), raiz.child("RendsPF").children().end()),
              12);
    EXPECT_EQ(std::distance(raiz.child("RendaVariaveis").children().begin(),
                            raiz.child("RendaVariaveis").children().end()),
              12);
    EXPECT_STREQ(
        raiz.child("ATIVIDADERURAL_BRASIL").child("RebanhosAR").last_child().attribute("Codigo").value(),
        "5");
    EXPECT_EQ(std::distance(raiz.child("ATIVIDADERURAL_BRASIL").child("RDsAR").children().begin(),
                            raiz.child("ATIVIDADERURAL_BRASIL").child("RDsAR").children().end()),
              12);
    // The RDsAR under ATIVIDADERURAL_EXTERIOR, unlike the one under ATIVIDADERURAL_BRASIL, starts
    // with no children.
    EXPECT_FALSE(raiz.child("ATIVIDADERURAL_EXTERIOR").child("RDsAR").first_child());
    EXPECT_STREQ(raiz.child("IdDeclaracao").attribute("Nome").value(), "FULANO DE TAL");

    const std::string indice = lerArquivo(pasta.indice());
    EXPECT_THAT(indice, HasSubstr("<Declaracoes xmlns=\"http://www.nrx.gov.br/declaracao\">"));
    EXPECT_EQ(identificadores(*run.store), std::vector<std::string>{kCpfA});
    // localizarIdDeclaracao answers from the index: the entry carries the name and the model
    // chosen at creation; an identifier not in it gives nullptr.
    const auto achada = run.store->localizarIdDeclaracao(kCpfA);
    ASSERT_NE(achada, nullptr);
    EXPECT_EQ(achada->nome(), "FULANO DE TAL");
    EXPECT_FALSE(achada->completa());
    EXPECT_EQ(run.store->localizarIdDeclaracao("99999999999"), nullptr);
}

TEST_F(RepositorioORVAXMLTest, RecoveringTheOpenReturnTwiceAnswersTheSameObjectAndReadsNothing) {
    criarDeclaracao(kCpfA, "FULANO");
    Execucao run;
    const IdDeclaracao id = novaIdentidade(kCpfA, "FULANO", true);
    Declaracao& primeira = run.store->recuperarDeclaracao(id);
    EXPECT_NE(dynamic_cast<DeclaracaoCompleta*>(&primeira), nullptr);
    // With its dec file gone, a second recovery that read the disk would fail; the same address
    // back shows the open return was reused.
    fs::remove(pasta.dec(kCpfA));  // nothing is read the second time
    EXPECT_EQ(&run.store->recuperarDeclaracao(id), &primeira);
}

// A return only read is never written back when another is opened, however its
// files are laid out (by this store, or by another program on one line).
TEST_F(RepositorioORVAXMLTest, AReturnOnlyReadIsNeverWrittenBackWhateverItsLayout) {
    struct Caso {
        const char* caso;
        // Non-zero values are pugixml format flags passed to save_file, rewriting the same content
        // in another layout.
        unsigned formato;  // how the return's documents are laid out on disk; 0: as the store writes them
    };
    // format_raw writes no indentation or line breaks; format_indent indents with the "  " string
    // given to save_file.
    for (const Caso& c : {Caso{"como o repositorio grava", 0u}, Caso{"numa linha so", pugi::format_raw},
                          Caso{"indentado com espacos", pugi::format_indent}}) {
        SCOPED_TRACE(c.caso);
        PastaDados propria;
        // Both returns are written under propria, since the checks below read through its paths.
        criarDeclaracao(kCpfA, "FULANO");
        criarDeclaracao(kCpfB, "BELTRANO");
        if (c.formato != 0)
            for (const std::string& arquivo : {propria.dec(kCpfA), propria.gc(kCpfA), propria.vc(kCpfA)}) {
                pugi::xml_document documento;
                ASSERT_TRUE(documento.load_file(arquivo.c_str()));
                ASSERT_TRUE(documento.save_file(arquivo.c_str(), "  ", c.formato));
            }
        // Only A's folder is snapshotted: opening B afterwards may write B's own files.
        const auto antes = arquivosSob(propria.dados() + kCpfA);
        Execucao run;
        // carregarTudo reads every part of A before B is opened, so any write-back of A on
        // switching would show as changed bytes.
        run.store->recuperarDeclaracao(novaIdentidade(kCpfA, "FULANO", true)).carregarTudo();
        run.store->recuperarDeclaracao(novaIdentidade(kCpfB, "BELTRANO", true));
        EXPECT_EQ(arquivosSob(propria.dados() + kCpfA), antes);
    }
}

TEST_F(RepositorioORVAXMLTest, WithoutAnIndexTheStartUpBuildsOneFromTheReturnFolders) {
    for (const auto& cpf : {kCpfA, kCpfB, kCpfC}) criarDeclaracao(cpf, "CONTRIBUINTE " + cpf);
    // With three return folders and no index, start-up must find the returns by scanning the
    // folders.
    fs::remove(pasta.indice());
    Execucao run;
    const auto ids = identificadores(*run.store);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{kCpfA, kCpfB, kCpfC}));
    EXPECT_TRUE(fs::exists(pasta.indice()));
    // statusReconstrucao holds three entries here, one per rebuilt return.
    EXPECT_EQ(run.store->statusReconstrucao().size(), 3u);
}

TEST_F(RepositorioORVAXMLTest, ReconcilingDropsVanishedReturnsAndLeavesOutFoldersWithoutIdentity) {
    for (const auto& cpf : {kCpfA, kCpfB}) criarDeclaracao(cpf, "CONTRIBUINTE");
    // B's folder is gone while the index written by the earlier runs still lists B.
    fs::remove_all(pasta.dados() + kCpfB);  // deleted by hand
    // A folder whose return document has no identity, and one whose document is damaged.
    escreverArquivo(pasta.dec(kCpfC), "<?xml version=\"1.0\"?><Declaracao><Contribuinte/></Declaracao>");
    // A cut-off document under a folder whose name differs from kCpfC only in its last digit: it
    // does not parse, and start-up must skip it without failing.
    escreverArquivo(pasta.dec("52998224726"), "<Declaracao><IdDeclaracao IDDeclaracao=\"5299");
    Execucao run;
    EXPECT_EQ(identificadores(*run.store), std::vector<std::string>{kCpfA});
    // The index file is rewritten without B, not only the in-memory list.
    EXPECT_THAT(lerArquivo(pasta.indice()), ::testing::Not(HasSubstr(kCpfB)));
}

TEST_F(RepositorioORVAXMLTest, AReturnFolderMissingFromTheIndexJoinsItAtStartUp) {
    criarDeclaracao(kCpfA, "PRIMEIRO");
    // The index text is kept while it lists only A and restored after B is created, so B's folder
    // exists without an index entry.
    const std::string indiceSoComA = lerArquivo(pasta.indice());
    criarDeclaracao(kCpfB, "SEGUNDO");
    escreverArquivo(pasta.indice(), indiceSoComA);
    Execucao run;
    // The vector comparison checks order: the folder found at start-up is added after the entries
    // the index already had.
    EXPECT_EQ(identificadores(*run.store), (std::vector<std::string>{kCpfA, kCpfB}));
}

TEST_F(RepositorioORVAXMLTest, ADamagedIndexIsRebuilt) {
    criarDeclaracao(kCpfA, "PRIMEIRO");
    // The index is cut inside an element, so it cannot be parsed; start-up rebuilds it from A's
    // folder.
    escreverArquivo(pasta.indice(), "<Declaracoes><IdDecl");
    Execucao run;
    EXPECT_EQ(identificadores(*run.store), std::vector<std::string>{kCpfA});
}

TEST_F(RepositorioORVAXMLTest, SavingAReturnNeverRecoveredIsRefused) {
    criarDeclaracao(kCpfA, "FULANO");
    Execucao run;
    // The identity comes from the index, which is not enough: only recuperarDeclaracao makes a
    // return current for saving.
    const auto id = run.store->localizarIdDeclaracao(kCpfA);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(mensagemDe([&] { run.store->salvarDeclaracao(*id); }),
              "Repositório XML - Salvar Declaracao antes de recuperar Declaracao");
    run.store->recuperarDeclaracao(*id);
    // reiniciar drops the current return, so the same identity is refused again exactly as before
    // its recovery.
    run.store->reiniciar();
    EXPECT_EQ(mensagemDe([&] { run.store->salvarDeclaracao(*id); }),
              "Repositório XML - Salvar Declaracao antes de recuperar Declaracao");
}

struct CasoArquivoDanificado {
    const char* nome;
    // A pointer to a const member function of PastaDados, so each case picks which of the return's
    // files to damage through the same call below.
    std::string (PastaDados::*arquivo)(const std::string&) const;
    const char* conteudo;  // nullptr: the file is removed
    const char* mensagem;
};

TEST_F(RepositorioORVAXMLTest, AReturnWhoseFilesDoNotLoadIsRefusedAndLeftUntouched) {
    const CasoArquivoDanificado casos[] = {
        {"DEC cut inside an element", &PastaDados::dec,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao "
         "xmlns=\"x\">\n\t<DadosDeclaracao>\n\t<Contrib",
         "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 4 Coluna : 9"},
        {"GC cut", &PastaDados::gc, "<GanhosCapital><BensMoveis>",
         "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital está corrompido. Linha : 1 Coluna : 27"},
        {"VC with a stray character", &PastaDados::vc, "<VariacaoCambial>\n ção<</VariacaoCambial>",
         "Repositório XML - Erro Fatal, arquivo de Variação Cambial está corrompido. Linha : 2 Coluna : 6"},
        {"VC missing", &PastaDados::vc, nullptr,
         "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"},
        {"GC missing", &PastaDados::gc, nullptr,
         "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        criarDeclaracao(kCpfA, "FULANO");
        // Calls the chosen member function on pasta, giving that file's path for kCpfA.
        const std::string arquivo = (pasta.*c.arquivo)(kCpfA);
        if (c.conteudo)
            escreverArquivo(arquivo, c.conteudo);
        else
            fs::remove(arquivo);
        // The snapshot is taken after the damage, so the check at the end of the round requires
        // the refusal itself, and the shutdown, to write nothing.
        const auto antes = arquivosSob(pasta.dados() + kCpfA);

        Execucao run;
        const IdDeclaracao id = novaIdentidade(kCpfA, "FULANO", true);
        EXPECT_EQ(mensagemDe([&] { run.store->recuperarDeclaracao(id); }), c.mensagem);
        // podeAbrir reaches the same refusal without throwing.
        EXPECT_FALSE(run.store->podeAbrir(id));
        EXPECT_EQ(run.store->idCorrente(), nullptr);
        // A default pugixml node converts to false: no return's document is held after the
        // refusal.
        EXPECT_FALSE(run.store->raizDeclaracao());
        // Shutting down first makes any write at the end of the run show up in the comparison
        // below.
        run.encerrar();
        EXPECT_EQ(arquivosSob(pasta.dados() + kCpfA), antes);
        // Without this the next round's criarDeclaracao would recover the damaged return from this
        // one and throw.
        fs::remove_all(pasta.dados() + kCpfA);
    }
}

TEST_F(RepositorioORVAXMLTest, CanOpenLeavesNoReturnCurrent) {
    criarDeclaracao(kCpfA, "FULANO");
    Execucao run;
    const IdDeclaracao a = novaIdentidade(kCpfA, "FULANO", true);
    // podeAbrir checks that the return would load, yet leaves no return current.
    EXPECT_TRUE(run.store->podeAbrir(a));
    EXPECT_EQ(run.store->idCorrente(), nullptr);
    EXPECT_FALSE(run.store->podeAbrir(novaIdentidade(kCpfB, "NINGUEM", true)));
    // For an identity with no files podeAbrir answers false without creating anything, whereas
    // recuperarDeclaracao would create the return.
    EXPECT_FALSE(fs::exists(pasta.dados() + kCpfB));
}

TEST_F(RepositorioORVAXMLTest, SavingWritesTheGeneralDataTheIdentityAndTheIndexEntry) {
    criarDeclaracao(kCpfA, "FULANO");
    {
        Execucao run;
        IdDeclaracao id = novaIdentidade(kCpfA, "FULANO", true);
        auto& d = dynamic_cast<DeclaracaoCompleta&>(run.store->recuperarDeclaracao(id));
        d.setDeclaracaoConjunta(kSim);
        d.setMudancaEndereco(kNao);
        d.setNumeroQuotas(4);
        d.setNumeroReciboDeclaracaoAnterior("1234567890");
        d.informacoesBancarias().setCodigoBanco("001");
        d.informacoesBancarias().setContaCorrente("12345");
        d.setImpostoPagoExterior(150.25);
        d.setImpostoComplementar(10.5);
        // The identity passed to salvarDeclaracao is changed, not the return's own: saving copies
        // it into the return and into the index entry.
        id.setNome("FULANO DE TAL");
        id.setGerada(true);
        id.setRetificadora(kSim);
        id.setRecibo("123456789012");
        run.store->salvarDeclaracao(id);
        EXPECT_EQ(d.id().nome(), "FULANO DE TAL");  // the return's own identity follows
    }
    // A new run reads back only what reached the disk: identity from the index, general data from
    // the dec file.
    Execucao run;
    const auto id = run.store->localizarIdDeclaracao(kCpfA);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->nome(), "FULANO DE TAL");
    EXPECT_TRUE(id->gerada());
    EXPECT_EQ(id->retificadora(), kSim);
    EXPECT_EQ(id->recibo(), "123456789012");
    auto& d = dynamic_cast<DeclaracaoCompleta&>(run.store->recuperarDeclaracao(*id));
    EXPECT_EQ(d.declaracaoConjunta(), kSim);
    EXPECT_EQ(d.mudancaEndereco(), kNao);
    EXPECT_EQ(d.numeroQuotas(), 4);
    EXPECT_EQ(d.numeroReciboDeclaracaoAnterior(), "1234567890");
    EXPECT_EQ(d.informacoesBancarias().codigoBanco(), "001");
    EXPECT_EQ(d.informacoesBancarias().contaCorrente(), "12345");
    EXPECT_DOUBLE_EQ(d.impostoPagoExteriorInformado(), 150.25);
    EXPECT_DOUBLE_EQ(d.impostoComplementar(), 10.5);
    EXPECT_EQ(identificadores(*run.store), std::vector<std::string>{kCpfA});
}

TEST_F(RepositorioORVAXMLTest, ASimplifiedReturnKeepsItsCompleteModelPartOnSave) {
    // Created in the complete model, so the first block can set the complete-only amounts.
    criarDeclaracao(kCpfA, "FULANO", true);
    {  // The complete model's amounts are saved ...
        Execucao run;
        const IdDeclaracao id = novaIdentidade(kCpfA, "FULANO", true);
        auto& d = dynamic_cast<DeclaracaoCompleta&>(run.store->recuperarDeclaracao(id));
        d.setImpostoPagoExterior(321.5);
        d.setImpostoComplementar(7.25);
        run.store->salvarDeclaracao(id);
    }
    {  // ... the return goes to the simplified model and is saved twice ...
        Execucao run;
        // The same identifier with completa false: recovery yields the simplified model over the
        // existing files.
        const IdDeclaracao id = novaIdentidade(kCpfA, "FULANO", false);
        Declaracao& d = run.store->recuperarDeclaracao(id);
        ASSERT_NE(dynamic_cast<DeclaracaoSimplificada*>(&d), nullptr);
        d.setNumeroQuotas(2);
        run.store->salvarDeclaracao(id);
        // Saving a second time checks that the first save's output still keeps the Completa part
        // on the next pass.
        run.store->salvarDeclaracao(id);
    }
    pugi::xml_document dec;
    ASSERT_TRUE(dec.load_file(pasta.dec(kCpfA).c_str()));
    const pugi::xml_node dados = dec.document_element().first_child();
    EXPECT_STREQ(dados.name(), "DadosDeclaracao");
    EXPECT_STREQ(dados.attribute("NumeroQuotas").value(), "2");
    // The amount is written with a decimal comma: 321.5 becomes "321,5".
    EXPECT_STREQ(dados.child("Completa").attribute("ImpostoPagoExterior").value(), "321,5");
    EXPECT_STREQ(dados.next_sibling().name(), "IdDeclaracao");
    EXPECT_STREQ(dados.next_sibling().attribute("Completa").value(), "false");

    // ... and back in the complete model the amounts are there.
    Execucao run;
    // Back in the complete model the amounts come from the Completa element kept through the
    // simplified saves.
    auto& d = dynamic_cast<DeclaracaoCompleta&>(
        run.store->recuperarDeclaracao(novaIdentidade(kCpfA, "FULANO", true)));
    EXPECT_DOUBLE_EQ(d.impostoPagoExteriorInformado(), 321.5);
    EXPECT_DOUBLE_EQ(d.impostoComplementar(), 7.25);
}

TEST_F(RepositorioORVAXMLTest, AReturnDocumentWithoutGeneralDataGetsThemAsItsFirstChild) {
    criarDeclaracao(kCpfA, "FULANO");
    pugi::xml_document dec;
    ASSERT_TRUE(dec.load_file(pasta.dec(kCpfA).c_str()));
    // Both elements are removed, so recovery must supply defaults and saving must put them back at
    // the front.
    dec.document_element().remove_child("DadosDeclaracao");
    dec.document_element().remove_child("IdDeclaracao");
    ASSERT_TRUE(dec.save_file(pasta.dec(kCpfA).c_str()));

    Execucao run;
    const IdDeclaracao id = novaIdentidade(kCpfA, "FULANO", true);
    // With no DadosDeclaracao on disk the number of quotas reads as 1.
    EXPECT_EQ(run.store->recuperarDeclaracao(id).numeroQuotas(), 1);
    run.store->salvarDeclaracao(id);
    // Reloading into the same pugixml document replaces its earlier content.
    ASSERT_TRUE(dec.load_file(pasta.dec(kCpfA).c_str()));
    EXPECT_STREQ(dec.document_element().first_child().name(), "DadosDeclaracao");
    EXPECT_STREQ(dec.document_element().first_child().next_sibling().name(), "IdDeclaracao");
}

TEST_F(RepositorioORVAXMLTest, DeletingAReturnRemovesItsFilesAndIndexEntry) {
    criarDeclaracao(kCpfA, "PRIMEIRO");
    criarDeclaracao(kCpfB, "SEGUNDO");
    Execucao run;
    const IdDeclaracao a = novaIdentidade(kCpfA, "PRIMEIRO", true);
    run.store->recuperarDeclaracao(a);
    // Deleting the open return also clears the current return, checked below.
    run.store->excluirDeclaracao(a);
    EXPECT_FALSE(fs::exists(pasta.dados() + kCpfA));
    EXPECT_EQ(run.store->idCorrente(), nullptr);
    EXPECT_EQ(identificadores(*run.store), std::vector<std::string>{kCpfB});
    EXPECT_THAT(lerArquivo(pasta.indice()), ::testing::Not(HasSubstr(kCpfA)));
}

// ---------------------------------------------------------------- the exchange file

TEST_F(RepositorioORVAXMLTest, TheExchangeFileHoldsTheThreeDocumentsUnderOneRoot) {
    criarDeclaracao(kCpfA, "FULANO");
    Execucao run;
    const IdDeclaracao id = novaIdentidade(kCpfA, "FULANO", true);
    // The exchange file is written under the test's root, outside pasta.dados(), so it is not
    // taken for a return's folder.
    const std::string arquivo = pasta.raiz() + "/troca.xml";
    run.store->exportar(id, arquivo);
    pugi::xml_document troca;
    ASSERT_TRUE(troca.load_file(arquivo.c_str()));
    const pugi::xml_node raiz = troca.document_element();
    EXPECT_STREQ(raiz.name(), "REPOSITORIOS");
    // The exchange root carries no namespace, unlike the dec file's root checked in the first
    // test.
    EXPECT_FALSE(raiz.attribute("xmlns"));
    std::vector<std::string> filhos;
    for (const pugi::xml_node f : raiz.children()) filhos.push_back(f.name());
    EXPECT_THAT(filhos, ::testing::ElementsAre("Declaracao", "GanhosCapital", "VariacaoCambial"));

    // lerIdIntegrador takes the identity back out of the exchange file's Declaracao element.
    const auto lida = run.store->lerIdIntegrador(arquivo);
    EXPECT_EQ(lida->identificador(), kCpfA);
    EXPECT_EQ(lida->nome(), "FULANO");
}

struct CasoTrocaRecusada {
    const char* nome;
    std::string conteudo;
    const char* mensagem;
};

std::string trocaCom(const std::string& idDeclaracao) {
    // Only IDDeclaracao varies from case to case; CPF and the other attributes are fixed, so each
    // refusal rests on IDDeclaracao alone.
    return "<REPOSITORIOS><Declaracao "
           "xmlns=\"http://www.nrx.gov.br/declaracao\"><DadosDeclaracao/><IdDeclaracao "
           "IDDeclaracao=\"" +
           idDeclaracao +
           "\" CPF=\"12345678909\" Nome=\"X\" Gerada=\"false\" Retificadora=\" \" Completa=\"true\" "
           "Recibo=\"\"/>"
           "</Declaracao><GanhosCapital/><VariacaoCambial/></REPOSITORIOS>";
}

TEST_F(RepositorioORVAXMLTest, ExchangeFilesThatCouldNameAnotherPlaceAreRefused) {
    const char* const kCorrompido = "Repositório XML - O Objeto Identificador de declaração está corrompido!";
    const CasoTrocaRecusada casos[] = {
        {"parent folder", trocaCom("../x"), kCorrompido},
        {"climbing out of a return", trocaCom("12345678909/../../etc"), kCorrompido},
        {"absolute path", trocaCom("/tmp/x"), kCorrompido},
        {"empty identifier", trocaCom(""), kCorrompido},
        {"twelve digits", trocaCom("123456789091"), kCorrompido},
        {"no identity", "<REPOSITORIOS><Declaracao/></REPOSITORIOS>",
         "Repositório XML - O objeto Identificador de declaração não foi encontrado!"},
        {"no return", "<REPOSITORIOS><GanhosCapital/></REPOSITORIOS>",
         "Repositório XML - A Declaracao não existe!"},
        {"not well-formed", "<REPOSITORIOS>\n<Declaracao>",
         "Repositório XML - Erro Fatal, arquivo está corrompido. Linha : 2 Coluna : 12"},
    };
    criarDeclaracao(kCpfA, "FULANO");
    const std::string arquivo = pasta.raiz() + "/troca.xml";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        escreverArquivo(arquivo, c.conteudo);
        // The snapshot covers the whole root, exchange file included.
        const auto antes = arquivosSob(pasta.raiz());
        Execucao run;
        EXPECT_EQ(mensagemDe([&] { run.store->lerIdIntegrador(arquivo); }), c.mensagem);
        // Whatever the caller does next, nothing is written from the refused file.
        EXPECT_THROW(run.store->importar(IdDeclaracao(kCpfB)), ERepositorioXMLError);
        EXPECT_THROW(run.store->importar(IdDeclaracao("../x")), ERepositorioXMLError);
        run.encerrar();
        EXPECT_EQ(arquivosSob(pasta.raiz()), antes);
    }
    // A missing file gives its own message, distinct from one that opens but does not parse.
    EXPECT_EQ(mensagemDe([&] { Execucao().store->lerIdIntegrador(pasta.raiz() + "/nao-existe.xml"); }),
              "Repositório XML - Erro Fatal, arquivo não pode ser aberto!");
}

TEST_F(RepositorioORVAXMLTest, IdentifiersThatAreNotElevenDigitsNeverReachTheDisk) {
    Execucao run;
    for (const char* identificador : {"../x", "12345678909/../../etc", "", "abcdefghijk"}) {
        SCOPED_TRACE(identificador);
        // Each of these is refused before any file is touched, whatever part of the store is
        // asked.
        const IdDeclaracao id = novaIdentidade(identificador, "X", true);
        EXPECT_EQ(mensagemDe([&] { run.store->recuperarDeclaracao(id); }),
                  "Repositório XML - O Objeto Identificador de declaração está corrompido!");
        EXPECT_FALSE(run.store->podeAbrir(id));
        // Deleting such an identity is not expected to throw; the final check shows it removes
        // nothing.
        run.store->excluirDeclaracao(id);
    }
    // pasta.dados() may not even exist, since no return was ever created in this test.
    EXPECT_TRUE(!fs::exists(pasta.dados()) || fs::is_empty(pasta.dados()));
}

TEST_F(RepositorioORVAXMLTest, ImportingOverTheOpenReturnNeverLetsItsOldDocumentsBeSavedBack) {
    criarDeclaracao(kCpfA, "PRIMEIRO");
    criarDeclaracao(kCpfB, "SEGUNDO");
    Execucao run;
    const IdDeclaracao a = novaIdentidade(kCpfA, "PRIMEIRO", true);
    const IdDeclaracao b = novaIdentidade(kCpfB, "SEGUNDO", true);
    const std::string arquivo = pasta.raiz() + "/b.xml";
    run.store->exportar(b, arquivo);
    // A is current while B is imported, so importing must not leave A's documents to be saved back
    // over A.
    run.store->recuperarDeclaracao(a);  // A is open while B is imported
    const auto id = run.store->lerIdIntegrador(arquivo);
    run.store->importar(*id);
    // After import, carregar(b) makes the store's root B's document, with B's name.
    run.store->carregar(b);
    EXPECT_EQ(run.store->raizDeclaracao().child("IdDeclaracao").attribute("Nome").value(),
              std::string("SEGUNDO"));
    // Shutdown is the point where a leftover of A's old state would be written; A's file must
    // still hold only its own name.
    run.encerrar();
    EXPECT_THAT(lerArquivo(pasta.dec(kCpfA)), HasSubstr("PRIMEIRO"));
    EXPECT_THAT(lerArquivo(pasta.dec(kCpfA)), ::testing::Not(HasSubstr("SEGUNDO")));
}

// An import saves one ficha after another: while saving waits, the return's
// files stay as they were; concluding writes them once, with every change, and
// starting over (after a failed import) drops what waited.
TEST_F(RepositorioORVAXMLTest, WhileSavingWaitsTheFilesStayAsTheyWereUntilConcluded) {
    struct Caso {
        const char* caso;
        // True ends the wait with concluirGravacoes; false calls reiniciar first, as after a
        // failed import.
        bool concluir;
    };
    for (const Caso& c : {Caso{"concluida", true}, Caso{"reiniciada", false}}) {
        SCOPED_TRACE(c.caso);
        PastaDados propria;
        const IdDeclaracao id = novaIdentidade(kCpfA, "FULANO", true);
        {
            Execucao run;
            // Three assets and one each of the other two counts, written by a run that ends before
            // the snapshot.
            preencherDeclaracao(run, id, {3, 1, 1});
        }
        const auto antes = arquivosSob(propria.dados() + kCpfA);
        Execucao run;
        Declaracao& d = run.store->recuperarDeclaracao(id);
        d.carregarTudo();
        // From here saves are held back: the bens and general-data saves below change nothing on
        // disk yet.
        run.store->adiarGravacoes();
        for (Bem* bem : *run.cadastros->bens.listar(id)) bem->setValorAnoAtual(777.25);
        run.cadastros->bens.atualizar(id);
        run.cadastros->bens.salvar(id);
        d.setNumeroQuotas(5);
        run.store->salvarDeclaracao(id);
        // Both saves went through the store, yet the folder is byte-for-byte as before.
        EXPECT_EQ(arquivosSob(propria.dados() + kCpfA), antes);
        if (c.concluir) {
            run.store->concluirGravacoes();
        } else {
            run.store->reiniciar();
            // After reiniciar, concluding finds nothing left to write, so the files stay as the
            // snapshot.
            run.store->concluirGravacoes();
        }
        run.encerrar();
        if (!c.concluir) {
            EXPECT_EQ(arquivosSob(propria.dados() + kCpfA), antes);
            continue;
        }
        Execucao depois;
        // A later run sees both held-back saves, written by concluirGravacoes: five quotas and
        // every asset at 777.25.
        EXPECT_EQ(depois.store->recuperarDeclaracao(id).numeroQuotas(), 5);
        for (const Bem* bem : *depois.cadastros->bens.listar(id)) EXPECT_DOUBLE_EQ(bem->valorAnoAtual(), 777.25);
    }
}

}  // namespace
}  // namespace orva::teste
