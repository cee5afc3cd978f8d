/*
 * Tests DocumentoTXT through DocumentoTeste, covering saving, reading, backups, record parsing,
 * normalisation and progress. Lines are saved as code page 1252 bytes with CRLF endings, and
 * reading turns them back into the same UTF-8 lines. Read and write failures raise fixed messages.
 * From the second save on, the previous version goes to one .BAK file. A copy can be made in
 * TRANSMITIDAS. Lines can be filtered by type and parsed into records, and normalising keeps each
 * line's length. Each test works in its own temporary folder, which SetUp makes and hands to TIni
 * before any document is built and TearDown removes.
 */
#include "files/DocumentoTXT.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <vector>

#include "DocumentoTeste.hpp"
#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/TIni.hpp"

namespace orva {
namespace {

namespace fs = std::filesystem;
using teste::DocumentoTeste;

class DocumentoTXTTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name plus the process id keeps each test and each concurrent run apart, and
        // remove_all clears anything a crashed earlier run left behind.
        pasta_ = fs::temp_directory_path() /
                 ("orva-doc-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
        // TIni must get the folder before any document is made: the TRANSMITIDAS copy in
        // CopiaEmTransmitidasSemBakEMantemONome is expected under pasta_, so every write of a test
        // stays in its own folder.
        TIni::iniciar(pasta_.string());
    }
    void TearDown() override { fs::remove_all(pasta_); }

    std::string caminho(const std::string& nome) const { return (pasta_ / nome).string(); }
    // Raw bytes as stored, so the assertions see the code page and line endings actually written,
    // not the decoded lines.
    static std::string bytes(const std::string& caminho) { return GravacaoAtomica::ler(caminho); }
    static void escrever(const std::string& caminho, const std::string& conteudo) {
        // Binary mode keeps the bytes exactly, with no newline translation; the temporary stream
        // is flushed and closed at the end of the statement.
        std::ofstream(caminho, std::ios::binary) << conteudo;
    }
    // Only names whose extension is exactly ".BAK" count; the tests use it to show that saving
    // leaves no backup or just one.
    std::vector<std::string> arquivosBak() const {
        std::vector<std::string> nomes;
        for (const auto& e : fs::directory_iterator(pasta_))
            if (e.path().extension() == ".BAK") nomes.push_back(e.path().filename().string());
        return nomes;
    }

