// ORVA2004.INI, the folders it gives, the files of the kept returns and the
// activity log.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "PastaTemporaria.hpp"
#include "core/DiscoUtil.hpp"
#include "core/TArqTools.hpp"
#include "core/TClasseStr.hpp"
#include "core/TIni.hpp"

namespace orva {
namespace {

namespace fs = std::filesystem;
using teste::escreverArquivo;
using teste::lerArquivo;

// Each test gets its own temporary folder. TIni is a single shared instance, so every test calls
// TIni::iniciar to point it at its folder before reading anything. iniciar writes the settings
// file first and only then starts TIni.
class Configuracao : public ::testing::Test {
  protected:
    void iniciar(const std::string& ini) {
        escreverArquivo(pasta / "ORVA2004.INI", ini);
        TIni::iniciar(pasta.caminho());
    }
    // Folders come back from TIni ending in "/", so expected paths are built from this form.
    std::string dir() const { return pasta.caminho() + "/"; }

    teste::PastaTemporaria pasta;
};

// With no settings file, the data and table folders lie under the folder given to iniciar and
// every flag is off.
TEST_F(Configuracao, SemArquivoValemOsPadroes) {
    TIni::iniciar(pasta.caminho());
    const TIni& ini = TIni::instancia();
    EXPECT_EQ(ini.dirAplicacao(), dir());
    EXPECT_EQ(ini.dirDados(), dir() + "Dados/");
    EXPECT_EQ(ini.dirTabelas(), dir() + "TabelasBase/");
    EXPECT_EQ(ini.arquivoIni(), dir() + "ORVA2004.INI");
    EXPECT_FALSE(ini.mostrarExcecoes());
    EXPECT_FALSE(ini.ordenarPorCpf());
    EXPECT_FALSE(ini.ordenarDescendente());
    EXPECT_FALSE(ini.pendenciaAberta());
    EXPECT_FALSE(ini.efetuarLog());
    EXPECT_FALSE(fs::exists(pasta / "ORVA2004.INI")) << "reading creates nothing";
}

TEST_F(Configuracao, PastasConfiguradasTerminamEmUmaBarra) {
    // Any number of trailing slashes is reduced to exactly one.
    for (const char* valor : {"/srv/orva/dados", "/srv/orva/dados/", "/srv/orva/dados//"}) {
        iniciar(std::string("[DirDados]\nDir=") + valor + "\n");
        EXPECT_EQ(TIni::instancia().dirDados(), "/srv/orva/dados/") << valor;
    }
    // CRLF line ends are accepted, blanks around '=' and around the value are trimmed, and an
    // empty value falls back to the default.
    iniciar("[DirTabBases]\r\nDir = /tab \r\n[DirDados]\r\nDir=\r\n");
    EXPECT_EQ(TIni::instancia().dirTabelas(), "/tab/");
    EXPECT_EQ(TIni::instancia().dirDados(), dir() + "Dados/") << "an empty value keeps the default";
}

// Setting the application folder leaves the data and table defaults under the folder passed to
// iniciar.
TEST_F(Configuracao, PastaDaAplicacaoNaoMoveAsOutras) {
    iniciar("[DirAplicacao]\nDir=/opt/orva\n");
    const TIni& ini = TIni::instancia();
    EXPECT_EQ(ini.dirAplicacao(), "/opt/orva/");
    EXPECT_EQ(ini.dirDados(), dir() + "Dados/");
    EXPECT_EQ(ini.dirTabelas(), dir() + "TabelasBase/");
}

// A flag is on when its value is an integer other than zero. Blanks around it are allowed, but
// text like "sim" or "1x" and an empty value count as off.
TEST_F(Configuracao, FlagsLigadasPorQualquerInteiroDiferenteDeZero) {
    const struct {
        const char* valor;
        bool ligada;
    } casos[] = {{"1", true}, {"-3", true},   {"7", true},   {"0", false},
                 {"", false}, {"sim", false}, {"1x", false}, {" 1 ", true}};
    for (const auto& c : casos) {
        iniciar(std::string("[Excecao]\nStatus=") + c.valor + "\n[Preferencias]\nEfetuarLog=" + c.valor +
                "\n");
        EXPECT_EQ(TIni::instancia().mostrarExcecoes(), c.ligada) << c.valor;
        EXPECT_EQ(TIni::instancia().efetuarLog(), c.ligada) << c.valor;
    }
    // Section and key names are matched whatever their letter case, as the
    // platform's settings files are.
    iniciar("[preferencias]\nordporcpf=1\n");
    EXPECT_TRUE(TIni::instancia().ordenarPorCpf());
}

// The value is read from the file on each call, so an edit made after iniciar is seen without
// starting TIni again.
TEST_F(Configuracao, PreferenciaLidaAChadaUso) {
    iniciar("[Preferencias]\nPendenciaAberta=0\n");
    EXPECT_FALSE(TIni::instancia().pendenciaAberta());
    escreverArquivo(pasta / "ORVA2004.INI", "[Preferencias]\nPendenciaAberta=1\n");
    EXPECT_TRUE(TIni::instancia().pendenciaAberta()) << "a hand edit is seen at the next read";
}

// Only the key's own line is rewritten. The comment line, the CRLF ends, the blank lines and a key
// of the same name in another section all stay byte for byte.
TEST_F(Configuracao, GravarMudaSoALinhaDaChave) {
    const std::string antes =
        "; configuração do ORVA\r\n"
        "[DirDados]\r\n"
        "Dir=/dados\r\n"
        "\r\n"
        "[Preferencias]\r\n"
        "OrdPorCPF = 0   \r\n"
        "OrdDescendente=1\r\n"
        "\r\n"
        "[Outra]\r\n"
        "OrdPorCPF=9\r\n";
    iniciar(antes);
    TIni::instancia().setOrdenarPorCpf(true);
    std::string esperado = antes;
    // 16 is the length of "OrdPorCPF = 0   ", trailing blanks included.
    esperado.replace(esperado.find("OrdPorCPF = 0   "), 16, "OrdPorCPF=1");
    EXPECT_EQ(lerArquivo(pasta / "ORVA2004.INI"), esperado);
    EXPECT_TRUE(TIni::instancia().ordenarPorCpf());
}

// A missing key is added after the last line of its section, before the blank line that ends it. A
// missing section is added at the end of the file, after a line end is first added to a last line
// that lacks one.
TEST_F(Configuracao, GravarAcrescentaChaveOuSecaoAusente) {
    iniciar("[Preferencias]\nPendenciaAberta=1\n\n[Excecao]\nStatus=0");
    TIni::instancia().setOrdenarDescendente(true);
    EXPECT_EQ(lerArquivo(pasta / "ORVA2004.INI"),
              "[Preferencias]\nPendenciaAberta=1\nOrdDescendente=1\n\n[Excecao]\nStatus=0");

    TIni::instancia().escreverTexto("Volpexa", "Caminho", "/opt/volpexa");
    EXPECT_EQ(lerArquivo(pasta / "ORVA2004.INI"),
              "[Preferencias]\nPendenciaAberta=1\nOrdDescendente=1\n\n[Excecao]\nStatus=0\n"
              "[Volpexa]\nCaminho=/opt/volpexa\n");
    // Section and key are matched whatever their letter case, as shown here with "volpexa" and
    // "caminho".
    EXPECT_EQ(TIni::instancia().lerTexto("volpexa", "caminho"), "/opt/volpexa");
    // A key is added to a section that is no longer the last one in the file, and the later
    // section must still read back unchanged.
    TIni::instancia().escreverTexto("Excecao", "Novo", "x");
    EXPECT_EQ(TIni::instancia().lerTexto("Excecao", "Novo"), "x");
    EXPECT_EQ(TIni::instancia().lerTexto("Volpexa", "Caminho"), "/opt/volpexa");
}

TEST_F(Configuracao, GravarSemArquivoCriaOArquivo) {
    TIni::iniciar(pasta.caminho());
    TIni::instancia().setOrdenarPorCpf(false);
    // With no file, writing creates one that holds only the section and the key.
    EXPECT_EQ(lerArquivo(pasta / "ORVA2004.INI"), "[Preferencias]\nOrdPorCPF=0\n");
}

TEST_F(Configuracao, FalhaAoGravarPreferenciaEIgnorada) {
    // A folder with the file's name makes every write to the settings file fail.
    fs::create_directories(pasta / "ORVA2004.INI");  // a folder where the file should be
    TIni::iniciar(pasta.caminho());
    EXPECT_NO_THROW(TIni::instancia().setOrdenarPorCpf(true));
    EXPECT_TRUE(fs::is_directory(pasta / "ORVA2004.INI"));
    // The write failed, so the value read back is still the default.
    EXPECT_FALSE(TIni::instancia().ordenarPorCpf());
}

TEST_F(Configuracao, SobreporPastasDoOrvacli) {
    TIni::iniciar(pasta.caminho());
    // An absolute path gets its trailing slash, while the relative "tabelas/" is kept as given.
    TIni::instancia().sobreporDirDados("/tmp/outros");
    TIni::instancia().sobreporDirTabelas("tabelas/");
    EXPECT_EQ(TIni::instancia().dirDados(), "/tmp/outros/");
    EXPECT_EQ(TIni::instancia().dirTabelas(), "tabelas/");
    EXPECT_EQ(TIni::comBarra("/"), "/");
    EXPECT_EQ(TIni::comBarra("a//"), "a/");
}

// --- files of the kept returns -------------------------------------------------

TEST_F(Configuracao, ArquivosDasDeclaracoes) {
    TIni::iniciar(pasta.caminho());
    const std::string dados = dir() + "Dados/";
    // A return is a folder under Dados whose DEC file exists. A folder with only a GC file, and
    // the index file at the top of Dados, are not listed.
    escreverArquivo(dados + "12345678909/DEC12345678909.xml", "<d/>");
    escreverArquivo(dados + "12345678909/GC12345678909.xml", "<g/>");
    escreverArquivo(dados + "11144477735/DEC11144477735.xml", "<d/>");
    escreverArquivo(dados + "99999999999/GC99999999999.xml", "<g/>");  // no DEC: not a return
    escreverArquivo(dados + "declaracoes.xml", "<i/>");

    // The listing comes in no set order, so it is sorted before comparing.
    auto nomes = TArqTools::listarDeclaracoes();
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (std::vector<std::string>{"11144477735", "12345678909"}));
    auto arquivos = TArqTools::listarArquivosDeclaracoes();
    std::sort(arquivos.begin(), arquivos.end());
    EXPECT_EQ(arquivos, (std::vector<std::string>{dados + "11144477735/DEC11144477735.xml",
                                                  dados + "12345678909/DEC12345678909.xml"}));

