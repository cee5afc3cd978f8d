// orvacli darf as a user runs it: the built program, the real payment-slip
// library beside it, the page written into a PDF file and read back as text.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "TextoPdf.hpp"
#include "AmbienteDarf.hpp"
#include "core/Cp1252.hpp"
#include "guiabar/CodigoBarras.hpp"
#include "guiabar/DadosDarf.hpp"
#include "print/ImpressaoDarf.hpp"

namespace orva::teste_print {
namespace {

namespace fs = std::filesystem;

using teste_darf::lerArquivo;
using teste_darf::normalizado;

struct Saida {
    int codigo = -1;
    std::string padrao;
    std::string erro;
};

class ComandoDarf : public ::testing::Test {
  protected:
    // The return is handed over to the program, which opens the store on its own.
    void entregarAoPrograma() { FabricaORVA::liberar(); }

    // orvacli from that folder, run in the test's folder over its store.
    Saida orvacli(const std::vector<std::string>& argumentos,
                  const fs::path& programa = fs::path(ORVA_BIN_DIR) / "orvacli") {
        std::string comando = "cd '" + ambiente.pasta.string() + "' && '" + programa.string() +
                              "' --dados '" + (ambiente.pasta / "Dados").string() + "'";
        for (const std::string& a : argumentos) comando += " '" + a + "'";
        const fs::path saida = ambiente.pasta / "saida.txt";
        const fs::path erro = ambiente.pasta / "erro.txt";
        comando += " >'" + saida.string() + "' 2>'" + erro.string() + "'";
        const int estado = std::system(comando.c_str());
        return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, lerArquivo(saida), lerArquivo(erro)};
    }

    std::string textoDoPdf() const {
        return teste_darf::textoDoPdf(pdf(), ambiente.pasta / "darf.txt");
    }

    fs::path pdf() const { return ambiente.pasta / "darf.pdf"; }

    AmbienteDarf ambiente;
};

TEST_F(ComandoDarf, PrimeiraQuotaComLinhaDigitavelNoPdf) {
    const auto id = ambiente.novaDeclaracao({"11144477735", "JOÃO DA CONCEIÇÃO", 40000.0, 0.0, 3});
    // The typed line that the library composes from the texts of the first quota.
    std::array<std::string, DadosDarf::kArgumentos> textos =
        ImpressaoDarf::preencher(ambiente.fachada(), *id, 1).textos();
    for (std::string& t : textos) t = Cp1252::deUtf8(t);
    const std::string numero = CodigoBarras::numero(DadosDarf(ModeloDarf::Preto, textos));
    // Product 8, segment 5, actual value in reais; the quota in cents; the CPF and a 0;
    // the revenue code; the period 31/12/2003 as year digit and day of the year.
    ASSERT_EQ(numero.substr(0, 3), "856");
    ASSERT_EQ(numero.substr(4, 11), "00000197436");
    ASSERT_EQ(numero.substr(24, 12), "111444777350");
    ASSERT_EQ(numero.substr(36, 4), "0211");
    ASSERT_EQ(numero.substr(40, 4), "3365");
    const std::string linha = normalizado(CodigoBarras::linhaDigitavel(numero));
    entregarAoPrograma();

    const Saida s = orvacli({"darf", "111.444.777-35", "--pdf", pdf().string()});

    ASSERT_EQ(s.codigo, 0) << s.padrao << s.erro;
    EXPECT_EQ(s.padrao, "Fim da impressão.\n");
    const std::string pagina = textoDoPdf();
    EXPECT_NE(pagina.find(linha), std::string::npos) << linha << "\n" << pagina;
    for (const char* esperado : {"JOÃO DA CONCEIÇÃO", "111.444.777-35", "30/04/2004", "1.974,36", "Quota 1",
                                 "ORVA 2004", "DARF válido para pagamento até 30/04/2004"})
        EXPECT_NE(pagina.find(esperado), std::string::npos) << esperado << "\n" << pagina;
}

// What the command answers when no slip is printed.
struct CasoSemDarf {
    const char* caso;
    std::optional<DadosDeclaracao> declaracao;
    const char* cpf;
    bool semBiblioteca;  // the program runs from a folder without the library
    int codigo;
    const char* saida;
    const char* erro;
};

const CasoSemDarf kCasosSemDarf[] = {
    {"nada a pagar", DadosDeclaracao{"11144477735", "MARIA DA SILVA", 0.0, 0.0, 1}, "11144477735", false, 1,
     "Não existe Darf a ser impresso\n", ""},
    // 12.750,00 x 15% - 1.904,40 = 8,10 in a single quota.
    {"quota abaixo de R$10,00", DadosDeclaracao{"11144477735", "MARIA DA SILVA", 12750.0, 0.0, 1},
     "11144477735", false, 1,
     "É vedado o recolhimento de tributos e contribuições administrados pela Secretaria da Zentravia cujo "
     "valor "
     "total seja inferior a R$10,00.\n",
     ""},
    {"biblioteca ausente", DadosDeclaracao{"11144477735", "MARIA DA SILVA", 40000.0, 0.0, 1}, "11144477735",
     true, 1, "Não foi possivel imprimir o Darf com código de barras\n", ""},
    {"CPF sem declaração", std::nullopt, "52998224725", false, 3, "",
     "Não existe declaração para o CPF 529.982.247-25.\n"},
};

void PrintTo(const CasoSemDarf& c, std::ostream* os) {
    *os << c.caso;
}

class ComandoSemDarf : public ComandoDarf, public ::testing::WithParamInterface<CasoSemDarf> {};

TEST_P(ComandoSemDarf, MensagemECodigoDeSaida) {
    const CasoSemDarf& c = GetParam();
    if (c.declaracao) ambiente.novaDeclaracao(*c.declaracao);
    entregarAoPrograma();
    fs::path programa = fs::path(ORVA_BIN_DIR) / "orvacli";
    if (c.semBiblioteca) {
        // A copy of the program alone in a folder: /proc/self/exe names the copy.
        const fs::path pasta = ambiente.pasta / "programa";
        fs::create_directories(pasta);
        fs::copy_file(programa, pasta / "orvacli");
        programa = pasta / "orvacli";
    }

    const Saida s = orvacli({"darf", c.cpf, "--pdf", pdf().string()}, programa);

    EXPECT_EQ(s.codigo, c.codigo) << c.caso;
    EXPECT_EQ(s.padrao, c.saida) << c.caso;
    EXPECT_EQ(s.erro, c.erro) << c.caso;
    EXPECT_FALSE(fs::exists(pdf())) << c.caso;
}

INSTANTIATE_TEST_SUITE_P(Casos, ComandoSemDarf, ::testing::ValuesIn(kCasosSemDarf));

}  // namespace
}  // namespace orva::teste_print
