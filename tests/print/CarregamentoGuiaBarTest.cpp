// How the slip reaches the payment-slip library: loaded from its folder by its
// file name, the export found by name, the seventeen texts passed in code page
// 1252 and the answer read. Stand-in libraries record what they were given.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "AmbienteDarf.hpp"
#include "core/Cp1252.hpp"
#include "print/DarfAdaptor.hpp"
#include "print/ImpressaoDarf.hpp"

namespace orva::teste_print {
namespace {

namespace fs = std::filesystem;

// The stand-in that records; loading it again answers the very library that the
// slip printer loaded, so its records can be read here.
class Gravador {
  public:
    Gravador() {
        const fs::path arquivo = fs::path(ORVA_PASTA_GRAVADOR) / ImpressaoDarf::kArquivoBiblioteca;
        biblioteca_ = dlopen(arquivo.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (biblioteca_ == nullptr) throw std::runtime_error(dlerror());
        texto_ = reinterpret_cast<const char* (*)(int)>(dlsym(biblioteca_, "GravadorTexto"));
        chamadas_ = reinterpret_cast<int (*)()>(dlsym(biblioteca_, "GravadorChamadas"));
        responder_ = reinterpret_cast<void (*)(int)>(dlsym(biblioteca_, "GravadorResponder"));
        responder_(1);
    }
    std::string texto(int n) const { return texto_(n); }
    int chamadas() const { return chamadas_(); }
    void responder(int resposta) const { responder_(resposta); }

  private:
    void* biblioteca_ = nullptr;
    const char* (*texto_)(int) = nullptr;
    int (*chamadas_)() = nullptr;
    void (*responder_)(int) = nullptr;
};

DarfAdaptor darfComAcentos() {
    DarfAdaptor darf;
    darf.nome = "JOÃO DA CONCEIÇÃO";
    darf.telefone = "61  33334444";
    darf.periodoApuracao = "31/12/2003";
    darf.cpfCnpj = "111.444.777-35";
    darf.codigoReceita = "0211";
    darf.dataVencimento = "30/04/2004";
    darf.valorPrincipal = "1.974,36";
    darf.valorMulta = "0,00";
    darf.valorJuros = "0,00";
    darf.valorTotal = "1.974,36";
    darf.linhaLivre = "ORVA 2004";
    darf.textoLivre = "Quota 1";
    darf.validade = "30/04/2004";
    darf.rodape = " ";
    darf.domicilioTributario = " ";
    darf.tipo = "1";
    return darf;
}

TEST(CarregamentoGuiaBar, TextosPassadosEmCp1252NaOrdemDosArgumentos) {
    const Gravador gravador;
    const DarfAdaptor darf = darfComAcentos();
    const int antes = gravador.chamadas();

    EXPECT_TRUE(ImpressaoDarf(ORVA_PASTA_GRAVADOR).imprimir(darf));

    EXPECT_EQ(gravador.chamadas(), antes + 1);
    EXPECT_EQ(gravador.texto(1), "JO\xC3O DA CONCEI\xC7\xC3O");
    const auto textos = darf.textos();
    for (int n = 1; n <= static_cast<int>(DarfAdaptor::kTextos); ++n)
        EXPECT_EQ(gravador.texto(n), Cp1252::deUtf8(textos[static_cast<std::size_t>(n - 1)]))
            << "texto " << n;
}

TEST(CarregamentoGuiaBar, RespostaDaBiblioteca) {
    const Gravador gravador;
    const struct {
        int resposta;
        bool impresso;
    } casos[] = {{1, true}, {0, false}, {7, true}};
    for (const auto& c : casos) {
        gravador.responder(c.resposta);
        EXPECT_EQ(ImpressaoDarf(ORVA_PASTA_GRAVADOR).imprimir(darfComAcentos()), c.impresso)
            << "resposta " << c.resposta;
    }
}

TEST(CarregamentoGuiaBar, DarfDaDeclaracaoChegaABiblioteca) {
    const Gravador gravador;
    AmbienteDarf ambiente;
    const auto id = ambiente.novaDeclaracao({"11144477735", "JOÃO DA CONCEIÇÃO", 40000.0, 0.0, 3});

    EXPECT_TRUE(ImpressaoDarf(ORVA_PASTA_GRAVADOR).imprimir(ambiente.fachada(), *id, 2));

    EXPECT_EQ(gravador.texto(1), "JO\xC3O DA CONCEI\xC7\xC3O");
    EXPECT_EQ(gravador.texto(4), "111.444.777-35");
    EXPECT_EQ(gravador.texto(7), "31/05/2004");
    EXPECT_EQ(gravador.texto(11), "1.974,36");
    EXPECT_EQ(gravador.texto(13), "Quota 2");
}

// Nothing printed and nothing called when the library is not where the program
// looks for it, or lacks the export. An empty folder is no folder: the library
// already loaded under the same file name is not taken instead.
TEST(CarregamentoGuiaBar, SemBibliotecaOuSemExportacaoNaoImprime) {
    const Gravador gravador;
    std::string modelo = (fs::temp_directory_path() / "orva-sem-guiabar-XXXXXX").string();
    const fs::path vazia(mkdtemp(modelo.data()));
    const struct {
        const char* caso;
        fs::path pasta;
    } casos[] = {
        {"pasta sem a biblioteca", vazia},
        {"pasta inexistente", vazia / "nao-existe"},
        {"biblioteca sem DarfPreto", ORVA_PASTA_SEM_DARF_PRETO},
        {"pasta não informada", fs::path()},
    };
    const int antes = gravador.chamadas();
    for (const auto& c : casos) EXPECT_FALSE(ImpressaoDarf(c.pasta).imprimir(darfComAcentos())) << c.caso;
    EXPECT_EQ(gravador.chamadas(), antes);
    fs::remove_all(vazia);
}

TEST(CarregamentoGuiaBar, BibliotecaProcuradaNaPastaDoPrograma) {
    EXPECT_EQ(ImpressaoDarf().pastaBiblioteca(), fs::canonical(ORVA_BIN_DIR));
}

}  // namespace
}  // namespace orva::teste_print
