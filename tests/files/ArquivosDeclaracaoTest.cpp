// The delivery file and the backup copy of a whole return, written and read
// back into an empty store; their checks; damaged and foreign files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AmbienteArquivos.hpp"
#include "DeclaracaoPreenchidaTXT.hpp"
#include "MensagemDe.hpp"
#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/DocumentoAjusteTXT.hpp"
#include "files/GeradorTXT.hpp"
#include "files/HashAdaptor.hpp"
#include "files/ImportadorTXT.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "usecases/CopiaSeguranca.hpp"
#include "usecases/PerguntasCopiaMensagens.hpp"
#include "usecases/PerguntasRestauracaoMensagens.hpp"
#include "usecases/RestauracaoCopia.hpp"

namespace orva::teste {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr char kCpf[] = "12345678909";
constexpr char kMensagemHeader[] = "As informações do Header da declaração foram corrompidas após sua gravação.";

std::string corrompido(const std::string& tipo) {
    return "As informações da declaração foram corrompidas após sua gravação, no registro " + tipo + ".";
}

std::string normalizado(const std::string& texto) { return Formatador::normalizarNome(texto); }

// The lines of a file as it is on disk (code page 1252, CRLF).
std::vector<std::string> linhasDe(const std::string& bytes) {
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        const std::size_t fim = bytes.find("\r\n", inicio);
        linhas.push_back(bytes.substr(inicio, fim - inicio));
        inicio = fim == std::string::npos ? bytes.size() : fim + 2;
    }
    return linhas;
}

// The record types of the four demonstratives (variable income, rural activity in
// Brazil and abroad, capital gains, foreign-currency gains) that a file lacks: the
// filled return gives each of them at least one line.
std::vector<std::string> demonstrativosAusentes(const std::vector<std::string>& linhas) {
    static const char* const kTipos[] = {"40", "41", "50", "51", "52", "53", "54", "55", "56", "60", "61",
                                         "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74",
                                         "75", "76", "77", "78"};
    std::vector<std::string> ausentes;
    for (const char* tipo : kTipos)
        if (std::none_of(linhas.begin(), linhas.end(), [&](const std::string& l) { return l.starts_with(tipo); }))
            ausentes.emplace_back(tipo);
    return ausentes;
}

std::string juntar(const std::vector<std::string>& linhas) {
    std::string bytes;
    for (const std::string& l : linhas) bytes += l + "\r\n";
    return bytes;
}

// The message of the failure an action raised, or "" when it raised none.
template <class Acao>
std::string falha(Acao acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

class ArquivosDeclaracaoTest : public AmbienteArquivos {
protected:
    std::unique_ptr<IdDeclaracao> declaracaoPreenchida(const OpcoesDeclaracao& o) {
        auto id = novaDeclaracao(fachada(), kCpf, o.texto("José da Conceição Ávila"), o.completa);
        preencherDeclaracao(fachada(), *id, o);
        return id;
    }

    // The return of the file restored into an empty store, as its exchange file.
    std::string restaurarEmBaseVazia(const std::string& arquivo, const std::string& dados = "DadosB") {
        usarDados(dados);
        ImportadorTXT importador(fachada());
        IdDeclaracao id = importador.identidade(arquivo);
        importador.lerDeclaracao(arquivo, id);
        return exportar(id, dados + "-restaurada.xml");
    }

    std::string conferir(const std::string& arquivo) {
        return falha([&] { RepositorioDeclaracaoCentralTXT(fachada(), arquivo).conferirIntegridade(); });
    }
    bool restouDeclaracao() { return fachada().declaracoes().localizarIdDeclaracao(kCpf) != nullptr; }
};

// --- Round trips ------------------------------------------------------------------

TEST_F(ArquivosDeclaracaoTest, CopiaDeSegurancaDeCadaModeloRestauradaNumaBaseVaziaIgualAOriginal) {
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        const std::string sufixo = completa ? "C" : "S";
        usarDados("Original" + sufixo);
        auto id = declaracaoPreenchida({.completa = completa});
        const std::string original = exportar(*id, "original" + sufixo + ".xml");
        const std::string copia = GeradorTXT(fachada()).gravarCopia(*id, pasta());
        ASSERT_EQ(copia, GeradorTXT::nomeArquivo(*id, pasta(), GeradorTXT::kCopia));
        EXPECT_EQ(copia, caminho("12345678909-ORVA-2004-2003-ORIGI.DBK"));

        // Not normalised: the accents stay, and the header carries a zero hash.
        const std::vector<std::string> linhas = linhasDe(ler(copia));
        EXPECT_THAT(linhas[1], HasSubstr(Cp1252::deUtf8("José da Conceição Ávila")));
        EXPECT_EQ(linhas[0].substr(101, 10), "0000000000");
        EXPECT_THAT(demonstrativosAusentes(linhas), IsEmpty());
        EXPECT_EQ(conferir(copia), "");

        const std::string restaurada = restaurarEmBaseVazia(copia, "Restaurada" + sufixo);
        EXPECT_EQ(restaurada, original) << primeiraDiferenca(original, restaurada);
        std::filesystem::remove(copia);
    }
}