    // caminhoArquivo builds the path whether or not the file exists, while caminhoExistente gives
    // an empty text when the file is missing.
    EXPECT_EQ(TArqTools::caminhoArquivo("12345678909", TipoArquivoDeclaracao::VC),
              dados + "12345678909/VC12345678909.xml");
    EXPECT_EQ(TArqTools::caminhoExistente("12345678909", TipoArquivoDeclaracao::GC),
              dados + "12345678909/GC12345678909.xml");
    EXPECT_EQ(TArqTools::caminhoExistente("12345678909", TipoArquivoDeclaracao::VC), "");
    EXPECT_EQ(TArqTools::caminhoIndice(), dados + "declaracoes.xml");
    EXPECT_EQ(TArqTools::caminhoTabela("UFs"), dir() + "TabelasBase/UFs.txt");

    // When the folder holds only the return's files, the folder is removed with them.
    TArqTools::excluirArquivos("12345678909");
    EXPECT_FALSE(fs::exists(dados + "12345678909"));
    // A folder holding something else besides the return's files stays.
    escreverArquivo(dados + "11144477735/anotacoes.txt", "minhas notas");
    TArqTools::excluirArquivos("11144477735");
    EXPECT_FALSE(fs::exists(dados + "11144477735/DEC11144477735.xml"));
    EXPECT_TRUE(fs::exists(dados + "11144477735/anotacoes.txt"));
    // A name with no folder at all is not an error.
    EXPECT_NO_THROW(TArqTools::excluirArquivos("00000000000"));
}

TEST_F(Configuracao, ListarSemPastaDeDados) {
    TIni::iniciar(pasta.caminho());
    // When the data folder does not exist the list is simply empty.
    EXPECT_TRUE(TArqTools::listarDeclaracoes().empty());
}

TEST_F(Configuracao, PastasProntasVaziasEGravaveis) {
    EXPECT_TRUE(TArqTools::discoPronto(pasta.caminho()));
    EXPECT_TRUE(DiscoUtil::discoPronto(pasta.caminho()));
    EXPECT_FALSE(DiscoUtil::discoPronto(pasta / "nao-existe"));
    EXPECT_TRUE(TArqTools::discoVazio(pasta.caminho()));
    // A folder that does not exist is not reported as empty.
    EXPECT_FALSE(TArqTools::discoVazio(pasta / "nao-existe"));

    // The probe file is written and then removed, and codigo 0 goes with success.
    const auto ok = TArqTools::testeGravacao(pasta / "TEste.tst");
    EXPECT_FALSE(ok.falhou);
    EXPECT_EQ(ok.codigo, 0);
    EXPECT_FALSE(fs::exists(pasta / "TEste.tst")) << "the probe is removed";
    EXPECT_TRUE(TArqTools::discoVazio(pasta.caminho()));

    const auto semPasta = TArqTools::testeGravacao(pasta / "nao-existe/TEste.tst");
    EXPECT_TRUE(semPasta.falhou);
    // A missing parent folder is reported with codigo 3. When a folder stands where the probe
    // should be written, the test only requires some other code.
    EXPECT_EQ(semPasta.codigo, 3);

    fs::create_directories(pasta / "TEste.tst");
    const auto sobrePasta = TArqTools::testeGravacao(pasta / "TEste.tst");
    EXPECT_TRUE(sobrePasta.falhou);
    EXPECT_NE(sobrePasta.codigo, 3);
    EXPECT_FALSE(TArqTools::discoVazio(pasta.caminho()));
}

// --- activity log ------------------------------------------------------------

const std::string kMomento = R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2})";