    fs::path pasta_;
};

TEST_F(DocumentoTXTTest, GravaEmCp1252ComCrlfELeDeVolta) {
    // The arguments are the layout family, the progress callback (none here) and the file path.
    DocumentoTeste documento(1, nullptr, caminho("12345678909-ORVA-2004-2003-ORIGI.DEC"));
    documento.AdicionaLinhas({"ORVA linha um", "Conceição", ""});
    documento.Grava();
    // In memory the text is UTF-8, and on disk ç and ã each take one byte. Each line gets its own
    // CRLF, the trailing empty one included, so three lines give three CRLF.
    EXPECT_EQ(bytes(documento.NomeArquivo()), "ORVA linha um\r\nConcei\xE7\xE3o\r\n\r\n");
    EXPECT_TRUE(arquivosBak().empty()) << "nothing to keep before the first save";

    DocumentoTeste lido(1, nullptr, documento.NomeArquivo());
    lido.Le();
    // Reading back yields the same three lines: the final CRLF closes the empty line and does not
    // add a fourth.
    EXPECT_EQ(lido.linhas(), (std::vector<std::string>{"ORVA linha um", "Conceição", ""}));
}

TEST_F(DocumentoTXTTest, FinsDeLinhaQueOLeitorAceita) {
    struct Caso {
        const char* nome;
        std::string bytes;
        std::vector<std::string> linhas;
    };
    // CR, LF and CRLF each end a line, and a last line without an ending still counts. A lone
    // trailing ending gives no extra line, while "\n\r" is two endings with an empty line between.
    // In the binary case NUL and 0x01 are kept, 0xFF reads as ÿ, and 0x81 reads as the replacement
    // character EF BF BD.
    const Caso casos[] = {
        {"vazio", "", {}},
        {"CRLF", "A\r\nB\r\n", {"A", "B"}},
        {"última sem fim", "A\r\nB", {"A", "B"}},
        {"LF", "A\nB\n", {"A", "B"}},
        {"CR", "A\rB\r", {"A", "B"}},
        {"linha vazia no meio", "A\r\n\r\nB", {"A", "", "B"}},
        {"LF e depois CR", "A\n\rB", {"A", "", "B"}},
        {"só um fim", "\r\n", {""}},
        {"binário", std::string("\x00\x01\xFF\x81\r\n", 6), {std::string("\0\x01", 2) + "ÿ\xEF\xBF\xBD"}},
    };
    for (const Caso& c : casos) {
        DocumentoTeste documento(1, nullptr, caminho("X.DEC"));
        // carregar parses bytes handed to it directly, with no file on disk.
        documento.carregar(c.bytes);
        EXPECT_EQ(documento.linhas(), c.linhas) << c.nome;
    }
}

TEST_F(DocumentoTXTTest, BinarioVoltaIgualAoDisco) {
    // CR and LF would split the line, and 0x81 reads as the replacement character shown in
    // FinsDeLinhaQueOLeitorAceita, so those bytes and the other excluded ones are left out: only
    // bytes that can come back unchanged are compared.
    std::string todos;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n' && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            todos += static_cast<char>(b);
    escrever(caminho("BIN.DEC"), todos + "\r\n");
    DocumentoTeste documento(1, nullptr, caminho("BIN.DEC"));
    documento.Le();
    ASSERT_EQ(documento.linhas().size(), 1u);
    // Saving over the file just read, with backup off, leaves no .BAK, and the check is only on
    // the bytes.
    documento.DesligaBackup();
    documento.Grava();
    EXPECT_EQ(bytes(caminho("BIN.DEC")), todos + "\r\n");
}

TEST_F(DocumentoTXTTest, ArquivoQueNaoSeLe) {
    fs::create_directories(pasta_ / "PASTA.DEC");
    // A missing file and a folder under a file's name are refused alike, with EInvalido whose
    // message ends with the path.
    for (const std::string& nome : {caminho("NAOEXISTE.DEC"), caminho("PASTA.DEC")}) {
        DocumentoTeste documento(1, nullptr, nome);
        try {
            documento.Le();
            ADD_FAILURE() << nome;
        } catch (const EInvalido& e) {
            EXPECT_EQ(std::string(e.what()), "Arquivo de leitura inválido - " + nome);
        }
    }
}

TEST_F(DocumentoTXTTest, GravarDuasVezesGuardaUmBakComAVersaoAnterior) {
    DocumentoTeste documento(1, nullptr, caminho("DECL.DEC"));
    documento.AdicionaLinhas({"versao 1"});
    documento.Grava();
    documento.LimpaLinhas();
    documento.AdicionaLinhas({"versao 2"});
    documento.Grava();
    // After the second save the backup holds the first version, under the document's name with its
    // extension replaced by .BAK.
    EXPECT_EQ(bytes(caminho("DECL.BAK")), "versao 1\r\n");
    documento.LimpaLinhas();
    documento.AdicionaLinhas({"versao 3"});
    documento.Grava();
    EXPECT_EQ(bytes(caminho("DECL.DEC")), "versao 3\r\n");
    // The third save overwrites the .BAK with version 2, so only the version just before the last
    // save is kept, as the single-name listing confirms.
    EXPECT_EQ(bytes(caminho("DECL.BAK")), "versao 2\r\n");
    EXPECT_EQ(arquivosBak(), std::vector<std::string>{"DECL.BAK"});
}

TEST_F(DocumentoTXTTest, SemBackupQuandoDesligado) {
    // The file exists beforehand, so with backup on it would be copied; switched off, it is simply
    // overwritten.
    escrever(caminho("DECL.DBK"), "antiga\r\n");
    DocumentoTeste documento(1, nullptr, caminho("DECL.DBK"));
    documento.DesligaBackup();
    documento.AdicionaLinhas({"nova"});
    documento.Grava();
    EXPECT_EQ(bytes(caminho("DECL.DBK")), "nova\r\n");
    EXPECT_TRUE(arquivosBak().empty());
}

TEST_F(DocumentoTXTTest, FalhaAoGravarNaoPerdeOArquivoAnterior) {
    // The parent folder does not exist, so writing fails and EInvalido carries "Erro ao gravar
    // arquivo - " and the path.
    const std::string semPasta = caminho("NAO/EXISTE.DEC");
    DocumentoTeste documento(1, nullptr, semPasta);
    documento.AdicionaLinhas({"linha"});
    try {
        documento.Grava();
        ADD_FAILURE();
    } catch (const EInvalido& e) {
        EXPECT_EQ(std::string(e.what()), "Erro ao gravar arquivo - " + semPasta);
    }

    // A folder in the file's place cannot be copied to ".BAK": nothing is written.
    fs::create_directories(pasta_ / "OCUPADO.DEC");
    DocumentoTeste ocupado(1, nullptr, caminho("OCUPADO.DEC"));
    ocupado.AdicionaLinhas({"linha"});
    try {
        // EInvalido is caught first so that a copy failure thrown as EInvalido is reported as
        // wrong; any other Exception must carry the copy message.
        ocupado.Grava();
        ADD_FAILURE();
    } catch (const EInvalido&) {
        ADD_FAILURE() << "the copy failure is a plain exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Erro na cópia do arquivo de gravacao.");
    }
    // The save failed, and the name still holds the untouched folder.
    EXPECT_TRUE(fs::is_directory(pasta_ / "OCUPADO.DEC"));
}