TEST_F(ArquivosDeclaracaoTest, DeclaracaoDeEntregaRestauradaNumaBaseVaziaIgualAOriginal) {
    auto id = declaracaoPreenchida({.texto = normalizado});
    const std::string arquivo = GeradorTXT(fachada()).gravarEntrega(*id, pasta());
    EXPECT_EQ(arquivo, caminho("12345678909-ORVA-2004-2003-ORIGI.DEC"));
    EXPECT_TRUE(id->gerada());
    const std::string original = exportar(*id, "original.xml");

    // Every line has the length of its type; the delivery data close the file.
    const std::vector<std::string> linhas = linhasDe(ler(arquivo));
    for (const std::string& linha : linhas) {
        const LayoutRegistro* layout = CatalogoLayouts::procurar(1, linha.substr(0, 2));
        ASSERT_NE(layout, nullptr) << linha;
        EXPECT_EQ(static_cast<int>(linha.size()), layout->tamanho()) << linha.substr(0, 2);
    }
    EXPECT_THAT(demonstrativosAusentes(linhas), IsEmpty());
    ASSERT_GE(linhas.size(), 4u);
    EXPECT_EQ(linhas[linhas.size() - 4].substr(0, 2), "T9");
    EXPECT_EQ(linhas[linhas.size() - 1].substr(0, 2), "R9");
    EXPECT_EQ(conferir(arquivo), "");

    const std::string restaurada = restaurarEmBaseVazia(arquivo);
    EXPECT_EQ(restaurada, original) << primeiraDiferenca(original, restaurada);
}

// Each line of a delivery file is normalised once, as it is made: a return typed
// with accents and lower case gives, up to the trailer, the very lines of the same
// return typed in the normal form already, and the file passes its checks.
TEST_F(ArquivosDeclaracaoTest, DeclaracaoDeEntregaDeTextosAcentuadosTemAsLinhasDosTextosNormalizados) {
    const auto linhasAteOTrailer = [&](const std::string& dados, const OpcoesDeclaracao& o) {
        usarDados(dados);
        auto id = declaracaoPreenchida(o);
        const std::string arquivo = GeradorTXT(fachada()).gravarEntrega(*id, pasta());
        EXPECT_EQ(conferir(arquivo), "") << dados;
        std::vector<std::string> linhas = linhasDe(ler(arquivo));
        const auto trailer = std::find_if(linhas.begin(), linhas.end(),
                                          [](const std::string& l) { return l.starts_with("T9"); });
        EXPECT_NE(trailer, linhas.end()) << dados;
        linhas.erase(trailer == linhas.end() ? trailer : trailer + 1, linhas.end());
        return linhas;
    };
    const std::vector<std::string> acentuadas = linhasAteOTrailer("Acentuada", {});
    const std::vector<std::string> normalizadas = linhasAteOTrailer("Normalizada", {.texto = normalizado});
    EXPECT_THAT(acentuadas[1], HasSubstr("JOSE DA CONCEICAO AVILA"));
    EXPECT_EQ(acentuadas, normalizadas);
}

TEST_F(ArquivosDeclaracaoTest, TrailerContaAsLinhasDeCadaTipoAntesDele) {
    auto id = declaracaoPreenchida({.completa = false, .bens = 4});
    GeradorTXT(fachada()).gravarCopia(*id, pasta());
    const std::vector<std::string> linhas = linhasDe(ler(GeradorTXT::nomeArquivo(*id, pasta(), GeradorTXT::kCopia)));
    std::size_t t9 = 0;
    while (linhas[t9].substr(0, 2) != "T9") ++t9;
    TRegistroORVATXT trailer(1, "T9");
    trailer.LeLinha(linhas[t9]);
    EXPECT_EQ(trailer.Campo("QT_TOTAL").GetInteiro(), static_cast<long long>(t9));
    const struct {
        const char* contador;
        long long linhas;
    } contadores[] = {
        {"QT_R27", 4}, {"QT_R25", 2}, {"QT_R31", 2}, {"QT_R29", 1}, {"QT_R30", 1},
        // A simplified return has no payments: no "26" line, and its counter stays 0.
        {"QT_R26", 0},
        // Every month of variable income; two properties in each place, each kind of
        // herd in each place, the months in Brazil and two countries abroad.
        {"QT_R40", 12}, {"QT_R41", 1}, {"QT_R50", 4}, {"QT_R51", 12}, {"QT_R52", 2}, {"QT_R53", 10},
        {"QT_R54", 2}, {"QT_R55", 2}, {"QT_R56", 2},
        // Two real-estate items, a movable one and a shareholding; two years of reduction
        // for each real-estate item, two months of instalments for each item.
        {"QT_R60", 2}, {"QT_R61", 1}, {"QT_R62", 1}, {"QT_R63", 4}, {"QT_R64", 4}, {"QT_R65", 2},
        {"QT_R66", 8}, {"QT_R67", 1},
        // Operations in reais, in foreign currency and mixed, two instalments of each
        // computation, and the cash sold in two disposals.
        {"QT_R70", 3}, {"QT_R71", 2}, {"QT_R72", 4}, {"QT_R73", 2}, {"QT_R74", 4}, {"QT_R75", 2},
        {"QT_R76", 2}, {"QT_R77", 1}, {"QT_R78", 1},
    };
    for (const auto& c : contadores) EXPECT_EQ(trailer.Campo(c.contador).GetInteiro(), c.linhas) << c.contador;
    EXPECT_EQ(t9 + 1, linhas.size());  // a backup copy has no receipt data
}

