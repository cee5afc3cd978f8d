// Every file the program writes: all or nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "PastaTemporaria.hpp"
#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/PastaPrivada.hpp"

namespace orva {
namespace {

namespace fs = std::filesystem;
using teste::conteudoDaPasta;
using teste::escreverArquivo;
using teste::lerArquivo;


// gravar replaces the whole file each time, down to the empty text, and leaves only the target
// name in the folder.
TEST(GravacaoAtomica, GravaESubstitui) {
    teste::PastaTemporaria pasta;
    const std::string arquivo = pasta / "declaracoes.xml";
    // The explicit length keeps the embedded NUL, which shows that the bytes are written by count
    // and not cut at a terminator.
    GravacaoAtomica::gravar(arquivo, std::string("primeira\0versão", 15));
    EXPECT_EQ(lerArquivo(arquivo), std::string("primeira\0versão", 15));
    GravacaoAtomica::gravar(arquivo, "segunda");
    EXPECT_EQ(GravacaoAtomica::ler(arquivo), "segunda");
    GravacaoAtomica::gravar(arquivo, "");
    EXPECT_EQ(GravacaoAtomica::ler(arquivo), "");
    EXPECT_EQ(conteudoDaPasta(pasta.caminho()), std::vector<std::string>{"declaracoes.xml"});
}

// A taxpayer's files and folders are their owner's only, whatever the umask;
// a file replaced keeps a stricter mode it already had.
class UmaskComum {
  public:
    // umask() returns the mask that was in force, which the destructor puts back. With 022 set, a
    // new file would come out 0644 unless the code under test chooses 0600 itself.
    UmaskComum() : anterior_(::umask(022)) {}
    ~UmaskComum() { ::umask(anterior_); }

