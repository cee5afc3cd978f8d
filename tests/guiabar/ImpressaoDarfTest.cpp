// The library as the program uses it: loaded by file name, export looked up by name, the
// page printed into a PDF file and read back as text and as pixels.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExemploDarf.hpp"
#include "TextoPdf.hpp"
#include "guiabar/GuiaBar.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using FuncaoDarfVerde = int (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                const char*, const char*, const char*, const char*, const char*, const char*,
                                const char*, const char*, const char*, const char*);

// The example black slip's digitable line as it is searched in the text taken from the PDF, with a
// single space between the four blocks; the printed page must hold it once per copy.
constexpr std::string_view kLinhaPreto = "85640000012-6 34560064412-3 10123456789-5 09002113365-8";
constexpr std::string_view kLinhaVerde = "85650000010-9 00000154410-5 61234567801-7 23456780540-8";
// First of the two lines printed when the slip has no barcode; a count of zero for it is part of
// what shows that the bars were printed.
constexpr std::string_view kExplicacao1 =
    "DARF impresso sem código de barras por conter número de referência ou acréscimo de multa e/ou juros";
constexpr std::string_view kExplicacao2 = "ou ano do período de apuração e/ou do vencimento anterior a 2001.";

using teste_darf::lerArquivo;
using teste_darf::normalizado;

// Each search restarts one character after the previous hit, not after its end, so overlapping
// occurrences count too: "aaa" holds "aa" twice.
std::size_t ocorrencias(const std::string& texto, std::string_view parte) {
    std::size_t n = 0;
    for (auto p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
}

// A page rendered in grey at 50 dots per inch, one byte per pixel.
struct Imagem {
    // Size of the rendered page in pixels; pixels holds altura rows of largura bytes, indexed y *
    // largura + x, as imagemDoPdf fills it.
    int largura = 0;
    int altura = 0;
    std::vector<unsigned char> pixels;

    // Share of dark pixels in a rectangle given in tenths of a millimetre.
    double escuro(int x1, int y1, int x2, int y2) const {
        // Converts tenths of a millimetre to pixels at 50 dpi, with 254 tenths to the inch,
        // truncating: 966 becomes 966 * 50 / 254 = 190.16, so 190.
        const auto px = [](int u) { return static_cast<int>(u * 50.0 / 254.0); };
        int escuros = 0;
        int total = 0;
        // Rows and columns stop at the image's edges, so only pixels that exist are counted; a
        // rectangle wholly outside the page has total 0 and gives 0.0.
        for (int y = px(y1); y < px(y2) && y < altura; ++y) {
            for (int x = px(x1); x < px(x2) && x < largura; ++x) {
                ++total;
                // A grey value below 128 counts as dark.
                if (pixels[static_cast<std::size_t>(y * largura + x)] < 128) ++escuros;
            }
        }
        return total == 0 ? 0.0 : static_cast<double>(escuros) / total;
    }
};

class GuiaImpressaoDarf : public ::testing::Test {
  protected:
    // Runs once for the whole suite. The offscreen Qt platform is set before the library is loaded
    // so that it draws without a display; RTLD_NOW resolves all of its symbols at load, so a
    // missing dependency fails here rather than inside a test.
    static void SetUpTestSuite() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        biblioteca_ = dlopen(ORVA_BIN_DIR "/libguiabarx.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(biblioteca_, nullptr) << dlerror();
        // The exports are looked up by their plain names, and each pointer is called with exactly
        // the argument count of its type: 17 texts for DarfPreto and 16 for DarfVerde.
        darfPreto_ = reinterpret_cast<FuncaoDarfPreto>(dlsym(biblioteca_, "DarfPreto"));
        darfVerde_ = reinterpret_cast<FuncaoDarfVerde>(dlsym(biblioteca_, "DarfVerde"));
        ASSERT_NE(darfPreto_, nullptr);
        ASSERT_NE(darfVerde_, nullptr);
    }

    // Each test gets its own folder. mkdtemp rewrites the XXXXXX of the string in place, hence the
    // writable copy. GUIABAR_PDF names the file the tests expect the library to write.
    void SetUp() override {
        std::string modelo = (fs::temp_directory_path() / "guiabar-XXXXXX").string();
        ASSERT_NE(mkdtemp(modelo.data()), nullptr);
        pasta_ = modelo;
        pdf_ = pasta_ / "darf.pdf";
        setenv("GUIABAR_PDF", pdf_.c_str(), 1);
    }

    // The variable is unset before the folder is removed, so the next test never starts with a
    // path into a deleted folder.
    void TearDown() override {
        unsetenv("GUIABAR_PDF");
        fs::remove_all(pasta_);
    }

    // Hands the 17 texts over in order as C strings; they stay valid for the call because t
    // belongs to the caller.
    int preto(const teste::TextosDarf& t) {
        return darfPreto_(t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
                          t[6].c_str(), t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(),
                          t[11].c_str(), t[12].c_str(), t[13].c_str(), t[14].c_str(), t[15].c_str(),
                          t[16].c_str());
    }

    // The green slip takes 16 arguments, so t[16] is not passed; textosVerde leaves it empty.
    int verde(const teste::TextosDarf& t) {
        return darfVerde_(t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
                          t[6].c_str(), t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(),
                          t[11].c_str(), t[12].c_str(), t[13].c_str(), t[14].c_str(), t[15].c_str());
    }

    // The page's text, in the order in which it was drawn.
    std::string textoDoPdf() const {
        return teste_darf::textoDoPdf(pdf_, pasta_ / "darf.txt");
    }

    // Renders the PDF with pdftoppm into pagina.pgm. -gray gives one byte per pixel, -r 50 matches
    // the 50 dpi assumed by escuro, and -singlefile keeps the page number out of the file name.
    // Each path is wrapped in single quotes for the shell.
    Imagem imagemDoPdf() const {
        const fs::path raiz = pasta_ / "pagina";
        const std::string comando =
            "pdftoppm -gray -r 50 -singlefile '" + pdf_.string() + "' '" + raiz.string() + "'";
        EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
        const std::string pgm = lerArquivo(raiz.string() + ".pgm");
        Imagem imagem;
        int maximo = 0;
        int lidos = 0;
        // %n stores how many characters the header took; the +1 skips the single whitespace byte
        // that follows the maximum value, and everything after it is the raster. The size check
        // then requires exactly largura * altura bytes.
        EXPECT_EQ(std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &imagem.largura, &imagem.altura, &maximo, &lidos),
                  3);
        const std::size_t inicio = static_cast<std::size_t>(lidos) + 1;
        imagem.pixels.assign(pgm.begin() + static_cast<long>(inicio), pgm.end());
        EXPECT_EQ(imagem.pixels.size(), static_cast<std::size_t>(imagem.largura * imagem.altura));
        return imagem;
    }

    static void* biblioteca_;
    static FuncaoDarfPreto darfPreto_;
    static FuncaoDarfVerde darfVerde_;
    fs::path pasta_;
    fs::path pdf_;
};