TEST_F(Configuracao, LogDesligadoNaoCriaArquivo) {
    // With the log off, writing a line does not even create the file.
    iniciar("[Preferencias]\nEfetuarLog=0\n");
    TClasseStr::escreverLog("Abrindo declaração 123.456.789-09");
    EXPECT_FALSE(fs::exists(pasta / "ORVA.TXT"));
}

TEST_F(Configuracao, LogCriadoNaPastaDaAplicacao) {
    fs::create_directories(pasta / "app");
    // The log is written in the application folder named in the settings, not in the folder given
    // to iniciar.
    iniciar("[Preferencias]\nEfetuarLog=1\n[DirAplicacao]\nDir=" + (pasta / "app") + "\n");
    TClasseStr::escreverLog("Abrindo declaração 123.456.789-09");
    TClasseStr::escreverLog("");
    TClasseStr::escreverLog("Ativando fmBens");
    // Each line starts with the time stamp and ", ". A new file first gets a CRIADO line and then
    // an empty line. An empty message writes only an empty line, and an ordinary message takes one
    // line.
    const std::string log = lerArquivo(pasta / "app/ORVA.TXT");
    EXPECT_TRUE(std::regex_match(
        log, std::regex(kMomento + ", Arquivo de log CRIADO\n\n" + kMomento +
                        ", Abrindo declaração 123.456.789-09\n\n" + kMomento + ", Ativando fmBens\n")))
        << log;
}