TEST_F(DocumentoTXTTest, CopiaEmTransmitidasSemBakEMantemONome) {
    fs::create_directories(pasta_ / "GRAVADAS");
    const std::string nome = (pasta_ / "GRAVADAS" / "12345678909-ORVA-2004-2003-ORIGI.DEC").string();
    DocumentoTeste documento(1, nullptr, nome);
    documento.AdicionaLinhas({"linha"});
    documento.Grava();
    documento.GravaEmTransmitidas();
    // The second call overwrites the copy already in TRANSMITIDAS and still makes no .BAK there;
    // the document keeps its own name and its backup setting, so later saves still go to GRAVADAS.
    documento.GravaEmTransmitidas();
    const fs::path copia = pasta_ / "TRANSMITIDAS" / "12345678909-ORVA-2004-2003-ORIGI.DEC";
    EXPECT_EQ(bytes(copia.string()), "linha\r\n");
    EXPECT_FALSE(fs::exists(pasta_ / "TRANSMITIDAS" / "12345678909-ORVA-2004-2003-ORIGI.BAK"));
    EXPECT_EQ(documento.NomeArquivo(), nome);
    EXPECT_TRUE(documento.backupAoGravar());
}

TEST_F(DocumentoTXTTest, LinhasDoTipoERegistros) {
    DocumentoTeste documento(6, nullptr, caminho("R.REC"));
    const std::string hc = "HC12345678909   0000000001";
    const std::string tc = "TC12345678909   " + std::string(32, 'A') + "0000000002";
    documento.AdicionaLinhas({hc, "H", tc, "HCcurta"});
    // Matching is by prefix whatever the length: "HCcurta" counts as HC, "H" is shorter than the
    // type and is left out, and the empty type matches all four lines.
    EXPECT_EQ(documento.LinhasDoTipo("HC"), (std::vector<std::string>{hc, "HCcurta"}));
    EXPECT_EQ(documento.LinhasDoTipo("TC"), std::vector<std::string>{tc});
    EXPECT_EQ(documento.LinhasDoTipo("").size(), 4u);
    EXPECT_TRUE(documento.LinhasDoTipo("RC").empty());

    // Registros parses each line of the type through linhasParaRegistros, so fields are read at
    // their layout columns.
    const auto registros = documento.Registros("TC");
    ASSERT_EQ(registros.size(), 1u);
    EXPECT_EQ(registros[0]->Campo("NR_REG").GetConteudo(), "TC");
    // The last 10 characters, "0000000002", are read as the integer 2.
    EXPECT_EQ(registros[0]->Campo("NR_CONTROLE").GetInteiro(), 2);
    try {
        // "HCcurta" has 7 characters against 26, so the whole call throws and the valid HC line is
        // not returned on its own.
        documento.Registros("HC");
        ADD_FAILURE();
    } catch (const EInvalido& e) {
        EXPECT_STREQ(e.what(), "Tamanho da linha (7) diferente do tamanho do registro HC (26).");
    }
}