// A return with one optional section alone, written as a backup copy and as a
// delivery file and restored into an empty store, writes the very same file
// again: a file whose rural activity is of one place only used to stop the
// restore half way.
TEST_F(ArquivosDeclaracaoTest, CadaSecaoOpcionalSozinhaVoltaIgualDaCopiaEDaDeclaracaoDeEntrega) {
    using Preencher = std::function<void(IFachadaORVA&, const IdDeclaracao&)>;
    constexpr auto kBrasil = LocalAtividadeRural::Brasil;
    constexpr auto kExterior = LocalAtividadeRural::Exterior;
    const Texto t = normalizado;
    const struct {
        const char* caso;
        Preencher preencher;
    } casos[] = {
        {"atividade rural só no Brasil", [&](auto& f, auto& id) { preencherAtividadeRuralNoLugar(f, id, t, kBrasil); }},
        {"atividade rural só no exterior",
         [&](auto& f, auto& id) { preencherAtividadeRuralNoLugar(f, id, t, kExterior); }},
        {"rebanho só do Brasil", [](auto& f, auto& id) { preencherRebanhoAR(f, id, kBrasil); }},
        {"rebanho só do exterior", [](auto& f, auto& id) { preencherRebanhoAR(f, id, kExterior); }},
        {"ganhos de capital", [&](auto& f, auto& id) { preencherGanhosCapital(f, id, t); }},
        {"ganhos em moeda estrangeira", [&](auto& f, auto& id) { preencherVariacaoCambial(f, id, t); }},
        {"renda variável", [](auto& f, auto& id) { preencherRendaVariavel(f, id); }},
    };
    // The file of the return in the folder, as a delivery file or a backup copy.
    const auto gravar = [&](IdDeclaracao& id, const std::string& pasta, bool entrega) {
        std::filesystem::create_directories(pasta);
        GeradorTXT gerador(fachada());
        if (entrega) return ler(gerador.gravarEntrega(id, pasta));
        EXPECT_EQ(gerador.gravarCopia(id, pasta), GeradorTXT::nomeArquivo(id, pasta, GeradorTXT::kCopia));
        return ler(GeradorTXT::nomeArquivo(id, pasta, GeradorTXT::kCopia));
    };
    int n = 0;
    for (const auto& c : casos) {
        for (const bool entrega : {false, true}) {
            SCOPED_TRACE(std::string(c.caso) + (entrega ? ", declaração de entrega" : ", cópia de segurança"));
            const std::string sufixo = std::to_string(n++);
            usarDados("Original" + sufixo);
            auto id = novaDeclaracao(fachada(), kCpf, "JOSE DA SILVA", true);
            c.preencher(fachada(), *id);
            const std::string original = gravar(*id, caminho("original" + sufixo), entrega);
            const std::string arquivo =
                GeradorTXT::nomeArquivo(*id, caminho("original" + sufixo), entrega ? GeradorTXT::kEntrega
                                                                                    : GeradorTXT::kCopia);

            usarDados("Restaurada" + sufixo);
            ImportadorTXT importador(fachada());
            IdDeclaracao restaurada = importador.identidade(arquivo);
            ASSERT_EQ(falha([&] { importador.lerDeclaracao(arquivo, restaurada); }), "");
            const std::string denovo = gravar(restaurada, caminho("denovo" + sufixo), entrega);
            EXPECT_EQ(denovo, original) << primeiraDiferenca(original, denovo);
        }
    }
}