// At exactly 1,000,000 bytes the log is still appended to, with the new line added right after the
// old bytes. One byte more and the file is started again with a ZERADO line, an empty line, and
// then the message.
TEST_F(Configuracao, LogAcimaDeUmMilhaoDeBytesRecomeca) {
    iniciar("[Preferencias]\nEfetuarLog=1\n");
    const std::string limite(1'000'000, 'x');
    escreverArquivo(pasta / "ORVA.TXT", limite);
    TClasseStr::escreverLog("linha");
    const std::string acrescido = lerArquivo(pasta / "ORVA.TXT");
    EXPECT_EQ(acrescido.substr(0, limite.size()), limite) << "exactly 1,000,000 bytes is appended to";
    EXPECT_TRUE(std::regex_match(acrescido.substr(limite.size()), std::regex(kMomento + ", linha\n")));

    escreverArquivo(pasta / "ORVA.TXT", limite + "x");
    TClasseStr::escreverLog("linha");
    const std::string zerado = lerArquivo(pasta / "ORVA.TXT");
    EXPECT_TRUE(std::regex_match(
        zerado, std::regex(kMomento + ", Arquivo de log ZERADO\n\n" + kMomento + ", linha\n")))
        << zerado.substr(0, 200);
}

// Both a missing application folder and a folder where ORVA.TXT should be written make the log
// fail. Neither failure may throw to the caller, and the folder is left in place.
TEST_F(Configuracao, FalhaNoLogNaoChegaAoChamador) {
    iniciar("[Preferencias]\nEfetuarLog=1\n[DirAplicacao]\nDir=" + (pasta / "nao-existe") + "\n");
    EXPECT_NO_THROW(TClasseStr::escreverLog("linha"));
    fs::create_directories(pasta / "ORVA.TXT");
    iniciar("[Preferencias]\nEfetuarLog=1\n");
    EXPECT_NO_THROW(TClasseStr::escreverLog("linha"));
    EXPECT_TRUE(fs::is_directory(pasta / "ORVA.TXT"));
}

}  // namespace
}  // namespace orva