// Damaged files: every record gets the engine's message, never a crash.
TEST_F(DocumentoTXTTest, ArquivoDanificado) {
    // A family-1 record 16 with only the CPF set; Linha gives its full 419-character line, used
    // whole and cut short below.
    TRegistroORVATXT identificacao(1, "16");
    identificacao.Campo("NR_CPF").SetConteudo("12345678909");
    const std::string linha = identificacao.Linha();
    struct Caso {
        const char* nome;
        std::string conteudo;
        const char* mensagem;  // "" when the file has no record of the type
    };
    const Caso casos[] = {
        {"vazio", "", ""},
        {"truncado", linha.substr(0, 200), "Tamanho da linha (200) diferente do tamanho do registro 16 (419)."},
        {"linha enorme", "16" + std::string(1'000'000, '9'),
         "Tamanho da linha (1000002) diferente do tamanho do registro 16 (419)."},
        {"binário", "16" + std::string(417, '\0') + "\r\n", "Campo NR_QUOTAS (numérico) em branco."},
        {"sem fim de linha", linha, nullptr},
    };
    for (const Caso& c : casos) {
        escrever(caminho("D.DEC"), c.conteudo);
        DocumentoTeste documento(1, nullptr, caminho("D.DEC"));
        documento.Le();
        // A null message marks the only case that must parse.
        if (c.mensagem == nullptr) {
            EXPECT_EQ(documento.Registros("16").size(), 1u) << c.nome;
            continue;
        }
        try {
            const auto registros = documento.Registros("16");
            // Reaching here means nothing was thrown, which is right only for the case whose
            // expected message is empty.
            EXPECT_STREQ(c.mensagem, "") << c.nome;
            EXPECT_TRUE(registros.empty()) << c.nome;
        } catch (const EInvalido& e) {
            EXPECT_STREQ(e.what(), c.mensagem) << c.nome;
        }
    }
}

TEST_F(DocumentoTXTTest, NormalizaNaoMudaOComprimento) {
    DocumentoTeste documento(1, nullptr, caminho("N.DEC"));
    documento.AdicionaLinhas({"16José D'Ávila – ação", "abc{}~"});
    documento.Normaliza();
    // Each character maps to exactly one: accents are dropped, letters go to upper case, and the
    // apostrophe, dash, braces and tilde become blanks. The first line stays 21 characters and the
    // second 6, and the change marks the document as altered.
    EXPECT_EQ(documento.linhas(), (std::vector<std::string>{"16JOSE D AVILA   ACAO", "ABC   "}));
    EXPECT_TRUE(documento.alterado());
}

TEST_F(DocumentoTXTTest, ProgressoUmaVezPorLinha) {
    int chamadas = 0;
    // The callback only counts its calls.
    DocumentoTeste documento(1, [&] { ++chamadas; }, caminho("P.DEC"));
    documento.AdicionaLinhas({"a", "b", "c"});
    // One call per line for each pass over the lines: 3 lines add 3 on adding, saving, reading and
    // filtering, whether or not a line matches the type.
    EXPECT_EQ(chamadas, 3);
    documento.Grava();
    EXPECT_EQ(chamadas, 6);
    documento.Le();
    EXPECT_EQ(chamadas, 9);
    documento.LinhasDoTipo("a");
    EXPECT_EQ(chamadas, 12);
}

}  // namespace
}  // namespace orva
