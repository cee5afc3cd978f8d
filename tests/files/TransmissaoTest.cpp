// The delivery through the transmission program: the stand-in library installed
// by its script in a configuration folder of the test, the program's checks
// around it, the receipt it leaves, the copies in "TRANSMITIDAS", orvacli's
// transmitir and agendar, and the payment gateway's address and redirect page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "AmbienteComandos.hpp"
#include "MensagemDe.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/CodigoGateway.hpp"
#include "files/DocumentoAjusteTXT.hpp"
#include "files/EntregaDeclaracao.hpp"
#include "files/GatewayAdaptor.hpp"
#include "files/GeradorTXT.hpp"
#include "files/HashAdaptor.hpp"
#include "files/MensagensTransmissao.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "files/TransmissorTXT.hpp"
#include "files/VolpexAdaptor.hpp"
#include "model/FachadaDeclaracoes.hpp"

namespace orva::teste {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using M = MensagensTransmissao;

// Name of the delivery file gravarEntrega writes for the ready return; kNomeRec is the receipt
// left beside it with the same stem.
constexpr char kNomeDec[] = "12345678909-ORVA-2004-2003-ORIGI.DEC";
constexpr char kNomeRec[] = "12345678909-ORVA-2004-2003-ORIGI.REC";
// The line listar shows for that file's entry: formatted CPF, a letter and the taxpayer's name.
constexpr char kTextoEntrada[] = "123.456.789-09   O   JOSE DA CONCEICAO AVILA";

// The failure message of any exception of ours (Eorva and EInvalido alike).
template <class Acao>
std::string falhaDe(Acao acao) {
    // Catching the shared Exception base gives one helper for both exception kinds; the message is
    // empty when nothing is thrown.
    return mensagemDe<Exception>(acao);
}

// Arguments for the install script. The defaults are an installation the tests expect to be
// accepted, with a gateway channel.
struct Instalacao {
    std::string versao = "200403";
    std::string origem = "A";
    int gateway = 1;
};

class TransmissaoTest : public AmbienteComandos {
protected:
    void SetUp() override {
        AmbienteComandos::SetUp();
        // Points the adaptor's configuration folder at the test's "config" folder, the same one
        // instalar passes to the script, so both read the same settings.
        TIni::instancia().escreverTexto(VolpexAdaptor::kSecaoOrva, VolpexAdaptor::kChavePasta, caminho("config"));
    }
    void TearDown() override {
        // Clears the browser hook, since a hook set by a test captures that test's locals and must
        // not outlive it.
        GatewayAdaptor::instalarNavegador({});
        AmbienteComandos::TearDown();
    }

    // The stand-in installed as a user installs it, by its script.
    void instalar(const Instalacao& i = {}) {
        // Runs the project's install script with the built library, the target folder "volpexa",
        // the config folder and the Instalacao values. The script's output is discarded.
        const std::string comando = "'" ORVA_TEST_DIR "/../../scripts/instalar-transmissor.sh' --biblioteca '" ORVA_BIN_DIR
                                    "/transmissor/libNAVIRO21.so' --pasta '" + caminho("volpexa") + "' --config '" +
                                    caminho("config") + "' --versao '" + i.versao + "' --origem '" + i.origem +
                                    "' --gateway " + std::to_string(i.gateway) + " > /dev/null";
        // Inside a void helper a failing ASSERT ends only the helper; the calling test goes on.
        ASSERT_EQ(std::system(comando.c_str()), 0);
    }

    // The ready return written for delivery into the test's folder.
    std::string gravarPronta() {
        // Creates the return for kCpfPronta and writes its delivery file into pasta(); the path of
        // the written file is returned.
        declaracaoPronta();
        auto id = fachada().declaracoes().localizarIdDeclaracao(kCpfPronta);
        return GeradorTXT(fachada()).gravarEntrega(*id, pasta());
    }