// A new return has neither spouse nor estate administrator: like every record
// from "21" to "31" without data, theirs are not written.
TEST_F(ArquivosDeclaracaoTest, DeclaracaoNovaTemSoOsRegistrosSempreGravados) {
    auto id = novaDeclaracao(fachada(), kCpf, "JOSE DA SILVA", true);
    ASSERT_EQ(GeradorTXT(fachada()).gravarCopia(*id, pasta()), GeradorTXT::nomeArquivo(*id, pasta(), GeradorTXT::kCopia));
    const std::vector<std::string> linhas = linhasDe(ler(GeradorTXT::nomeArquivo(*id, pasta(), GeradorTXT::kCopia)));
    std::vector<std::string> tipos;
    for (const std::string& linha : linhas) tipos.push_back(linha.substr(0, 2));
    EXPECT_EQ(tipos, (std::vector<std::string>{"OR", "16", "19", "20", "41", "T9"}));
    TRegistroORVATXT trailer(1, "T9");
    trailer.LeLinha(linhas.back());
    EXPECT_EQ(trailer.Campo("QT_R29").GetInteiro(), 0);
    EXPECT_EQ(trailer.Campo("QT_R30").GetInteiro(), 0);
    EXPECT_EQ(trailer.Campo("QT_TOTAL").GetInteiro(), 5);
}

// --- Checks of a written file -------------------------------------------------------

TEST_F(ArquivosDeclaracaoTest, QualquerCaractereAlteradoNaDeclaracaoDeEntregaEhApontado) {
    auto id = declaracaoPreenchida({.texto = normalizado});
    const std::string arquivo = GeradorTXT(fachada()).gravarEntrega(*id, pasta());
    const std::vector<std::string> linhas = linhasDe(ler(arquivo));
    std::filesystem::create_directories(caminho("alterada"));
    const std::string alterada = caminho("alterada/" + std::filesystem::path(arquivo).filename().string());

    const auto outro = [](char c) -> char {
        if (c >= '0' && c <= '9') return static_cast<char>('0' + (c - '0' + 1) % 10);
        if (c >= 'A' && c <= 'Z') return c == 'Z' ? 'A' : static_cast<char>(c + 1);
        return c == ' ' ? 'X' : ' ';
    };
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::size_t n = linhas[i].size();
        for (const std::size_t pos : {std::size_t{0}, std::size_t{2}, std::size_t{14}, n / 2, n - 11, n - 1}) {
            std::vector<std::string> copia = linhas;
            copia[i][pos] = outro(copia[i][pos]);
            escrever(alterada, juntar(copia));
            const std::string esperada = i == 0 ? kMensagemHeader : corrompido(copia[i].substr(0, 2));
            EXPECT_EQ(conferir(alterada), esperada) << "linha " << i << ", coluna " << pos + 1;
        }
        // A letter turned to lower case: the delivery file is written in normal form.
        const std::size_t letra = linhas[i].find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 2);
        if (letra == std::string::npos) continue;
        std::vector<std::string> copia = linhas;
        copia[i][letra] = static_cast<char>(copia[i][letra] - 'A' + 'a');
        escrever(alterada, juntar(copia));
        EXPECT_EQ(conferir(alterada), i == 0 ? kMensagemHeader : corrompido(linhas[i].substr(0, 2)))
            << "linha " << i << ", minúscula na coluna " << letra + 1;
    }
}

// What a check learns about the lines (every control number sound, the checksum
// of each line) holds only while they stay as they were checked.
TEST_F(ArquivosDeclaracaoTest, ConferenciaValeSoParaAsLinhasConferidas) {
    auto id = declaracaoPreenchida({.texto = normalizado});
    const std::string arquivo = GeradorTXT(fachada()).gravarEntrega(*id, pasta());
    DocumentoAjusteTXT documento(CatalogoLayouts::kFamiliaDeclaracao, nullptr, arquivo);
    documento.Le();
    // The hash that writing sealed into the header, read line by line and then
    // joined from the checksums that checking the lines found.
    const std::string hash = documento.HashLinhas(linhasDe(ler(arquivo)).size() - 3);
    EXPECT_EQ(teste::mensagemDe([&] { documento.ConfereHash(); }), "");
    documento.ConfereLinhas();
    documento.ConfereNormalizacao();
    EXPECT_EQ(documento.HashLinhas(linhasDe(ler(arquivo)).size() - 3), hash);
    EXPECT_EQ(teste::mensagemDe([&] { documento.ConfereHash(); }), "");

    const std::vector<std::string> bens = documento.LinhasDoTipo("27");
    ASSERT_EQ(documento.Registros("27").size(), bens.size());
    std::string alterada = bens.front();
    alterada[20] = alterada[20] == 'X' ? 'Y' : 'X';
    documento.AdicionaLinhas({alterada});
    EXPECT_EQ(teste::mensagemDe([&] { documento.Registros("27"); }),
              "Número de controle inválido no registro 27");
    EXPECT_EQ(documento.LinhasDoTipo("27").size(), bens.size() + 1);
}