void* GuiaImpressaoDarf::biblioteca_ = nullptr;
FuncaoDarfPreto GuiaImpressaoDarf::darfPreto_ = nullptr;
FuncaoDarfVerde GuiaImpressaoDarf::darfVerde_ = nullptr;

// Where the bars of the upper and the lower copy are drawn, 0.1 mm.
constexpr std::array<int, 2> kTopoBarras{966, 966 + 1150};

// With no fine and kind 1, the slip carries the barcode: the line, the approval text and the
// validity caption appear once per copy, the explanation never appears, and the image shows bars.
TEST_F(GuiaImpressaoDarf, PrimeiraQuotaComCodigoDeBarras) {
    ASSERT_EQ(preto(teste::textosPreto()), 1);
    ASSERT_TRUE(fs::exists(pdf_));
    // After a successful print, no .parcial file may be left beside the PDF.
    EXPECT_FALSE(fs::exists(pdf_.string() + ".parcial"));
    const std::string texto = textoDoPdf();
    EXPECT_EQ(ocorrencias(texto, kLinhaPreto), 2u) << texto;
    EXPECT_EQ(ocorrencias(texto, "Aprovado pela IN/NRX nº 096/2001"), 2u);
    EXPECT_EQ(ocorrencias(texto, "DARF válido para pagamento até 30/04/2004"), 2u);
    EXPECT_EQ(ocorrencias(texto, kExplicacao1), 0u);

    const Imagem imagem = imagemDoPdf();
    for (const int topo : kTopoBarras) {
        // About half of the code's area is bars.
        EXPECT_GT(imagem.escuro(115, topo + 10, 1118, topo + 110), 0.3) << topo;
    }
}

TEST_F(GuiaImpressaoDarf, MultaImpedeCodigoDeBarras) {
    auto textos = teste::textosPreto();
    // textos[8] is argument 9, the fine; 0,01 is enough to withhold the barcode.
    textos[8] = "0,01";
    ASSERT_EQ(preto(textos), 1);
    const std::string texto = textoDoPdf();
    // Only the first block's prefix is searched, because without bars the digitable line is absent
    // altogether.
    EXPECT_EQ(ocorrencias(texto, "85640000012-"), 0u);
    EXPECT_EQ(ocorrencias(texto, kExplicacao1), 1u) << texto;
    EXPECT_EQ(ocorrencias(texto, kExplicacao2), 1u);
    // The explanation comes after everything of the lower copy.
    EXPECT_GT(texto.find(kExplicacao1), texto.rfind("NÃO RECEBER COM RASURAS"));

    const Imagem imagem = imagemDoPdf();
    for (const int topo : kTopoBarras)
        EXPECT_EQ(imagem.escuro(115, topo + 10, 1118, topo + 110), 0.0) << topo;
}

TEST_F(GuiaImpressaoDarf, DadosInvalidosNaoImprimem) {
    auto textos = teste::textosPreto();
    // A CPF with blanks between its digits fails verification, so the call returns 0 and the
    // message is written to stderr.
    textos[3] = "123 456 789 09";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(preto(textos), 0);
    const std::string erro = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(erro.find("DARF preto: Erro nos dados - Impressão CANCELADA"), std::string::npos) << erro;
    // When the data fail, neither the PDF nor the partial file may be created.
    EXPECT_FALSE(fs::exists(pdf_));
    EXPECT_FALSE(fs::exists(pdf_.string() + ".parcial"));
}

TEST_F(GuiaImpressaoDarf, PastaInexistenteEErroNaImpressora) {
    // The target's folder does not exist, so writing fails; the call returns 0 and reports a
    // printer error, not a data error.
    const fs::path semPasta = pasta_ / "nao-existe" / "darf.pdf";
    setenv("GUIABAR_PDF", semPasta.c_str(), 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(preto(teste::textosPreto()), 0);
    const std::string erro = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(erro.find("DARF preto: Erro na impressora"), std::string::npos) << erro;
}

TEST_F(GuiaImpressaoDarf, DarfSimples) {
    // The green slip prints its own digitable line and its own title once per copy.
    ASSERT_EQ(verde(teste::textosVerde()), 1);
    const std::string texto = textoDoPdf();
    EXPECT_EQ(ocorrencias(texto, kLinhaVerde), 2u) << texto;
    EXPECT_EQ(ocorrencias(texto, "DARF - SIMPLES"), 2u);
}

}  // namespace
}  // namespace orva