    std::string reciboGuardado() {
        // Empty until a transmission succeeds; afterwards it holds the header hash, as the
        // delivery test checks.
        return fachada().declaracoes().localizarIdDeclaracao(kCpfPronta)->recibo();
    }
};

// Only all-digit versions below 200403 are refused; "2004.03", "nova" and an empty version all
// pass the check.
TEST_F(TransmissaoTest, VersaoDoTransmissorAbaixoDe200403Recusada) {
    const struct {
        const char* versao;
        bool recusada;
    } casos[] = {{"200402", true}, {"199912", true}, {"200403", false}, {"200501", false},
                 {"2004.03", false}, {"nova", false}, {"", false}};
    const std::string velha = TMsgErro::formatar(M::kVersaoAntiga);
    const fs::path inicial = fs::current_path();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.versao);
        instalar({.versao = c.versao});
        EXPECT_EQ(VolpexAdaptor::versaoRecusada(c.versao), c.recusada);
        std::string mensagem;
        int resultado = -1;
        const std::string falha =
            falhaDe([&] { resultado = VolpexAdaptor::transmitir(caminho("nada.DEC"), mensagem, 0); });
        if (c.recusada) {
            EXPECT_EQ(falha, velha);
        } else {
            // The library was called: it found no file to receive.
            EXPECT_EQ(falha, "");
            EXPECT_EQ(resultado, 1);
            EXPECT_THAT(mensagem, HasSubstr("não pôde ser lido"));
        }
        // The call must leave the process's working directory as it found it, whatever the
        // outcome.
        EXPECT_EQ(fs::current_path(), inicial);
    }
}

// instalado looks only at the installed program, while transmitir also needs a loadable library.
// Removing the library, or replacing it with a file that is not a library, keeps instalado true
// but makes transmitir fail.
TEST_F(TransmissaoTest, SemProgramaOuSemBibliotecaNaoInstalado) {
    const auto naoInstalado = [&] {
        std::string mensagem;
        return falhaDe([&] { VolpexAdaptor::transmitir(caminho("nada.DEC"), mensagem, 0); });
    };
    EXPECT_FALSE(VolpexAdaptor::instalado());
    EXPECT_EQ(naoInstalado(), M::kNaoInstalado);

    instalar();
    EXPECT_TRUE(VolpexAdaptor::instalado());
    EXPECT_TRUE(VolpexAdaptor::canalGateway());
    fs::remove(caminho("volpexa/libNAVIRO21.so"));
    EXPECT_TRUE(VolpexAdaptor::instalado());
    EXPECT_EQ(naoInstalado(), M::kNaoInstalado);

    // A file by that name that is no library.
    escrever(caminho("volpexa/libNAVIRO21.so"), "isto nao e uma biblioteca");
    EXPECT_EQ(naoInstalado(), M::kNaoInstalado);

    // The settings file's name in another letter case is the same file; another origin has no gateway.
    instalar({.origem = "B"});
    // Renaming the settings file to lower case must not lose it.
    fs::rename(caminho("config/Vol-pex.ini"), caminho("config/vol-pex.ini"));
    EXPECT_TRUE(VolpexAdaptor::instalado());
    EXPECT_FALSE(VolpexAdaptor::canalGateway());
}

TEST_F(TransmissaoTest, EntregaPeloOrvacliGuardaReciboECopiaEmTransmitidas) {
    instalar();
    const std::string arquivo = gravarPronta();
    // The header hash read before transmitting is what the receipt number, the stored receipt and
    // the marked header are compared with below.
    const std::string hash = RepositorioDeclaracaoCentralTXT(fachada(), arquivo).hashHeader();
    FabricaORVA::liberar();

    // orvacli runs as a separate process, so everything checked afterwards is read back from disk.
    const Execucao transmitida = orvacli("transmitir '" + arquivo + "'");
    ASSERT_EQ(transmitida.codigo, 0) << transmitida.erros;
    EXPECT_THAT(transmitida.saida, HasSubstr("Declaração do CPF 123.456.789-09 recebida em "));
    // The receipt number printed is derived from the header hash by numeroRecibo.
    EXPECT_THAT(transmitida.saida, HasSubstr(std::string(M::kImprimaRecibo) + M::kReciboPeloMenu +
                                             "\nNº do Recibo: " + EntregaDeclaracao::numeroRecibo(hash) + "\n"));
    // Format: four two-digit groups each followed by a dot, then two digits, a dash and two
    // digits, for example 12.34.56.78.90-12.
    EXPECT_THAT(EntregaDeclaracao::numeroRecibo(hash), ::testing::MatchesRegex("([0-9][0-9]\\.){4}[0-9][0-9]-[0-9][0-9]"));

    // The receipt beside the file, the return's receipt in the store, the file marked.
    EXPECT_TRUE(fs::exists(caminho(kNomeRec)));
    EXPECT_EQ(reciboGuardado(), hash);
    RepositorioDeclaracaoCentralTXT marcada(fachada(), arquivo);
    EXPECT_EQ(marcada.hashHeader(), hash);
    // Marking the file writes the hash into the header's NR_RECIBO_ANT, padded; trimming it must
    // give the hash back.
    EXPECT_EQ(TClasseStr::trim(marcada.documento().Header()->Campo("NR_RECIBO_ANT").GetConteudo()), hash);
    for (const char* nome : {kNomeDec, kNomeRec})
        EXPECT_EQ(ler(caminho(std::string("TRANSMITIDAS/") + nome)), ler(caminho(nome))) << nome;

    const Execucao conferida = orvacli("conferir '" + arquivo + "'");
    EXPECT_EQ(conferida.codigo, 0) << conferida.saida;
    // The marked file must still pass conferir, so marking keeps the file's own controls
    // consistent.
    EXPECT_EQ(conferida.saida, "íntegro\n");

    const Execucao segunda = orvacli("transmitir '" + arquivo + "'");
    // A second transmission of the same file is refused with exit code 4 and kJaTransmitida on
    // standard error.
    EXPECT_EQ(segunda.codigo, 4);
    EXPECT_EQ(segunda.erros, std::string(M::kJaTransmitida) + "\n");
}