  private:
    mode_t anterior_;
};

// On a failed stat it returns 07777, a mode no case expects, so a missing file fails the
// comparison.
unsigned modo(const std::string& caminho) {
    struct stat info {};
    if (::stat(caminho.c_str(), &info) != 0) return 07777;
    return info.st_mode & 07777;
}

// New files come out 0600, and replaced files that were open to group or others drop to 0600. A
// replaced 0400 file keeps 0400 because it is already stricter.
TEST(GravacaoAtomica, ArquivosSoDoDono) {
    const UmaskComum umask;
    teste::PastaTemporaria pasta;
    const std::string novo = pasta / "DEC12345678909.xml";
    const std::string origem = pasta / "12345678909-ORVA-2004-2003-ORIGI.REC";
    struct Caso {
        const char* nome;
        unsigned antes;  // 0: no file yet
        std::function<void(const std::string&)> escrever;
        unsigned depois;
    };
    const auto gravar = [](const std::string& c) { GravacaoAtomica::gravar(c, "dados"); };
    const auto emPartes = [](const std::string& c) {
        // Two calls to the Escritor make up the same "dados" that the single-piece case writes.
        GravacaoAtomica::gravar(c, [](const GravacaoAtomica::Escritor& e) { e("da"); e("dos"); });
    };
    const auto acrescentar = [](const std::string& c) { GravacaoAtomica::acrescentar(c, "linha\n"); };
    const auto copiar = [&origem](const std::string& c) { GravacaoAtomica::copiar(origem, c); };
    const Caso casos[] = {
        {"novo", 0, gravar, 0600},
        {"novo em partes", 0, emPartes, 0600},
        {"aberto a todos, substituido", 0644, gravar, 0600},
        {"aberto ao grupo, substituido", 0640, emPartes, 0600},
        {"so leitura do dono, substituido", 0400, gravar, 0400},
        {"log novo", 0, acrescentar, 0600},
        {"copia", 0, copiar, 0600},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from its own state; a file left by the case before would otherwise
        // count as "antes".
        std::filesystem::remove(novo);
        // The source is reset to 0644 each time, so the copy case shows that copiar does not carry
        // the source's mode to the target.
        teste::escreverArquivo(origem, "recibo");
        ::chmod(origem.c_str(), 0644);
        if (c.antes != 0) {
            teste::escreverArquivo(novo, "antigo");
            ::chmod(novo.c_str(), c.antes);
        }
        c.escrever(novo);
        EXPECT_EQ(modo(novo), c.depois);
    }
}

// The pasta folder is set to 0755 so that the check below can tell it was left alone.
TEST(GravacaoAtomica, PastasSoDoDono) {
    const UmaskComum umask;
    teste::PastaTemporaria pasta;
    ::chmod(pasta.caminho().c_str(), 0755);
    const std::string dados = pasta / "Dados";
    const std::string declaracao = dados + "/12345678909";
    // The trailing slash is accepted, and both missing levels, Dados and the declaration folder,
    // are made.
    ASSERT_TRUE(PastaPrivada::criar(declaracao + "/"));
    EXPECT_EQ(modo(dados), 0700u);
    EXPECT_EQ(modo(declaracao), 0700u);
    EXPECT_EQ(modo(pasta.caminho()), 0755u) << "a folder that was there is not the program's to change";
    EXPECT_TRUE(PastaPrivada::criar(declaracao)) << "made already";
    teste::escreverArquivo(pasta / "arquivo", "x");
    EXPECT_FALSE(PastaPrivada::criar(pasta / "arquivo/dentro")) << "under a file";

    // Made by an earlier version under the usual umask: tightened, once.
    const std::string antiga = dados + "/11144477735";
    std::filesystem::create_directory(antiga);
    ::chmod(antiga.c_str(), 0755);
    ::chmod(dados.c_str(), 0750);
    // restringir returns only the folders whose mode it changed, in the order given. The
    // declaration folder is already 0700 and the missing path is skipped, so neither appears.
    EXPECT_EQ(PastaPrivada::restringir({dados, antiga, declaracao, pasta / "nao-existe"}),
              (std::vector<std::string>{dados, antiga}));
    EXPECT_EQ(modo(dados), 0700u);
    EXPECT_EQ(modo(antiga), 0700u);
    // Once tightened, a second pass changes nothing and returns an empty list.
    EXPECT_TRUE(PastaPrivada::restringir({dados, antiga}).empty());
}

// The error message names the full target path, and neither the missing folder nor a temporary
// file is created.
TEST(GravacaoAtomica, PastaInexistenteLevantaErro) {
    teste::PastaTemporaria pasta;
    const std::string arquivo = pasta / "nao-existe/ORVA.TXT";
    try {
        GravacaoAtomica::gravar(arquivo, "x");
        ADD_FAILURE() << "a file was written in a missing folder";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.mensagem(), "Erro ao gravar o arquivo " + arquivo + ".");
    }
    EXPECT_TRUE(conteudoDaPasta(pasta.caminho()).empty());
}

TEST(GravacaoAtomica, FalhaNaoTocaNoQueJaExistia) {
    // The target name is taken by a folder with a file inside: the rename fails
    // after the temporary file was fully written.
    teste::PastaTemporaria pasta;
    const std::string alvo = pasta / "DEC12345678909.xml";
    escreverArquivo(alvo + "/dentro.txt", "intacto");
    EXPECT_THROW(GravacaoAtomica::gravar(alvo, "novo conteúdo"), EInOutError);
    // The folder at the target name and its contents are untouched by the failed rename.
    EXPECT_TRUE(fs::is_directory(alvo));
    EXPECT_EQ(lerArquivo(alvo + "/dentro.txt"), "intacto");
    EXPECT_EQ(conteudoDaPasta(pasta.caminho()), std::vector<std::string>{"DEC12345678909.xml"})
        << "the temporary file is removed";
}

// A file handed over in pieces: small ones gathered, large ones (beyond any
// buffer) written as they come, in order; a producer that raises half-way
// leaves the previous file and no temporary one.
TEST(GravacaoAtomica, GravaEmPartes) {
    teste::PastaTemporaria pasta;
    const std::string arquivo = pasta / "DECL.DEC";
    std::string esperado;
    // 700 KiB of one letter, written three times among the lines.
    const std::string grande(700 * 1024, 'G');
    GravacaoAtomica::gravar(arquivo, [&](const GravacaoAtomica::Escritor& escrever) {
        for (int i = 0; i < 50000; ++i) {
            const std::string linha = "linha " + std::to_string(i) + "\r\n";
            escrever(linha);
            esperado += linha;
            // True for i = 7, 20007 and 40007, which puts the large pieces at three points among
            // the small ones.
            if (i % 20000 == 7) {
                escrever(grande);
                esperado += grande;
            }
        }
        escrever(std::string_view());  // empty, and pointing at nothing
    });
    EXPECT_EQ(GravacaoAtomica::ler(arquivo), esperado);

    // The producer's own exception reaches the caller unchanged, after 700 KiB has already gone to
    // the temporary file.
    EXPECT_THROW(GravacaoAtomica::gravar(arquivo,
                                         [&](const GravacaoAtomica::Escritor& escrever) {
                                             escrever(grande);
                                             throw EInvalido("produtor falhou");
                                         }),
                 EInvalido);
    EXPECT_EQ(GravacaoAtomica::ler(arquivo), esperado);
    EXPECT_EQ(conteudoDaPasta(pasta.caminho()), std::vector<std::string>{"DECL.DEC"});
}

// The ".BAK" of a declaration file: the copy keeps the old bytes when the
// original is written again, and replaces a copy made before.
TEST(GravacaoAtomica, CopiaGuardaOConteudoAnterior) {
    teste::PastaTemporaria pasta;
    const std::string original = pasta / "DECL.DEC";
    const std::string copia = pasta / "DECL.BAK";
    GravacaoAtomica::gravar(original, "versao 1");
    GravacaoAtomica::gravar(copia, "copia antiga");
    // copiar replaces a copy that already exists.
    GravacaoAtomica::copiar(original, copia);
    GravacaoAtomica::gravar(original, "versao 2");
    // The copy keeps version 1 because gravar puts a new file in place under the name rather than
    // rewriting the old bytes, so the copy is never affected.
    EXPECT_EQ(GravacaoAtomica::ler(copia), "versao 1");
    EXPECT_EQ(GravacaoAtomica::ler(original), "versao 2");
    GravacaoAtomica::copiar(original, copia);
    GravacaoAtomica::gravar(original, "versao 3");
    EXPECT_EQ(GravacaoAtomica::ler(copia), "versao 2");
    EXPECT_EQ(conteudoDaPasta(pasta.caminho()), (std::vector<std::string>{"DECL.BAK", "DECL.DEC"}));
}

TEST(GravacaoAtomica, CopiaQueFalhaNaoTocaNoDestino) {
    teste::PastaTemporaria pasta;
    const std::string copia = pasta / "DECL.BAK";
    GravacaoAtomica::gravar(copia, "copia antiga");
    escreverArquivo(pasta / "pasta.DEC/dentro.txt", "x");
    // Neither a missing file nor a folder can be copied.
    for (const std::string& origem : {pasta / "nao-existe.DEC", pasta / "pasta.DEC"}) {
        EXPECT_THROW(GravacaoAtomica::copiar(origem, copia), EInOutError) << origem;
        EXPECT_EQ(GravacaoAtomica::ler(copia), "copia antiga");
    }
    // A failed copy leaves no temporary file beside the existing one.
    EXPECT_EQ(conteudoDaPasta(pasta.caminho()), (std::vector<std::string>{"DECL.BAK", "pasta.DEC"}));
}

// Where a second name cannot be given (another file system), the bytes are copied.
TEST(GravacaoAtomica, CopiaEntreSistemasDeArquivos) {
    teste::PastaTemporaria pasta;
    // This is usually a memory file system on its own device.
    const fs::path outro = "/dev/shm";
    struct stat daqui {
    }, dali{};
    // The test is skipped when either stat fails, when both paths share a device, or when the
    // second one cannot be written.
    if (::stat(pasta.caminho().c_str(), &daqui) != 0 || ::stat(outro.c_str(), &dali) != 0 ||
        daqui.st_dev == dali.st_dev || ::access(outro.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no second file system to copy from";
    // The process id keeps concurrent runs from sharing one source name.
    const std::string origem = (outro / ("orva-copia-" + std::to_string(::getpid()) + ".DEC")).string();
    GravacaoAtomica::gravar(origem, "outro disco");
    GravacaoAtomica::copiar(origem, pasta / "DECL.BAK");
    // The source is removed before the copy is read, which proves that the copy stands on its own.
    fs::remove(origem);
    EXPECT_EQ(GravacaoAtomica::ler(pasta / "DECL.BAK"), "outro disco");
}

// acrescentar creates the file on first use and then adds to its end. A missing folder, a missing
// file to read, and a folder given to ler all throw EInOutError.
TEST(GravacaoAtomica, AcrescentarELer) {
    teste::PastaTemporaria pasta;
    const std::string arquivo = pasta / "ORVA.TXT";
    GravacaoAtomica::acrescentar(arquivo, "um\n");
    GravacaoAtomica::acrescentar(arquivo, "dois\n");
    EXPECT_EQ(GravacaoAtomica::ler(arquivo), "um\ndois\n");
    EXPECT_THROW(GravacaoAtomica::acrescentar(pasta / "nao-existe/ORVA.TXT", "x"), EInOutError);
    EXPECT_THROW(GravacaoAtomica::ler(pasta / "nao-existe.txt"), EInOutError);
    EXPECT_THROW(GravacaoAtomica::ler(pasta.caminho()), EInOutError) << "a folder is not a file";
}

}  // namespace
}  // namespace orva
