// "Transmissão via Internet" with its questions answered from a script, through
// the stand-in transmission program installed by its script into a folder of
// the test: each case states the whole dialogue (questions and notices, in
// order) and what came of the file, its receipt and the stored return.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CenarioEntregas.hpp"
#include "core/Excecoes.hpp"
#include "files/EntregaDeclaracao.hpp"
#include "files/GatewayAdaptor.hpp"
#include "files/MensagensTransmissao.hpp"
#include "usecases/TransmissaoDeclaracao.hpp"

namespace orva::teste {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using teste_usecases::Registro;
using Desfecho = TransmissaoDeclaracao::Desfecho;
using M = MensagensTransmissao;

struct Cenario : CenarioEntregas {
    TransmissaoDeclaracao caso() { return TransmissaoDeclaracao(fachada(), perguntas); }

    teste_usecases::RoteiroTransmissao perguntas{registro};
};

// A file named (orvacli transmitir, the writing dialog's "transmit now"):
// received, its receipt number shown and the receipt printed when asked for,
// then the gateway's offer; a second time it was transmitted already.
TEST(TransmissaoDeclaracaoTest, ArquivoTransmitidoEDepoisJaTransmitido) {
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime ? "imprime o recibo" : "fecha");
        Cenario c;
        c.instalar();
        const std::string arquivo = c.gravar();
        c.perguntas.imprime = imprime;

        const TransmissaoDeclaracao::Resultado r = c.caso().transmitirArquivo(arquivo);
        EXPECT_EQ(r.desfecho, Desfecho::Transmitida);
        Registro esperado{"imprimirReciboRecebido"};
        if (imprime) esperado.push_back("imprimirRecibo " + nome(arquivo));
        esperado.push_back("oferecerGateway " + nome(arquivo));
        EXPECT_EQ(c.registro, esperado);
        EXPECT_EQ(c.perguntas.ocupacoes, 1);
        EXPECT_FALSE(c.perguntas.ocupadoAgora);
        ASSERT_TRUE(r.id);
        EXPECT_FALSE(r.id->recibo().empty());
        EXPECT_EQ(c.recibo(), r.id->recibo());
        ASSERT_EQ(c.perguntas.mensagens.size(), 1u);
        EXPECT_THAT(c.perguntas.mensagens[0], HasSubstr("Declaração do CPF 529.982.247-25 recebida em "));
        EXPECT_THAT(c.perguntas.mensagens[0],
                    HasSubstr(std::string(M::kNumeroRecibo) + EntregaDeclaracao::numeroRecibo(r.id->recibo())));
        EXPECT_TRUE(fs::exists(c.caminho("TRANSMITIDAS/" + nome(arquivo))));

        c.registro.clear();
        EXPECT_EQ(c.caso().transmitirArquivo(arquivo).desfecho, Desfecho::JaTransmitida);
        EXPECT_EQ(c.registro, Registro{aviso(M::kJaTransmitida)});
        EXPECT_EQ(c.perguntas.ocupacoes, 1);
    }
}

// What stops a file named: the transmission program's refusal is told, as it
// worded it; a missing program and a corrupted receipt are raised, for the
// caller to report, with nothing asked.
TEST(TransmissaoDeclaracaoTest, RecusaFaltaDoProgramaEReciboCorrompido) {
    {
        SCOPED_TRACE("recusada");
        Cenario c;
        c.instalar(true);
        const std::string arquivo = c.gravar();
        const TransmissaoDeclaracao::Resultado r = c.caso().transmitirArquivo(arquivo);
        EXPECT_EQ(r.desfecho, Desfecho::Recusada);
        EXPECT_FALSE(r.id);
        EXPECT_EQ(c.registro, Registro{erro("Serviço de recepção indisponível no momento. Tente mais tarde.")});
        EXPECT_FALSE(c.transmitida(arquivo));
        EXPECT_TRUE(c.recibo().empty());
    }
    {
        SCOPED_TRACE("sem o programa");
        Cenario c;
        const std::string arquivo = c.gravar();
        EXPECT_THROW(c.caso().transmitirArquivo(arquivo), Eorva);
        EXPECT_TRUE(c.registro.empty());
        EXPECT_FALSE(c.perguntas.ocupadoAgora);
    }
    {
        SCOPED_TRACE("recibo corrompido");
        Cenario c;
        c.instalar();
        const std::string arquivo = c.gravar();
        ASSERT_EQ(c.caso().transmitirArquivo(arquivo).desfecho, Desfecho::Transmitida);
        c.corromperRecibo(arquivo);
        c.registro.clear();
        try {
            c.caso().transmitirArquivo(arquivo);
            ADD_FAILURE() << "o recibo corrompido passou";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), M::kReciboCorrompido);
        }
        EXPECT_TRUE(c.registro.empty());
    }
}