TEST_F(ArquivosDeclaracaoTest, ControleDoHeaderCobreONomeCurtoDoArquivo) {
    auto id = declaracaoPreenchida({.texto = normalizado});
    const std::string arquivo = GeradorTXT(fachada()).gravarEntrega(*id, pasta());
    const std::string bytes = ler(arquivo);
    const std::string header = linhasDe(bytes)[0];
    EXPECT_EQ(DocumentoAjusteTXT::nomeCurto(arquivo), "12345678.DEC");
    EXPECT_NE(DocumentoAjusteTXT::controleHeader("12345678.DEC", header),
              DocumentoAjusteTXT::controleHeader("12345679.DEC", header));
    EXPECT_NE(DocumentoAjusteTXT::controleHeader("12345678.DEC", header),
              DocumentoAjusteTXT::controleHeader("12345678.DBK", header));

    const struct {
        const char* nome;
        const char* esperada;
    } casos[] = {
        {"12345678909-ORVA-2004-2003-ORIGI.DEC", ""},
        {"12345678-outro-nome.DEC", ""},        // the same first 8 characters and extension
        {"12345678909-ORVA-2004-2003-ORIGI.dec", ""},  // checked with the name in upper case
        {"12345679909-ORVA-2004-2003-ORIGI.DEC", kMensagemHeader},
        {"12345678909-ORVA-2004-2003-ORIGI.DBK", kMensagemHeader},
    };
    std::filesystem::create_directories(caminho("renomeados"));
    for (const auto& c : casos) {
        const std::string renomeado = caminho(std::string("renomeados/") + c.nome);
        escrever(renomeado, bytes);
        EXPECT_EQ(falha([&] { RepositorioDeclaracaoCentralTXT(fachada(), renomeado).conferirArquivo(); }), c.esperada)
            << c.nome;
    }
}

// Receipts kept from before the signature's digest came from libcrypto: a
// delivery file and receipts of it signed under the default key and under a
// configured one. Every receipt already issued must still check, and only
// against its own data.
TEST_F(ArquivosDeclaracaoTest, RecibosAssinadosAntesContinuamConferindo) {
    const std::string recibos = ORVA_TEST_DIR "/recibos/";
    auto id = RepositorioDeclaracaoCentralTXT(fachada(), recibos + "12345678909-ORVA-2004-2003-ORIGI.DEC").identidade();
    const std::string hash =
        RepositorioDeclaracaoCentralTXT(fachada(), recibos + "12345678909-ORVA-2004-2003-ORIGI.DEC").hashHeader();
    struct Caso {
        const char* recibo;
        const char* chave;  // ChaveAssinatura of the configuration; empty: the default key
    };
    const Caso casos[] = {{"chave-padrao.REC", ""}, {"chave-configurada.REC", "RECEPCAO-2004-XYZ"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recibo);
        escrever(caminho("ORVA2004.INI"), std::string("[VELDRA32]\r\nChaveAssinatura=") + c.chave + "\r\n");
        EXPECT_EQ(falha([&] {
                      RepositorioDeclaracaoCentralTXT(fachada(), recibos + c.recibo, CatalogoLayouts::kFamiliaRecibo)
                          .conferirRecibo(id);
                  }),
                  "");
        TRegistroORVATXT rc(CatalogoLayouts::kFamiliaRecibo, "RC");
        rc.LeLinha(linhasDe(ler(recibos + c.recibo))[1]);
        const auto numero = [&](const char* campo) { return static_cast<int>(rc.Campo(campo).GetInteiro()); };
        const auto confere = [&](const std::string& controle, int segundo) {
            return HashAdaptor::assinaturaConfere(rc.Campo("ASSINATURA").GetConteudo(),
                                                  "000" + rc.Campo("NR_CPF").GetConteudo(), controle,
                                                  numero("DIAREC"), numero("MESREC"), numero("ANOREC"),
                                                  numero("HORAREC"), numero("MINREC"), segundo);
        };
        EXPECT_TRUE(confere(hash, numero("SEGREC")));
        EXPECT_FALSE(confere(hash, numero("SEGREC") + 1));
        EXPECT_FALSE(confere("0000000001", numero("SEGREC")));
    }
    // Each receipt was signed under its own key only.
    escrever(caminho("ORVA2004.INI"), "[VELDRA32]\r\nChaveAssinatura=outra\r\n");
    TRegistroORVATXT rc(CatalogoLayouts::kFamiliaRecibo, "RC");
    rc.LeLinha(linhasDe(ler(recibos + "chave-padrao.REC"))[1]);
    EXPECT_FALSE(HashAdaptor::assinaturaConfere(rc.Campo("ASSINATURA").GetConteudo(), "00012345678909", hash, 30, 4,
                                                2004, 23, 59, 58));
}