// Files the program's own checks would stop, handed straight to the stand-in:
// it refuses each with its reason and writes nothing, and nothing is marked.
TEST_F(TransmissaoTest, ArquivoDanificadoRecusadoSemNadaMarcado) {
    instalar();
    const std::string arquivo = gravarPronta();
    const std::string bytes = ler(arquivo);
    // Index of the first character of the first line starting with "27", just past its CRLF;
    // trailer is found the same way for "T9".
    const std::size_t linha27 = bytes.find("\r\n27") + 2;
    const std::size_t trailer = bytes.find("\r\nT9") + 2;
    // The header is the first line. Flipping column 101 between '1' and '2' always changes it.
    // Recomputing the last 10 columns from the new header means only the hash check can catch the
    // change.
    std::string hashTrocado = bytes.substr(0, bytes.find("\r\n"));
    hashTrocado[101] = hashTrocado[101] == '1' ? '2' : '1';
    hashTrocado.replace(hashTrocado.size() - 10, 10,
                        DocumentoAjusteTXT::controleHeader(DocumentoAjusteTXT::nomeCurto(arquivo), hashTrocado));
    // Returns a copy of the file with one byte replaced.
    const auto com = [&](std::size_t posicao, char c) {
        std::string alterado = bytes;
        alterado[posicao] = c;
        return alterado;
    };
    const struct {
        const char* caso;
        std::string nome;
        std::string bytes;
        std::string motivo;
    } casos[] = {
        {"um caractere de um bem", kNomeDec, com(linha27 + 30, '#'), "(registro \"27\") tem número de controle inválido"},
        {"uma linha mais curta", kNomeDec, std::string(bytes).erase(linha27 + 30, 1),
         "(registro \"27\") não tem o tamanho do seu registro"},
        {"um tipo de registro desconhecido", kNomeDec, com(linha27, 'Q'), "não é um registro da declaração"},
        {"outro nome", "12345679909-ORVA-2004-2003-ORIGI.DEC", bytes,
         "o número de controle do header não confere com o nome do arquivo"},
        {"o hash do header trocado", kNomeDec, hashTrocado + bytes.substr(bytes.find("\r\n")),
         "o hash do header não confere com as linhas da declaração"},
        {"sem os dados do recibo", kNomeDec, bytes.substr(0, bytes.find("\r\n", trailer) + 2),
         "os registros \"HR\", \"DR\" e \"R9\" não fecham o arquivo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string danificado = caminho(c.nome);
        escrever(danificado, c.bytes);
        ResultadoEntrega entrega;
        // A refusal is reported in the result and its message, not by an exception.
        ASSERT_EQ(falhaDe([&] { entrega = EntregaDeclaracao::transmitir(fachada(), danificado); }), "");
        EXPECT_NE(entrega.resultado, 0);
        EXPECT_THAT(entrega.mensagem, HasSubstr(c.motivo));
        // After a refusal the file is unchanged, and no receipt, TRANSMITIDAS folder or stored
        // receipt exists.
        EXPECT_EQ(ler(danificado), c.bytes);
        EXPECT_FALSE(fs::exists(fs::path(danificado).replace_extension(".REC")));
        EXPECT_FALSE(fs::exists(caminho("TRANSMITIDAS")));
        EXPECT_EQ(reciboGuardado(), "");
        fs::remove(danificado);
    }
}

TEST_F(TransmissaoTest, ReciboAdulteradoDizQueFoiCorrompido) {
    instalar();
    fs::create_directories(caminho("GRAVADAS"));
    declaracaoPronta();
    auto id = fachada().declaracoes().localizarIdDeclaracao(kCpfPronta);
    // The file is written under GRAVADAS so that the listing below finds it as entry 0.
    const std::string arquivo = GeradorTXT(fachada()).gravarEntrega(*id, caminho("GRAVADAS"));
    ASSERT_EQ(EntregaDeclaracao::transmitir(fachada(), arquivo).resultado, 0);
    const std::string recibo = GatewayAdaptor::arquivoRecibo(arquivo);
    const std::string bytes = ler(recibo);
    // Start of the RC line of the receipt; its first 99 columns are copied, altered and put back.
    const std::size_t rc = bytes.find("\r\nRC") + 2;
    std::string assinaturaTrocada = bytes.substr(rc, 99);
    assinaturaTrocada[60] = assinaturaTrocada[60] == '1' ? '2' : '1';  // ASSINATURA, columns 60 to 69
    // Columns 89 to 98 are recomputed from the first 89, so the altered receipt passes its own
    // control and only the signature check can reject it.
    assinaturaTrocada.replace(89, 10, HashAdaptor::controle(assinaturaTrocada.substr(0, 89)));

    const struct {
        const char* caso;
        std::string bytes;
        std::string falha;
    } casos[] = {
        {"intacto", bytes, M::kJaTransmitida},
        {"um caractere da recepção", std::string(bytes).replace(rc + 40, 1, "#"), M::kReciboCorrompido},
        {"outra assinatura com seu controle", std::string(bytes).replace(rc, 99, assinaturaTrocada), M::kReciboCorrompido},
        {"sem o trailer", bytes.substr(0, bytes.find("\r\nTC") + 2), M::kReciboCorrompido},
        {"vazio", "", M::kReciboCorrompido},
    };
    TransmissorTXT transmissor(fachada());
    transmissor.listar(caminho("GRAVADAS"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        escrever(recibo, c.bytes);
        // An intact receipt means the return was already sent; any altered, truncated or empty
        // receipt reads as corrupted.
        EXPECT_EQ(falhaDe([&] { transmissor.conferirNaoTransmitida(0); }), c.falha);
    }
    escrever(recibo, bytes);
    // With true as the second argument, the same intact receipt raises nothing.
    EXPECT_EQ(falhaDe([&] { transmissor.conferirNaoTransmitida(0, true); }), "");
}

TEST_F(TransmissaoTest, ListagemDaPastaDoProgramaListaGravadas) {
    instalar();
    fs::create_directories(caminho("GRAVADAS"));
    fs::create_directories(caminho("vazia"));
    declaracaoPronta();
    auto id = fachada().declaracoes().localizarIdDeclaracao(kCpfPronta);
    const std::string arquivo = GeradorTXT(fachada()).gravarEntrega(*id, caminho("GRAVADAS"));
    // The copy and the two misnamed files must not appear: one name is a digit short and the other
    // has a different ending.
    GeradorTXT(fachada()).gravarCopia(*id, caminho("GRAVADAS"));
    escrever(caminho("GRAVADAS/1234567890-ORVA-2004-2003-ORIGI.DEC"), "nome curto demais");
    escrever(caminho("GRAVADAS/12345678909-ORVA-2004-2003-OUTRO.DEC"), "outro final");

    TransmissorTXT transmissor(fachada());
    int chamadas = 0;
    // Given pasta(), listar finds the file in its GRAVADAS folder. The callback ran once for this
    // one-entry listing.
    const auto& entradas = transmissor.listar(pasta(), [&] { ++chamadas; });
    ASSERT_EQ(entradas.size(), 1u);
    EXPECT_EQ(entradas[0].texto, kTextoEntrada);
    EXPECT_EQ(entradas[0].repositorio->nomeArquivo(), arquivo);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(transmissor.identidade(0).cpf(), kCpfPronta);
    EXPECT_EQ(falhaDe([&] { transmissor.conferirNaoTransmitida(0); }), "");

    // An index equal to the count names no file, whatever is asked of it.
    EXPECT_EQ(falhaDe([&] { transmissor.identidade(1); }), M::kSelecionadaInexistente);
    EXPECT_EQ(falhaDe([&] { transmissor.conferirNaoTransmitida(1); }), M::kSelecionadaInexistente);
    EXPECT_EQ(falhaDe([&] { transmissor.transmitir(1, nullptr, 0); }), M::kSelecionadaInexistente);

    // Another folder is listed as it is: its root, not its "GRAVADAS".
    EXPECT_EQ(falhaDe([&] { transmissor.listar(caminho("vazia")); }), M::kSemDeclaracao);
    // A failed listing leaves no entries behind, so later indexes cannot reach a stale file.
    EXPECT_TRUE(transmissor.entradas().empty());
    EXPECT_EQ(falhaDe([&] { transmissor.listar(caminho("nao-existe")); }), M::kErroDrive);

    // Transmitting an entry shows the transmission program's text as a question.
    transmissor.listar(pasta());
    // Clears the recorded messages so that the only one left is the confirmation from this
    // transmission.
    servico_->limpar();
    EXPECT_EQ(transmissor.transmitir(0, nullptr, 0), 0);
    ASSERT_EQ(servico_->registro().size(), 1u);
    EXPECT_EQ(servico_->registro()[0].tipo, TipoMensagem::Confirmacao);
    EXPECT_THAT(servico_->registro()[0].texto, HasSubstr("recebida em"));
}

// In these cases: below 10.00, or with the channel off, there is no offer. Flag 0 or a
// retificadora gives PaginaNrx. Otherwise the offer is Agendamento.
TEST_F(TransmissaoTest, OfertaDoGatewaySoDeDezReaisComCanalLigado) {
    using O = GatewayAdaptor::Oferta;
    const struct {
        double imposto;
        bool canal;
        int flag;
        bool retificadora;
        O oferta;
    } casos[] = {
        {9.99, true, 1, false, O::Nenhuma},     {10.00, true, 1, false, O::Agendamento},
        {1500.00, false, 1, false, O::Nenhuma}, {10.00, true, 0, false, O::PaginaNrx},
        {10.00, true, 1, true, O::PaginaNrx},   {0.00, true, 1, false, O::Nenhuma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.imposto << " canal " << c.canal << " flag " << c.flag);
        EXPECT_EQ(GatewayAdaptor::oferta(c.imposto, c.canal, c.flag, c.retificadora), c.oferta);
    }
}

// The payment address read back as the payment service reads it.
struct Pagamento {
    std::string cpf, hash, controle;
    std::uint64_t centavos = 0;
    int quotas = 0;
    std::string uf, ano, numeroFixo;
};

// Each character's position in CodigoGateway::kAlfabeto is its digit value, most significant
// first. For example, the alphabet's second character followed by its first gives 1 × 16 + 0 = 16.
std::uint64_t deBase16(std::string_view digitos) {
    std::uint64_t valor = 0;
    for (const char c : digitos) {
        const auto posicao = CodigoGateway::kAlfabeto.find(c);
        if (posicao == std::string_view::npos) ADD_FAILURE() << "dígito fora do alfabeto: " << c;
        valor = valor * 16 + posicao;
    }
    return valor;
}

// Every character is three digits: a '0', then its two-digit decimal code. "065066" reads as "AB",
// and a trailing incomplete group is ignored.
std::string deTexto(std::string_view codigos) {
    std::string texto;
    for (std::size_t i = 0; i + 3 <= codigos.size(); i += 3) {
        EXPECT_EQ(codigos[i], '0');
        texto += static_cast<char>(std::stoi(std::string(codigos.substr(i + 1, 2))));
    }
    return texto;
}

// Left-pads with zeros up to the width; longer numbers are kept whole. For example, comZeros(42,
// 5) gives "00042".
std::string comZeros(std::uint64_t valor, int largura) {
    std::string texto = std::to_string(valor);
    return std::string(static_cast<std::size_t>(std::max(0, largura - static_cast<int>(texto.size()))), '0') + texto;
}

// Checks the fixed prefix up to "=", then cuts the rest at each marker in order, taking every
// marker as two characters. Nothing may remain after the last one.
Pagamento decodificar(const std::string& endereco) {
    const std::string inicio = std::string(CodigoGateway::kHost) + std::string(CodigoGateway::kCaminho) + "?" +
                               std::string(CodigoGateway::kChave) + "=";
    EXPECT_EQ(endereco.substr(0, inicio.size()), inicio);
    std::string_view resto = std::string_view(endereco).substr(inicio.size());
    std::vector<std::string_view> partes;
    std::uint64_t soma = 0;
    for (const std::string_view marcador : CodigoGateway::kMarcadores) {
        const auto fim = resto.find(marcador);
        EXPECT_NE(fim, std::string_view::npos) << marcador;
        partes.push_back(resto.substr(0, fim));
        // The checksum covers the bytes of the first six pieces with their markers; the seventh
        // piece must decode to that sum.
        if (partes.size() < 7)
            for (const unsigned char c : resto.substr(0, fim + 2)) soma += c;
        resto.remove_prefix(fim + 2);
    }
    EXPECT_TRUE(resto.empty());
    EXPECT_EQ(deBase16(partes[6]), soma);
    // Numbers are letters of the alphabet and texts are digits: each piece ends where the other begins.
    const auto letras = [](std::string_view p) { return p.substr(0, p.find_first_of("0123456789")); };
    const auto digitos = [](std::string_view p) { return p.substr(p.find_first_of("0123456789")); };
    Pagamento p;
    p.cpf = comZeros(deBase16(partes[0]), 11);
    p.hash = comZeros(deBase16(partes[1]), 10);
    p.controle = comZeros(deBase16(partes[2]), 10);
    // Pieces 3 and 4 hold a number in letters followed by text in digits. Piece 5 is the reverse:
    // the year as text first, then a number.
    p.centavos = deBase16(letras(partes[3]));
    p.numeroFixo = deTexto(digitos(partes[3]));
    p.quotas = static_cast<int>(deBase16(letras(partes[4])));
    p.uf = deTexto(digitos(partes[4]));
    const std::string_view sexta = partes[5];
    const auto primeiraLetra = sexta.find_first_not_of("0123456789");
    p.ano = deTexto(sexta.substr(0, primeiraLetra));
    // The fixed number is the text from piece 3 followed by the four-digit number from piece 5.
    p.numeroFixo += comZeros(deBase16(sexta.substr(primeiraLetra)), 4);
    return p;
}

TEST_F(TransmissaoTest, EnderecoDoAgendamentoDecodificado) {
    instalar();
    const std::string arquivo = gravarPronta();
    ASSERT_EQ(EntregaDeclaracao::transmitir(fachada(), arquivo).resultado, 0);
    RepositorioDeclaracaoCentralTXT declaracao(fachada(), arquivo);
    const auto dr = declaracao.primeiroRegistro("DR");
    const double imposto = dr->Campo("VR_IMPPAGAR").GetDecimal();
    const int quotas = static_cast<int>(dr->Campo("NR_QUOTAS").GetInteiro());
    const std::string uf = TClasseStr::trim(dr->Campo("SG_UF").GetConteudo());
    const std::string hash = declaracao.hashLinhas();

    // The address is built only after a successful transmission, from the file and the identity
    // read from it.
    const std::string endereco = GatewayAdaptor::enderecoAgendamento(fachada(), arquivo, declaracao.identidade());
    const Pagamento p = decodificar(endereco);
    EXPECT_EQ(p.cpf, kCpfPronta);
    EXPECT_EQ(p.hash, hash);
    // Cents are rounded with llround, so an amount like 10.005 × 100 does not lose a cent to
    // truncation.
    const auto centavos = static_cast<std::uint64_t>(std::llround(imposto * 100));
    EXPECT_EQ(p.centavos, centavos);
    EXPECT_EQ(p.quotas, quotas);
    EXPECT_EQ(p.uf, uf);
    EXPECT_EQ(p.ano, "2004");
    EXPECT_EQ(p.numeroFixo, CodigoGateway::kNumeroFixo);
    // The control of the payment record, written here column by column as its layout gives it.
    const std::string registro = std::string(kCpfPronta) + comZeros(centavos, 13) + std::to_string(quotas) + hash +
                                 uf + std::string(CodigoGateway::kNumeroFixo);
    ASSERT_EQ(registro.size(), 45u);
    EXPECT_EQ(p.controle, HashAdaptor::controle(registro));

    // orvacli prints the same address; the offer follows the receipt's flag.
    FabricaORVA::liberar();
    const Execucao agendar = orvacli("agendar '" + arquivo + "'");
    EXPECT_EQ(agendar.codigo, 0) << agendar.erros;
    EXPECT_EQ(agendar.saida, endereco + "\n");
    // The file's offer must follow the same 10.00 threshold that GatewayAdaptor::oferta applies.
    EXPECT_EQ(GatewayAdaptor::ofertaDoArquivo(fachada(), arquivo),
              imposto >= 10.00 ? GatewayAdaptor::Oferta::Agendamento : GatewayAdaptor::Oferta::Nenhuma);
    EXPECT_GE(imposto, 10.00) << "a declaração pronta deveria ter imposto a pagar";
}

TEST_F(TransmissaoTest, PaginaDeRedirecaoEscritaNaPastaDoProgramaEAberta) {
    std::vector<std::string> abertas;
    int resposta = GatewayAdaptor::kAberta;
    // The hook records each file it is asked to open and answers with the current value of
    // resposta, so the cases below can change the answer.
    GatewayAdaptor::instalarNavegador([&](const std::string& arquivo) {
        abertas.push_back(arquivo);
        return resposta;
    });
    const std::string endereco = "https://pagamento.zentravia.example/pir2004/kvtpf2004.asp?parametros=KB'</script>";
    EXPECT_EQ(GatewayAdaptor::abrirPaginaWeb(endereco), GatewayAdaptor::kAberta);
    ASSERT_EQ(abertas.size(), 1u);
    // The page is written as url.htm in the program's folder, and that file, not the address, is
    // what gets opened.
    EXPECT_EQ(abertas[0], caminho("url.htm"));
    const std::string pagina = ler(caminho("url.htm"));
    EXPECT_THAT(pagina, HasSubstr("<title>Redireção ao Ambiente de Pagamentos</title>\n"));
    EXPECT_THAT(pagina, HasSubstr("<body bgcolor=\"#ffffff\">\n<script language=\"JavaScript\">\n"));
    // A quote or a closing tag in the address cannot end the text nor the script.
    EXPECT_THAT(pagina, HasSubstr(" location='https://pagamento.zentravia.example/pir2004/kvtpf2004.asp?parametros=KB"
                                  "\\x27\\x3C/script\\x3E'\n"));
    EXPECT_THAT(pagina, HasSubstr("location='https://www.zentravia.example/'; }, 5000);\n</script>\n</body>\n</html>\n"));

    // kSemPrograma turns into exceptions: kSemNavegador for the address page and kSemInternet for
    // abrirPaginaNrx.
    resposta = GatewayAdaptor::kSemPrograma;
    EXPECT_EQ(mensagemDe([&] { GatewayAdaptor::abrirPaginaWeb(endereco); }), M::kSemNavegador);
    EXPECT_EQ(mensagemDe([&] { GatewayAdaptor::abrirPaginaNrx(); }), M::kSemInternet);
    // Any other answer is returned unchanged by abrirPaginaWeb, while abrirPaginaNrx still throws
    // kSemInternet.
    resposta = 2;  // the browser could not be started
    EXPECT_EQ(GatewayAdaptor::abrirPaginaWeb(endereco), 2);
    EXPECT_EQ(mensagemDe([&] { GatewayAdaptor::abrirPaginaNrx(); }), M::kSemInternet);

    // The program's folder cannot take the page.
    escrever(caminho("ORVA2004.INI"), "[DirAplicacao]\nDir=" + caminho("nao-existe") + "\n");
    TIni::iniciar(pasta());
    EXPECT_EQ(mensagemDe([&] { GatewayAdaptor::abrirPaginaWeb(endereco); }), M::kErroArquivoInternet);
}

}  // namespace
}  // namespace orva::teste
