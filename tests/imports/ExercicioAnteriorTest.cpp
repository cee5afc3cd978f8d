// A new return started from the previous exercise's declaration file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "AmbienteImportacao.hpp"
#include "ArquivosTeste.hpp"
#include "demonstratives/ColecaoBensAR.hpp"
#include "demonstratives/ColecaoDividasAR.hpp"
#include "demonstratives/ColecaoIdentificacaoAR.hpp"
#include "demonstratives/RebanhoAR.hpp"
#include "imports/ImportaExercicioAnterior.hpp"
#include "model/Contribuinte.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaIdentificacao.hpp"

namespace orva::teste_imports {
namespace {

// Builds previous-exercise declaration files from records and imports them through
// ImportaExercicioAnterior::importar and through orvacli, checking what the new return keeps. Each
// test writes lines from a, registros and comHeader to a file with arquivoAnterior and imports it
// with the shared perguntas, which records every question shown and answers with what enfileirar
// queued. After a successful import FabricaORVA::liberar is called and the checks go through a
// facade obtained afresh. The cases cover carried values, replacing an existing return only after
// the question, the header sealed under the file's name, unreadable property figures, damaged
// files, two files at once, and orvacli's exit codes.
constexpr char kCpf[] = "12345678909";
// The header that comHeader builds carries this name, and arquivoAnterior writes the file under it
// by default; CabecalhoConferidoSalvoNoArquivoF2B shows that a .DBK file whose header names
// another file fails.
constexpr char kNome[] = "12345678909-ORVA-2003-2002-ORIGI.DBK";
using Situacao = ImportaExercicioAnterior::Situacao;

// One record line of the previous-exercise family for kCpf, of the given record type, with the
// given fields set.
std::string a(const std::string& tipo, Campos campos) { return linhaAnterior(tipo, kCpf, campos); }

// Last year's identification: an address in Brazil, or abroad when the state is "EX".
std::string identificacao(const std::string& natureza, const std::string& uf = "DF") {
    // The e-mail set here is expected to be dropped, and the code "249" becomes codigoExterior
    // only when uf is "EX"; natureza "11" is carried while "61" is not.
    return a("16", {{"IDENT_NM_NOME", std::string("FULANO DE TAL")}, {"NM_LOGRA", std::string("RUA DAS FLORES")},
                    {"NR_NUMERO", std::string("10")}, {"NM_BAIRRO", std::string("CENTRO")},
                    {"NR_CEP", std::string("70000000")}, {"NM_MUNICIP", std::string("BRASILIA")},
                    {"SG_UF", uf}, {"CD_EX", std::string("249")}, {"NM_EMAIL", std::string("fulano@exemplo.com")},
                    {"NR_DDD_TELEFONE", std::string("61")}, {"NR_TELEFONE", std::string("33334444")},
                    {"DT_NASCIM", std::string("01011960")}, {"CD_NATUR", natureza}, {"NR_BANCO", std::string("001")}});
}

// A line with the columns of one field holding a text as it stands in the file,
// padded or cut to the field's width: what last year's program may have left
// where a number belongs. The columns are the layout's.
std::string comColunas(const std::string& tipo, const std::string& linha, std::string_view campo,
                       const std::string& texto) {
    // tipo must name a record of the previous-exercise family and campo one of its fields, because
    // both results are dereferenced without a check.
    const LayoutRegistro* layout = CatalogoLayouts::procurar(CatalogoLayouts::kFamiliaAnterior, tipo);
    const auto c = std::find_if(layout->campos.begin(), layout->campos.end(),
                                [&](const CampoLayout& l) { return l.nome == campo; });
    // Working in CP1252 makes one byte one column, so an accented letter such as "Í" takes a
    // single column, as in the file. colunaInicial counts from 1, hence the minus one. resize pads
    // with spaces or cuts, so width 10 turns "CEM %" into "CEM %" plus five spaces, and "" into
    // ten spaces.
    std::string bytes = Cp1252::deUtf8(linha);
    std::string colunas = Cp1252::deUtf8(texto);
    colunas.resize(static_cast<std::size_t>(c->largura), ' ');
    bytes.replace(static_cast<std::size_t>(c->colunaInicial - 1), colunas.size(), colunas);
    // Back to UTF-8, the form the other line helpers and the file writer take.
    return Cp1252::paraUtf8(bytes);
}

// A property in Brazil whose area and share columns hold those texts.
std::string imovelComColunas(const std::string& nome, const std::string& area, const std::string& participacao) {
    // The code, place, exploration condition and INCRA number are fixed here because
    // AreaOuParticipacaoIlegivel checks that each survives whatever the area and share columns
    // hold.
    const std::string linha = a("50", {{"IN_EXTERIOR", std::string("0")}, {"NR_INCRA", std::string("12345679")},
                                       {"NM_IMOVEL", nome}, {"NM_LOCAL", std::string("ZONA RURAL")},
                                       {"CD_EXPLOR", std::string("1")}, {"CD_ATIV", 11LL}});
    // QT_AREA is overwritten first, then PC_PARTIC on the result.
    return comColunas("50", comColunas("50", linha, "QT_AREA", area), "PC_PARTIC", participacao);
}

// Last year's records, the header apart.
std::vector<std::string> registros(const std::string& natureza = "11", const std::string& uf = "DF") {
    // Each record pins a carrying rule: assets and debts with closing value 0 are dropped while
    // 0.01 is kept, a closing value becomes the opening one, the first dependent's code "21" is
    // not kept, rural debts paid up to or beyond their balance are dropped, and the herd's final
    // stock of 25 becomes its opening stock.
    return {
        identificacao(natureza, uf),
        a("29", {{"NR_CONJ", std::string("98765432100")}}),
        a("27", {{"CD_BEM", 11LL}, {"TX_BEM", std::string("CASA VENDIDA")}, {"VR_ATUAL", 0.0}}),
        a("27", {{"CD_BEM", 41LL}, {"TX_BEM", std::string("POUPANCA")}, {"VR_ATUAL", 0.01}}),
        a("27", {{"CD_BEM", 21LL}, {"IN_EXTERIOR", 1LL}, {"CD_PAIS", 237LL}, {"TX_BEM", std::string("TERRENO")},
                 {"VR_ANTER", 5.0}, {"VR_ATUAL", 1000.0}}),
        a("27", {{"CD_BEM", 12LL}, {"IN_EXTERIOR", 1LL}, {"CD_PAIS", 249LL},
                 {"TX_BEM", std::string("APTO 12 <BLOCO A> & VAGA")}, {"VR_ATUAL", 2000.0}}),
        a("28", {{"CD_DIV", 11LL}, {"TX_DIV", std::string("QUITADA")}, {"VR_ATUAL", 0.0}}),
        a("28", {{"CD_DIV", 12LL}, {"TX_DIV", std::string("BANCO")}, {"VR_ATUAL", 500.0}}),
        a("25", {{"CD_DEPEND", std::string("21")}, {"NM_DEPEND", std::string("FILHO UM")},
                 {"DT_NASCIM", std::string("02021990")}}),
        a("25", {{"NM_DEPEND", std::string("MARIA JOSÉ D'ÁVILA")}, {"DT_NASCIM", std::string("03031992")}}),
        a("50", {{"IN_EXTERIOR", std::string("1")}, {"NM_IMOVEL", std::string("ESTANCIA")}, {"CD_ATIV", 10LL}}),
        a("50", {{"IN_EXTERIOR", std::string("0")}, {"NM_IMOVEL", std::string("FAZENDA")}, {"QT_AREA", 100.5},
                 {"PC_PARTIC", 50.0}, {"CD_EXPLOR", std::string("2")}, {"CD_ATIV", 11LL}}),
        a("54", {{"IN_EXTERIOR", std::string("0")}, {"CD_BEMAR", 1LL}, {"TX_BEM", std::string("TRATOR")}}),
        a("55", {{"IN_EXTERIOR", 0LL}, {"TX_DIVIDA", std::string("PAGA")}, {"VR_DIVATU", 100.0},
                 {"VR_DIVPAG", 100.0}}),
        a("55", {{"IN_EXTERIOR", 0LL}, {"TX_DIVIDA", std::string("PAGA A MAIS")}, {"VR_DIVATU", 100.0},
                 {"VR_DIVPAG", 150.0}}),
        a("55", {{"IN_EXTERIOR", 0LL}, {"TX_DIVIDA", std::string("EM ABERTO")}, {"VR_DIVATU", 200.0},
                 {"VR_DIVPAG", 50.0}}),
        a("53", {{"IN_EXTERIOR", 0LL}, {"CD_ESPEC", 1LL}, {"QT_INIC", 10.0}, {"QT_ESTFINAL", 25.0}}),
    };
}

// The header goes first; linhas is taken by value so the caller's records stay as they were.
std::vector<std::string> comHeader(const std::string& nome, std::vector<std::string> linhas) {
    linhas.insert(linhas.begin(), headerAnterior(kCpf, nome));
    return linhas;
}

class ExercicioAnteriorTest : public AmbienteImportacao {
protected:
    // Returns the path of the written file, which the failure messages quote.
    std::string arquivoAnterior(const std::vector<std::string>& linhas, const std::string& nome = kNome) {
        return arquivo(nome, arquivoDeLinhas(linhas));
    }
    // Every question the import asks goes through perguntas, so tests queue answers before the
    // call and read the texts after it.
    ImportaExercicioAnterior::Resultado importar(const std::vector<std::string>& arquivos) {
        return ImportaExercicioAnterior::importar(fachada(), arquivos, true, perguntas);
    }
};

TEST_F(ExercicioAnteriorTest, ANovaDeclaracaoLevaOQueOArquivoTransporta) {
    const auto resultado = importar({arquivoAnterior(comHeader(kNome, registros()))});
    ASSERT_EQ(resultado.arquivos.size(), 1u);
    // The message is printed only when the import did not succeed.
    ASSERT_EQ(resultado.arquivos[0].situacao, Situacao::Importado) << resultado.arquivos[0].mensagem;
    ASSERT_TRUE(resultado.aberta);
    EXPECT_EQ(perguntas.textos(), std::vector<std::string>{"Importação da declaração de FULANO DE TAL, CPF: "
                                                           "123.456.789-09, realizada com sucesso."});
    FabricaORVA::liberar();
    IFachadaORVA& f = fachada();
    const auto id = f.declaracoes().localizarIdDeclaracao(kCpf);
    ASSERT_TRUE(id);
    EXPECT_TRUE(id->completa());
    // The new return leaves the rectifying question unanswered.
    EXPECT_EQ(id->retificadora(), kNaoRespondido);

    const Contribuinte& c = f.identificacao().contribuinte(*id);
    EXPECT_EQ(c.endereco().cidade(), "BRASILIA");
    EXPECT_EQ(c.endereco().uf().codigo, "DF");
    EXPECT_EQ(c.endereco().numeroFone(), "33334444");
    EXPECT_EQ(c.endereco().email(), "");  // e-mail is not carried
    EXPECT_EQ(c.dataNascimento(), Data(1, 1, 1960));
    EXPECT_EQ(c.naturezaOcupacao().codigo, "11");
    EXPECT_EQ(f.identificacao().conjuge(*id).cpf(), "98765432100");

    // Closing values become opening values, read from the file: compared exactly.
    // The texts come through the file's code page and the store's markup unchanged.
    std::vector<std::tuple<std::string, double, int>> bens;
    // Expected in file order: CASA VENDIDA, closing 0, is missing; TERRENO's VR_ATUAL 1000 becomes
    // valorAnoAnterior while its VR_ANTER 5 is dropped, and its country 237 comes out 0 while
    // APTO's 249 stays.
    for (const Bem* b : *f.bens().listarBens(*id))
        bens.emplace_back(b->discriminacao(), b->valorAnoAnterior(), b->codigoPais());
    const std::vector<std::tuple<std::string, double, int>> bensEsperados = {
        {"POUPANCA", 0.01, 0}, {"TERRENO", 1000.0, 0}, {"APTO 12 <BLOCO A> & VAGA", 2000.0, 249}};
    EXPECT_EQ(bens, bensEsperados);
    // Only BANCO, 500.00, remains: QUITADA closed at zero.
    ASSERT_EQ(f.bens().listarDividas(*id)->contar(), 1);
    EXPECT_EQ(f.bens().listarDividas(*id)->primeiro()->valorAnoAnterior(), 500.0);

    std::vector<std::pair<int, std::string>> dependentes;
    // Dependents are keyed 1 and 2 in file order; the accents and apostrophe of the second name
    // survive the code page.
    for (const Dependente* d : *f.deducoes().listarDependentes(*id))
        dependentes.emplace_back(d->chave(), d->nome());
    const std::vector<std::pair<int, std::string>> dependentesEsperados = {{1, "FILHO UM"}, {2, "MARIA JOSÉ D'ÁVILA"}};
    EXPECT_EQ(dependentes, dependentesEsperados);
    // The first dependent had code "21" in the file; the new return keeps no code.
    EXPECT_EQ(f.deducoes().listarDependentes(*id)->primeiro()->codigo(), "");

    const auto imoveis = f.atividadeRural().listarIdentificacaoAR(*id, LocalAtividadeRural::Brasil);
    ASSERT_EQ(imoveis->contar(), 1);
    EXPECT_EQ(imoveis->primeiro()->nomeImovel(), "FAZENDA");
    EXPECT_EQ(imoveis->primeiro()->area(), 100.5);  // read, not computed
    EXPECT_EQ(imoveis->primeiro()->participacao(), 50.0);
    EXPECT_EQ(f.atividadeRural()
                  .listarIdentificacaoAR(*id, LocalAtividadeRural::Exterior)
                  ->primeiro()
                  ->nomeImovel(),
              "ESTANCIA");
    // The single rural asset, TRATOR.
    EXPECT_EQ(f.atividadeRural().listarBensAR(*id, LocalAtividadeRural::Brasil)->contar(), 1);
    // The debts paid off last year, exactly or beyond their balance, stay behind.
    const auto dividasAR = f.atividadeRural().listarDividasAR(*id, LocalAtividadeRural::Brasil);
    ASSERT_EQ(dividasAR->contar(), 1);
    EXPECT_EQ(dividasAR->primeiro()->discriminacao(), "EM ABERTO");
    // The opening stock of species 1 is last year's QT_ESTFINAL, 25, not its QT_INIC, 10.
    EXPECT_EQ(f.atividadeRural().especieRebanhoAR(*id, LocalAtividadeRural::Brasil, 1)->estoqueInicial(),
              25.0);
}

// The existing return has another name, and no answer is queued, so the first import meets the
// question and is refused.
TEST_F(ExercicioAnteriorTest, DeclaracaoExistenteSoESubstituidaDepoisDaPergunta) {
    const auto existente = novaDeclaracao(kCpf, "NOME ANTIGO", false);
    const std::string antes = exportada(*existente);
    const auto recusado = importar({arquivoAnterior(comHeader(kNome, registros()))});
    ASSERT_EQ(recusado.arquivos[0].situacao, Situacao::Recusado);
    EXPECT_EQ(perguntas.textos().front(),
              "Já existe a declaração do exercício de 2004 para o CPF 12345678909 no seu microcomputador. Se "
              "importar "
              "os dados de 2003, as informações existentes serão substituídas.\rDeseja importar os dados da "
              "declaração de 2003 e perder os dados já digitados ?");
    EXPECT_EQ(exportada(*existente), antes);

    // A damaged file fails even after the user agreed, and the kept return stays whole.
    perguntas.enfileirar(true);
    std::vector<std::string> danificado = comHeader(kNome, registros());
    // Index 0 is the header, 1 identification, 2 spouse, so index 3 is the first asset record,
    // which is cut from 567 to 566 characters.
    danificado[3].pop_back();
    const auto falhou = importar({arquivoAnterior(danificado)});
    ASSERT_EQ(falhou.arquivos[0].situacao, Situacao::Falhou);
    EXPECT_EQ(falhou.arquivos[0].mensagem,
              "Erro: Tamanho da linha (566) diferente do tamanho do registro 27 (567). na importação da declaração "
              "do arquivo " + (pasta / kNome).string() + ".");
    EXPECT_EQ(exportada(*existente), antes);

    // The sound file again, where the damaged one was written.
    perguntas.enfileirar(true);
    // Each question takes one queued answer, so another yes is queued before this import.
    const auto substituido = importar({arquivoAnterior(comHeader(kNome, registros()))});
    ASSERT_EQ(substituido.arquivos[0].situacao, Situacao::Importado) << substituido.arquivos[0].mensagem;
    FabricaORVA::liberar();
    const auto substituida = fachada().declaracoes().localizarIdDeclaracao(kCpf);
    EXPECT_EQ(substituida->nome(), "FULANO DE TAL");
    EXPECT_TRUE(substituida->completa());
}

TEST_F(ExercicioAnteriorTest, CabecalhoConferidoSalvoNoArquivoF2B) {
    // A header sealed under another file's name.
    const std::vector<std::string> linhas = comHeader("99999999999-ORVA-2003-2002-ORIGI.DBK", registros("61", "EX"));
    const auto recusado = importar({arquivoAnterior(linhas)});
    ASSERT_EQ(recusado.arquivos[0].situacao, Situacao::Falhou);
    EXPECT_EQ(recusado.arquivos[0].mensagem,
              "Erro: As informações do Header da declaração foram corrompidas após sua gravação. na importação da "
              "declaração do arquivo " + (pasta / kNome).string() + ".");
    // A failed import leaves no return behind.
    EXPECT_FALSE(fachada().declaracoes().podeAbrir(IdDeclaracao(kCpf)));

    // The same lines written under an .f2b name for kCpf are imported even though the header names
    // another file.
    const auto importado = importar({arquivoAnterior(linhas, "12345678909-ORVA-2003-2002-ORIGI.f2b")});
    ASSERT_EQ(importado.arquivos[0].situacao, Situacao::Importado) << importado.arquivos[0].mensagem;
    FabricaORVA::liberar();
    // Last year's nature of occupation "61" is not carried; the state "EX"
    // places the address abroad, with its foreign city.
    const Contribuinte& c =
        fachada().identificacao().contribuinte(*fachada().declaracoes().localizarIdDeclaracao(kCpf));
    EXPECT_EQ(c.naturezaOcupacao().codigo, "");
    EXPECT_TRUE(c.endereco().noExterior());
    EXPECT_EQ(c.endereco().codigoExterior(), "249");
    EXPECT_EQ(c.endereco().uf().codigo, "");
}

// One property record whose QT_AREA and PC_PARTIC columns hold raw texts.
struct CasoImovel {
    std::string nome;
    std::string area;          // the columns of QT_AREA, as the file holds them
    std::string participacao;  // the columns of PC_PARTIC
    double areaEsperada;
    double participacaoEsperada;
};

TEST_F(ExercicioAnteriorTest, AreaOuParticipacaoIlegivelFicaVaziaEOImovelEImportado) {
    // Figures read from the file, not computed: compared exactly. Zero is the
    // figure of an area or share never typed.
    const CasoImovel casos[] = {
        {"AREA EM LETRAS", "DEZ HECTAR", "10000", 0.0, 100.0},
        {"PARTICIPACAO EM BRANCO", "0000000125", "", 12.5, 0.0},
        {"AREA EM BRANCO", "", "05000", 0.0, 50.0},
        // Accents before and inside the columns: the columns count the file's characters.
        {"SÍTIO SÃO JOÃO", "ÁREA ÚTIL", "CEM %", 0.0, 0.0},
        {"PARTICIPACAO COM PONTO", "0000000020", "50.00", 2.0, 0.0},
    };
    // Worked readings: area "0000000125" gives 12.5 and "0000000020" gives 2.0; share "10000"
    // gives 100.0 and "05000" gives 50.0; letters, blanks and "50.00" with a point give 0.0.
    std::vector<std::string> linhas = comHeader(kNome, registros());
    // Appended after the usual records, so FAZENDA and the assets come along too.
    for (const CasoImovel& c : casos) linhas.push_back(imovelComColunas(c.nome, c.area, c.participacao));
    const auto resultado = importar({arquivoAnterior(linhas)});
    ASSERT_EQ(resultado.arquivos[0].situacao, Situacao::Importado) << resultado.arquivos[0].mensagem;
    FabricaORVA::liberar();
    IFachadaORVA& f = fachada();
    const auto id = f.declaracoes().localizarIdDeclaracao(kCpf);
    ASSERT_TRUE(id);

    // Keyed by name, since every property name in this file is distinct.
    std::map<std::string, const IdentificacaoAR*> porNome;
    const auto imoveis = f.atividadeRural().listarIdentificacaoAR(*id, LocalAtividadeRural::Brasil);
    for (const IdentificacaoAR* i : *imoveis) porNome[i->nomeImovel()] = i;
    EXPECT_EQ(porNome.count("FAZENDA"), 1u);  // the rest of the file is carried
    // The three assets of registros still arrive next to the odd properties.
    EXPECT_EQ(f.bens().listarBens(*id)->contar(), 3);
    for (const CasoImovel& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(porNome.count(c.nome), 1u);
        const IdentificacaoAR& imovel = *porNome[c.nome];
        EXPECT_EQ(imovel.area(), c.areaEsperada);
        EXPECT_EQ(imovel.participacao(), c.participacaoEsperada);
        EXPECT_EQ(imovel.codigo(), "11");
        EXPECT_EQ(imovel.localizacaoImovel(), "ZONA RURAL");
        EXPECT_EQ(imovel.condicaoExploracao(), "1");
        EXPECT_EQ(imovel.numeroNRX(), "12345679");
    }
}

// One damaged file and the error text it must produce.
struct CasoDanificado {
    const char* caso;
    std::vector<std::string> linhas;
    std::string mensagem;  // between "Erro: " and the file's name
};

TEST_F(ExercicioAnteriorTest, ArquivoDanificadoDaSuaMensagemENaoCriaDeclaracao) {
    // Only the area and the share of a property are left out when unreadable.
    std::vector<std::string> atividadeIlegivel = comHeader(kNome, registros());
    // On top of the unreadable area and share, CD_ATIV gets "XX"; unlike those two, this makes the
    // whole import fail.
    atividadeIlegivel.push_back(comColunas("50", imovelComColunas("SITIO", "DEZ HECTAR", "CEM %"), "CD_ATIV", "XX"));
    std::vector<std::string> curta = comHeader(kNome, registros());
    curta[2].pop_back();  // the spouse's record
    // Built without comHeader because the header here names the system "ORVB".
    std::vector<std::string> outroSistema = registros();
    outroSistema.insert(outroSistema.begin(), headerAnterior(kCpf, kNome, true, "ORVB"));
    const CasoDanificado casos[] = {
        {"outro sistema", outroSistema,
         "Arquivo não é declaração ORVA.\rOperação cancelada."},
        {"linha curta", curta, "Tamanho da linha (" + std::to_string(curta[2].size()) +
                                   ") diferente do tamanho do registro 29 (" + std::to_string(curta[2].size() + 1) +
                                   ")."},
        // The record engine refuses the line whole: nothing of the file is carried.
        {"atividade ilegível", atividadeIlegivel, "Erro na atribuicao de \"XX\" ao campo CD_ATIV"},
    };
    // Every case is written under kNome, overwriting the previous one, and must leave no return to
    // open.
    for (const CasoDanificado& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string caminho = arquivoAnterior(c.linhas);
        const auto resultado = importar({caminho});
        ASSERT_EQ(resultado.arquivos.size(), 1u);
        EXPECT_EQ(resultado.arquivos[0].situacao, Situacao::Falhou);
        EXPECT_EQ(resultado.arquivos[0].mensagem,
                  "Erro: " + c.mensagem + " na importação da declaração do arquivo " + caminho + ".");
        EXPECT_FALSE(resultado.aberta);
        EXPECT_FALSE(fachada().declaracoes().podeAbrir(IdDeclaracao(kCpf)));
    }
}

// The second file is a header alone under a RETIF name; it imports, but with two files only the
// summary is shown, nothing is opened, and that return stays incomplete.
TEST_F(ExercicioAnteriorTest, DoisArquivosSoMostramOResumoENaoAbremNada) {
    const std::string outroCpf = "98765432100";
    const std::string outroNome = outroCpf + "-ORVA-2003-2002-RETIF.DEC";
    const std::vector<std::string> outro = {headerAnterior(outroCpf, outroNome, false)};
    const auto resultado = importar({arquivoAnterior(comHeader(kNome, registros())), arquivoAnterior(outro, outroNome)});
    ASSERT_EQ(resultado.arquivos.size(), 2u);
    EXPECT_EQ(resultado.arquivos[1].situacao, Situacao::Importado);
    EXPECT_FALSE(resultado.aberta);
    EXPECT_EQ(perguntas.textos(),
              std::vector<std::string>{"Importação de declarações realizada com sucesso."});
    EXPECT_FALSE(fachada().declaracoes().localizarIdDeclaracao(outroCpf)->completa());
}

// A good file and junk: the CPF of the imported return goes to stdout, the junk's error to stderr,
// and the exit code is 3.
TEST_F(ExercicioAnteriorTest, OrvacliMostraOCpfDeCadaDeclaracaoOuAMensagem) {
    const std::string bom = arquivoAnterior(comHeader(kNome, registros()));
    const std::string ruim = arquivo("lixo.DEC", "nada que se pareca com uma declaracao\r\n");
    const SaidaCli saida = orvacli("importar-anterior '" + bom + "' '" + ruim + "'");
    EXPECT_EQ(saida.codigo, 3);
    EXPECT_EQ(saida.saida, "123.456.789-09\n");
    // The junk line is 37 characters without its CR LF, against the 248 of the header record OR.
    EXPECT_EQ(saida.erros, "Erro: Tamanho da linha (37) diferente do tamanho do registro OR (248). na importação da "
                           "declaração do arquivo " + ruim + ".\n");
    // The two dependents carried reach the computation of the complete model.
    const SaidaCli calculo = orvacli("calcular 12345678909 --json");
    ASSERT_EQ(calculo.codigo, 0) << calculo.erros;
    // The two dependents count 1272.00 each in VR_DEPEN.
    EXPECT_DOUBLE_EQ(nlohmann::json::parse(calculo.saida)["VR_DEPEN"].get<double>(), 2 * 1272.00);

    // The return now exists: without --sim the question is refused and the code is 4; with --sim
    // the import replaces it and exits 0.
    EXPECT_EQ(orvacli("importar-anterior '" + bom + "'").codigo, 4);
    EXPECT_EQ(orvacli("importar-anterior --sim '" + bom + "'").codigo, 0);
}

}  // namespace
}  // namespace orva::teste_imports