TEST_F(ArquivosDeclaracaoTest, ReciboAoLadoDaDeclaracaoEntregueEMarcaDeTransmitida) {
    auto id = declaracaoPreenchida({.texto = normalizado});
    GeradorTXT gerador(fachada());
    const std::string arquivo = gerador.gravarEntrega(*id, pasta());
    EXPECT_TRUE(gerador.podeGravar(*id, pasta()));  // written, not delivered

    const auto recibo = [&](const std::string& cpf) {
        std::vector<std::string> linhas;
        for (const char* tipo : {"HC", "RC", "TC"}) {
            TRegistroORVATXT r(CatalogoLayouts::kFamiliaRecibo, tipo);
            r.Campo("NR_REG").SetConteudo(tipo);
            r.Campo("NR_CPF").SetConteudo(cpf);
            r.Campo("NR_CONTROLE").SetConteudo(DocumentoAjusteTXT::controleRegistro(r.Linha()));
            linhas.push_back(r.Linha());
        }
        return juntar(linhas);
    };
    const std::string arquivoRecibo = GeradorTXT::nomeArquivo(*id, pasta(), GeradorTXT::kRecibo);
    escrever(arquivoRecibo, recibo("11144477735"));
    const auto conferirRecibo = [&] {
        return falha([&] {
            RepositorioDeclaracaoCentralTXT(fachada(), arquivoRecibo, CatalogoLayouts::kFamiliaRecibo)
                .conferirRecibo(*id);
        });
    };
    EXPECT_EQ(conferirRecibo(), "Recibo não pertence ao CPF 12345678909.\rOperação cancelada.");
    EXPECT_TRUE(gerador.podeGravar(*id, pasta()));

    escrever(arquivoRecibo, recibo(kCpf));
    EXPECT_EQ(conferirRecibo(), "");
    EXPECT_FALSE(gerador.podeGravar(*id, pasta()));

    const std::string hash = RepositorioDeclaracaoCentralTXT(fachada(), arquivo).hashHeader();
    gerador.marcarTransmitida(*id, pasta(), hash);
    TRegistroORVATXT header(1, "OR");
    header.LeLinha(linhasDe(ler(arquivo))[0]);
    EXPECT_EQ(header.Campo("NR_RECIBO_ANT").GetConteudo(), hash);
    EXPECT_EQ(header.Campo("NR_HASH").GetConteudo(), hash);
    EXPECT_EQ(conferir(arquivo), "");
    EXPECT_FALSE(std::filesystem::exists(caminho("12345678909-ORVA-2004-2003-ORIGI.BAK")));
}

TEST_F(ArquivosDeclaracaoTest, CopiaSobreOutraPerguntaAntesENaoApagaQuandoRecusada) {
    auto id = declaracaoPreenchida({});
    PerguntasCopiaMensagens perguntas;
    CopiaSeguranca copiaSeguranca(fachada(), perguntas);
    ASSERT_TRUE(copiaSeguranca.gravar(*id, pasta()));
    const std::string copia = GeradorTXT::nomeArquivo(*id, pasta(), GeradorTXT::kCopia);
    escrever(copia, "anterior");

    EXPECT_FALSE(copiaSeguranca.gravar(*id, pasta()));
    EXPECT_EQ(ler(copia), "anterior");
    ASSERT_EQ(servico_->textos().size(), 1u);
    EXPECT_THAT(servico_->textos()[0], StartsWith("Já existe uma cópia de segurança para a declaração do "
                                                  "contribuinte 123.456.789-09 na seguinte pasta: " + pasta()));

    servico_->enfileirar(BotaoMsg::Sim);
    EXPECT_EQ(copiaSeguranca.gravar(*id, pasta()), copia);
    EXPECT_EQ(conferir(copia), "");
}

TEST_F(ArquivosDeclaracaoTest, PastaDeGravacaoAusenteOuCpfInvalidoAntesDeGravar) {
    auto id = declaracaoPreenchida({});
    GeradorTXT gerador(fachada());
    EXPECT_EQ(falha([&] { gerador.gravarEntrega(*id, caminho("nao-existe")); }),
              "Pasta de gravação não encontrada: " + caminho("nao-existe") + ".");
    IdDeclaracao invalido = *id;
    invalido.setCpf("12345678900");
    EXPECT_EQ(falha([&] { gerador.gravarCopia(invalido, pasta()); }),
              "CPF da Identificacao da Declaracao inválido: 12345678900");
    EXPECT_FALSE(std::filesystem::exists(GeradorTXT::nomeArquivo(invalido, pasta(), GeradorTXT::kCopia)));
}