// The places of the dialog: a folder that is not there, and one without a
// delivery file, are told; the program's folder lists its "GRAVADAS".
TEST(TransmissaoDeclaracaoTest, LugaresListados) {
    Cenario c;
    const struct {
        const char* caso;
        std::string pasta;
        bool listada;
        Registro registro;
        std::size_t entradas;
    } casos[] = {
        {"pasta que não existe", c.caminho("sumida"), false, {erro(M::kErroDrive)}, 0},
        {"pasta sem declaração", c.caminho("GRAVADAS"), false, {erro(M::kSemDeclaracao)}, 0},
        {"pasta do programa", c.ambiente.raiz(), true, {}, 2},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        if (k.listada) {
            c.gravar();
            c.gravar(kOutroCpf);
        }
        c.registro.clear();
        TransmissaoDeclaracao caso = c.caso();
        EXPECT_EQ(caso.listar(k.pasta), k.listada);
        EXPECT_EQ(c.registro, k.registro);
        EXPECT_EQ(caso.entradas().size(), k.entradas);
        EXPECT_FALSE(c.perguntas.ocupadoAgora);
    }
}

// Several files chosen in the dialog: each is checked first, the one
// transmitted before is skipped with its warning, the other goes, with no
// gateway offer; a file selected shows its identity, its check tells the
// warning. Without the program the first hand-off's failure stops the rest.
TEST(TransmissaoDeclaracaoTest, VariasDeUmaVez) {
    Cenario c;
    c.instalar();
    const std::string primeira = c.gravar();
    const std::string segunda = c.gravar(kOutroCpf);
    ASSERT_EQ(c.caso().transmitirArquivo(primeira).desfecho, Desfecho::Transmitida);
    const std::string reciboAntes = c.recibo();
    c.registro.clear();

    TransmissaoDeclaracao caso = c.caso();
    ASSERT_TRUE(caso.listar(c.ambiente.raiz()));
    ASSERT_EQ(caso.entradas().size(), 2u);
    // Sorted by name: 111… before 529….
    const auto id = caso.identidade(1);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->cpf(), kCpf);
    EXPECT_FALSE(caso.conferir(1));
    EXPECT_TRUE(caso.conferir(0));
    EXPECT_EQ(c.registro, Registro{aviso(M::kJaTransmitida)});

    c.registro.clear();
    caso.transmitir({0, 1});
    EXPECT_EQ(c.registro, (Registro{"imprimirReciboRecebido", aviso(M::kJaTransmitida)}));
    EXPECT_TRUE(c.transmitida(segunda));
    EXPECT_FALSE(c.recibo(kOutroCpf).empty());
    EXPECT_EQ(c.recibo(), reciboAntes);
    EXPECT_TRUE(caso.listarDeNovo());
    EXPECT_EQ(caso.entradas().size(), 2u);

    // The identity of an entry that is not there is told, as is a failed hand-off.
    c.registro.clear();
    EXPECT_FALSE(caso.identidade(2));
    EXPECT_EQ(c.registro, Registro{erro(std::string(M::kSelecionadaInexistente))});
}

TEST(TransmissaoDeclaracaoTest, SemOProgramaAFalhaParaAsDemais) {
    Cenario c;
    c.gravar();
    c.gravar(kOutroCpf);
    TransmissaoDeclaracao caso = c.caso();
    ASSERT_TRUE(caso.listar(c.ambiente.raiz()));
    caso.transmitir({0, 1});
    ASSERT_EQ(c.registro.size(), 1u);
    EXPECT_THAT(c.registro[0], ::testing::StartsWith("Erro: "));
    EXPECT_FALSE(c.perguntas.ocupadoAgora);
    EXPECT_EQ(c.perguntas.ocupacoes, 2);
}

}  // namespace
}  // namespace orva::teste
