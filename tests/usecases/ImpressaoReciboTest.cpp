// "Impressão do Recibo": which receipts go out, over delivery files of the
// test's folder transmitted through the stand-in transmission program; each
// case states the notices it expects, in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CenarioEntregas.hpp"
#include "MensagemDe.hpp"
#include "core/Excecoes.hpp"
#include "files/EntregaDeclaracao.hpp"
#include "files/MensagensTransmissao.hpp"
#include "usecases/ImpressaoRecibo.hpp"

namespace orva::teste {
namespace {

namespace fs = std::filesystem;
using teste_usecases::Registro;
using M = MensagensTransmissao;

struct Cenario : CenarioEntregas {
    Cenario() { instalar(); }

    ImpressaoRecibo caso() { return ImpressaoRecibo(fachada(), perguntas); }
    // Written and transmitted: its receipt lies beside it.
    std::string transmitida(const std::string& cpf = kCpf) {
        const std::string arquivo = gravar(cpf);
        EXPECT_EQ(EntregaDeclaracao::transmitir(fachada(), arquivo).resultado, 0);
        return arquivo;
    }

    teste_usecases::RoteiroRecibo perguntas{registro};
};

// A file named (the receipt printed right after a transmission, orvacli):
// the window is told why it may not print, orvacli gets the same failure raised.
TEST(ImpressaoReciboTest, ConferenciaDoArquivo) {
    const std::string corrompido = std::string(M::kReciboCorrompido);
    const struct {
        const char* caso;
        bool transmitir, corromper, sumir;
        Registro registro;    // of the window's check
        std::string falha;    // raised to orvacli ("" none)
    } casos[] = {
        {"com recibo", true, false, false, {}, ""},
        {"sem recibo", false, false, false, {aviso(M::kSemRecibo)}, M::kSemRecibo},
        {"recibo corrompido", true, true, false, {erro(corrompido + ".")}, corrompido},
        {"arquivo que não existe", false, false, true, {aviso(M::kSemRecibo)}, M::kSemRecibo},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Cenario c;
        std::string arquivo = k.transmitir ? c.transmitida() : c.gravar();
        if (k.corromper) c.corromperRecibo(arquivo);
        if (k.sumir) arquivo = c.gravadas + "/nada.DEC";
        EXPECT_EQ(c.caso().conferirArquivo(arquivo), k.registro.empty());
        EXPECT_EQ(c.registro, k.registro);
        EXPECT_EQ(mensagemDe<Exception>([&] { ImpressaoRecibo::exigirRecibo(c.fachada(), arquivo); }), k.falha);
    }
}

// The places: only the files with a receipt are listed; a place where none
// has one, or that cannot be read, is told.
TEST(ImpressaoReciboTest, LugaresListamSoOsQueTemRecibo) {
    Cenario c;
    ImpressaoRecibo caso = c.caso();
    EXPECT_FALSE(caso.listar(c.caminho("sumida")));
    c.gravar(kOutroCpf);
    EXPECT_FALSE(caso.listar(c.ambiente.raiz()));
    EXPECT_EQ(c.registro, (Registro{erro(M::kErroDrive), aviso(M::kSemRecibo)}));
    EXPECT_TRUE(caso.entradas().empty());

    c.registro.clear();
    const std::string arquivo = c.transmitida();
    ASSERT_TRUE(caso.listar(c.ambiente.raiz()));
    ASSERT_EQ(caso.entradas().size(), 1u);
    EXPECT_EQ(caso.entradas()[0].repositorio->nomeArquivo(), arquivo);
    EXPECT_EQ(caso.identidade(0)->cpf(), kCpf);
    EXPECT_TRUE(caso.conferir(0));
    EXPECT_TRUE(c.registro.empty());
    EXPECT_FALSE(c.perguntas.ocupadoAgora);
}

// Several entries: each is checked first and one whose receipt was corrupted
// is skipped with its error; one entry alone was checked when selected.
TEST(ImpressaoReciboTest, VariasDeUmaVez) {
    Cenario c;
    const std::string primeira = c.transmitida(kOutroCpf);
    const std::string segunda = c.transmitida();
    ImpressaoRecibo caso = c.caso();
    ASSERT_TRUE(caso.listar(c.ambiente.raiz()));
    ASSERT_EQ(caso.entradas().size(), 2u);
    EXPECT_EQ(caso.aImprimir({0, 1}), (std::vector<std::string>{primeira, segunda}));
    EXPECT_TRUE(c.registro.empty());

    c.corromperRecibo(primeira);
    EXPECT_EQ(caso.aImprimir({0, 1}), std::vector<std::string>{segunda});
    EXPECT_EQ(c.registro, Registro{erro(std::string(M::kReciboCorrompido) + ".")});
    c.registro.clear();
    EXPECT_EQ(caso.aImprimir({0}), std::vector<std::string>{primeira});
    EXPECT_TRUE(c.registro.empty());
}

}  // namespace
}  // namespace orva::teste