// --- Reading back damaged and foreign files ---------------------------------------------

class ArquivosDanificadosTest : public ArquivosDeclaracaoTest {
protected:
    // A backup copy of a filled return in the folder "origem", and an empty store.
    std::vector<std::string> copiaValida() {
        usarDados("Origem");
        auto id = declaracaoPreenchida({});
        GeradorTXT(fachada()).gravarCopia(*id, pasta());
        const std::string linhas = ler(GeradorTXT::nomeArquivo(*id, pasta(), GeradorTXT::kCopia));
        usarDados("Vazia");
        return linhasDe(linhas);
    }
    std::string restaurar(const std::string& bytes) {
        const std::string arquivo = caminho("12345678909-ORVA-2004-2003-ORIGI.DBK");
        escrever(arquivo, bytes);
        return falha([&] {
            ImportadorTXT importador(fachada());
            IdDeclaracao id = importador.identidade(arquivo);
            importador.lerDeclaracao(arquivo, id);
        });
    }
};

// The header line with its control number made again for that short name.
std::string selado(std::string header, const std::string& nomeCurto = "12345678.DBK") {
    const std::string texto = Cp1252::paraUtf8(header);
    return header.substr(0, header.size() - 10) + DocumentoAjusteTXT::controleHeader(nomeCurto, texto);
}

TEST_F(ArquivosDanificadosTest, CadaDanoTemSuaMensagemENadaEhGuardado) {
    const std::vector<std::string> linhas = copiaValida();
    const std::string arquivo = caminho("12345678909-ORVA-2004-2003-ORIGI.DBK");
    std::size_t linha27 = 0;
    while (linhas[linha27].substr(0, 2) != "27") ++linha27;

    std::vector<std::string> semTrailer(linhas.begin(), linhas.end() - 1);
    std::vector<std::string> semUmBem = linhas;
    semUmBem.erase(semUmBem.begin() + static_cast<long>(linha27));
    std::vector<std::string> controleErrado = linhas;
    controleErrado[linha27][20] = controleErrado[linha27][20] == 'X' ? 'Y' : 'X';
    controleErrado[linha27] = controleErrado[linha27].substr(0, controleErrado[linha27].size() - 10) +
                              linhas[linha27].substr(linhas[linha27].size() - 10);
    std::vector<std::string> outroSistema = linhas;
    outroSistema[0].replace(0, 4, "XRVA");
    outroSistema[0] = selado(outroSistema[0]);
    const std::string cortado = juntar(std::vector<std::string>(linhas.begin(), linhas.begin() + static_cast<long>(linha27))) +
                                linhas[linha27].substr(0, 100);

    const struct {
        const char* caso;
        std::string bytes;
        std::string esperada;
    } casos[] = {
        {"vazio", "", "Arquivo de leitura inválido - " + arquivo},
        {"binário", std::string("\x01\xff\x00\x7f\x80ORVA\x1b\x02\xfe", 12) + std::string(3000, '\x9d'),
         "Tamanho da linha ("},
        {"cortado no meio de uma linha", cortado, "Tamanho da linha (100) diferente do tamanho do registro 27 (567)"},
        {"cortado antes do trailer", juntar(semTrailer), corrompido("T9")},
        {"sem uma linha de bem", juntar(semUmBem), corrompido("T9")},
        {"muito longo, sem quebra de linha", std::string(5'000'000, 'A'),
         "Tamanho da linha (5000000) diferente do tamanho do registro OR (248)"},
        {"controle errado", juntar(controleErrado), "Número de controle inválido no registro 27"},
        {"outro sistema", juntar(outroSistema), "Arquivo não é declaração ORVA.\rOperação cancelada."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_THAT(restaurar(c.bytes), StartsWith(c.esperada));
        EXPECT_FALSE(restouDeclaracao());
    }
}

TEST_F(ArquivosDanificadosTest, CpfDoArquivoQueNaoEhDeOnzeDigitosEhRecusado) {
    std::vector<std::string> linhas = copiaValida();
    for (const char* cpf : {"../../evil ", "1234567890 ", "1234567890A"}) {
        SCOPED_TRACE(cpf);
        std::vector<std::string> copia = linhas;
        copia[0].replace(21, 11, cpf);
        copia[0] = selado(copia[0]);
        EXPECT_THAT(restaurar(juntar(copia)), StartsWith("Arquivo de declaração com CPF inválido"));
        EXPECT_TRUE(fachada().declaracoes().listarIdDeclaracoes()->vazia());
    }
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "evil"));
}

// A file sound in every line whose reading into the store fails half way, after
// the kept return of its CPF was removed (here an e-mail contact mark that is
// neither "S" nor "N"): the kept return comes back as it was, and a store that
// had none keeps nothing.
TEST_F(ArquivosDanificadosTest, LeituraQueFalhaDepoisDeRemoverADeclaracaoExistenteDevolveAExistente) {
    std::vector<std::string> linhas = copiaValida();
    std::size_t i16 = 0;
    while (linhas[i16].substr(0, 2) != "16") ++i16;
    constexpr std::size_t kContatoPorEmail = 408;  // column 409 of "16"
    linhas[i16][kContatoPorEmail] = 'X';
    linhas[i16] = linhas[i16].substr(0, linhas[i16].size() - 10) +
                  DocumentoAjusteTXT::controleRegistro(Cp1252::paraUtf8(linhas[i16]));
    const std::string arquivo = caminho("12345678909-ORVA-2004-2003-ORIGI.DBK");
    constexpr char kRecusa[] = "Erro acessando campo tipo C como booleano - conteúdo = X";

    EXPECT_EQ(restaurar(juntar(linhas)), kRecusa);
    EXPECT_FALSE(restouDeclaracao());

    // The kept return between two others: it comes back to its place in the list of returns.
    novaDeclaracao(fachada(), "52998224725", "Antes", true);
    auto existente = novaDeclaracao(fachada(), kCpf, "Existente", true);
    novaDeclaracao(fachada(), "11144477735", "Depois", true);
    preencherBensEDividas(fachada(), *existente, {});
    const std::string antes = exportar(*existente, "antes.xml");
    const auto ordem = [this] {
        std::vector<std::string> nomes;
        const auto ids = fachada().declaracoes().listarIdDeclaracoes();
        for (const IdDeclaracao* id = ids->primeiro(); id; id = ids->proximo(id)) nomes.push_back(id->nome());
        return nomes;
    };
    const std::vector<std::string> ordemAntes = {"Antes", "Existente", "Depois"};
    ASSERT_EQ(ordem(), ordemAntes);
    PerguntasRestauracaoMensagens perguntas;
    servico_->enfileirar(BotaoMsg::Sim);
    EXPECT_EQ(falha([&] { RestauracaoCopia(fachada(), perguntas).restaurar(arquivo); }), kRecusa);
    EXPECT_EQ(exportar(*existente, "depois.xml"), antes);
    EXPECT_EQ(ordem(), ordemAntes);

    // As the next run of the program finds it.
    usarDados("Vazia");
    ASSERT_TRUE(restouDeclaracao());
    EXPECT_EQ(fachada().declaracoes().localizarIdDeclaracao(kCpf)->nome(), "Existente");
    EXPECT_EQ(exportar(*existente, "depois.xml"), antes);
    EXPECT_EQ(ordem(), ordemAntes);
}

TEST_F(ArquivosDanificadosTest, DeclaracaoExistenteSoEhSubstituidaPorArquivoIntegroQuandoConfirmado) {
    const std::vector<std::string> linhas = copiaValida();
    const std::string arquivo = caminho("12345678909-ORVA-2004-2003-ORIGI.DBK");
    auto existente = novaDeclaracao(fachada(), kCpf, "Existente", true);
    const std::string antes = exportar(*existente, "antes.xml");
    PerguntasRestauracaoMensagens perguntas;
    RestauracaoCopia restauracao(fachada(), perguntas);

    // Asked, and answered "no": kept.
    escrever(arquivo, juntar(linhas));
    EXPECT_FALSE(restauracao.restaurar(arquivo).restaurada);
    ASSERT_EQ(servico_->textos().size(), 1u);
    EXPECT_THAT(servico_->textos()[0], StartsWith("Já existe declaração para o CPF 123.456.789-09 em sua base"));
    EXPECT_EQ(exportar(*existente, "depois.xml"), antes);

    // Answered "yes", but the file is damaged: the kept return stays.
    std::vector<std::string> danificado(linhas.begin(), linhas.end() - 1);
    escrever(arquivo, juntar(danificado));
    servico_->enfileirar(BotaoMsg::Sim);
    EXPECT_EQ(falha([&] { restauracao.restaurar(arquivo); }), corrompido("T9"));
    EXPECT_EQ(exportar(*existente, "depois.xml"), antes);

    // Answered "yes" for a sound file: replaced.
    escrever(arquivo, juntar(linhas));
    servico_->enfileirar(BotaoMsg::Sim);
    const RestauracaoCopia::Resultado restaurada = restauracao.restaurar(arquivo);
    EXPECT_TRUE(restaurada.restaurada);
    EXPECT_EQ(restaurada.mensagem, "Restauração da declaração de José da Conceição Ávila, CPF: 123.456.789-09 realizada "
                        "com sucesso.");
    EXPECT_EQ(fachada().declaracoes().localizarIdDeclaracao(kCpf)->nome(), "José da Conceição Ávila");
}

}  // namespace
}  // namespace orva::teste
