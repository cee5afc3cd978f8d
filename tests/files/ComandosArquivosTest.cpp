// orvacli gravar, copia, restaurar and conferir, run end to end on a store made
// for the test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AmbienteComandos.hpp"
#include "model/FachadaAtividadeRural.hpp"

namespace orva::teste {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr char kCpf[] = "12345678909";
constexpr char kNomeDec[] = "12345678909-ORVA-2004-2003-ORIGI.DEC";
constexpr char kNomeDbk[] = "12345678909-ORVA-2004-2003-ORIGI.DBK";

// Adds nothing to AmbienteComandos: each test uses its helpers to run orvacli, build paths with
// caminho, and read or write files.
class ComandosArquivosTest : public AmbienteComandos {};

TEST_F(ComandosArquivosTest, GravarRecusaDeclaracaoComErrosEGravaQuandoSoHaAvisos) {
    // Starts from the data set named Dados and a brand-new complete return, without
    // declaracaoPronta, so the return still has errors when gravar first runs.
    usarDados("Dados");
    novaDeclaracao(fachada(), kCpf, "JOSE DA CONCEICAO AVILA", true);
    // Called after the facade's edits and before the first orvacli run, as in the other test that
    // changes the store through the facade.
    FabricaORVA::liberar();
    // A new return leaves the questions of "Outras Informações Obrigatórias" unanswered: errors.
    const Execucao recusada = orvacli(std::string("gravar ") + kCpf);
    // Code 2 is the refusal for blocking errors; without --pasta the file would go to GRAVADAS,
    // and the next check shows nothing was written there.
    EXPECT_EQ(recusada.codigo, 2) << recusada.erros;
    EXPECT_THAT(recusada.erros, HasSubstr("A declaração não será gravada por existirem erros impeditivos."));
    EXPECT_FALSE(std::filesystem::exists(caminho(std::string("GRAVADAS/") + kNomeDec)));

    declaracaoPronta();
    const Execucao gravada = orvacli(std::string("gravar ") + kCpf + " --pasta '" + pasta() + "'");
    EXPECT_EQ(gravada.codigo, 0) << gravada.erros;
    EXPECT_THAT(gravada.saida, HasSubstr(caminho(kNomeDec) + "\n"));
    EXPECT_TRUE(std::filesystem::exists(caminho(kNomeDec)));

    // Written once: writing again asks first, and "no" writes nothing.
    const Execucao denovo = orvacli(std::string("gravar ") + kCpf + " --pasta '" + pasta() + "'");
    // Code 4 means the command stopped for a confirmation it did not get; --sim gives it, and the
    // same write then exits 0.
    EXPECT_EQ(denovo.codigo, 4);
    EXPECT_THAT(denovo.erros, HasSubstr("Esta declaração já foi gravada. Deseja gravar novamente?"));
    EXPECT_EQ(orvacli(std::string("gravar ") + kCpf + " --sim --pasta '" + pasta() + "'").codigo, 0);
}

TEST_F(ComandosArquivosTest, GravarNaPastaGravadasDoPrograma) {
    declaracaoPronta();
    const Execucao gravada = orvacli(std::string("gravar ") + kCpf);
    EXPECT_EQ(gravada.codigo, 0) << gravada.erros;
    const std::string arquivo = caminho(std::string("GRAVADAS/") + kNomeDec);
    // Without --pasta the output names the GRAVADAS folder first, then the full path of the file
    // written inside it.
    EXPECT_THAT(gravada.saida, HasSubstr("A declaração será gravada na pasta " + caminho("GRAVADAS")));
    EXPECT_THAT(gravada.saida, HasSubstr(arquivo + "\n"));
    EXPECT_TRUE(std::filesystem::exists(arquivo));
}

// The file as written, with one character changed in a data line or in the
// header, and under other names: the header's control number covers the first
// 8 characters of the name and its extension.
TEST_F(ComandosArquivosTest, ConferirApontaArquivoIntegroOuAlterado) {
    declaracaoPronta();
    ASSERT_EQ(orvacli(std::string("gravar ") + kCpf + " --pasta '" + pasta() + "'").codigo, 0);
    const std::string bytes = ler(caminho(kNomeDec));
    // Record lines end in CR LF, so CR LF followed by 27 marks the start of the first register 27
    // line, and linha27 skips the two line-end bytes. Example: a find at 1000 puts the line at
    // 1002, and trocado(linha27 + 30) changes byte 1032.
    const std::size_t antes27 = bytes.find("\r\n27");
    ASSERT_NE(antes27, std::string::npos);
    const std::size_t linha27 = antes27 + 2;
    // Returns a copy with one byte replaced, X by Y and anything else by X, so that byte always
    // differs from what was written.
    const auto trocado = [&](std::size_t posicao) {
        std::string alterado = bytes;
        alterado[posicao] = alterado[posicao] == 'X' ? 'Y' : 'X';
        return alterado;
    };
    constexpr char kHeader[] = "As informações do Header da declaração foram corrompidas após sua gravação.\n";

    // Each case gives the name to write under, the bytes, and the exit code and exact output
    // conferir must give. A renamed file stays intact only while its first 8 characters and
    // extension match: 12345679909 differs from the CPF at its eighth character, so that name
    // fails like the DBK one, while 12345678-renomeada.DEC keeps both and passes.
    const struct {
        const char* caso;
        std::string nome;
        std::string bytes;
        int codigo;
        std::string saida;
    } casos[] = {
        {"como gravado", kNomeDec, bytes, 0, "íntegro\n"},
        {"um caractere de um bem", kNomeDec, trocado(linha27 + 30), 1,
         "As informações da declaração foram corrompidas após sua gravação, no registro 27.\n"},
        {"um caractere do nome no header", kNomeDec, trocado(45), 1, kHeader},
        {"outros 8 primeiros caracteres", "12345679909-ORVA-2004-2003-ORIGI.DEC", bytes, 1, kHeader},
        {"outra extensão", "12345678909-ORVA-2004-2003-ORIGI.DBK", bytes, 1, kHeader},
        {"os mesmos 8 primeiros caracteres e extensão", "12345678-renomeada.DEC", bytes, 0, "íntegro\n"},
    };
    std::filesystem::create_directories(caminho("conferidos"));
    // Each case is written into conferidos under its own name, conferred and removed, so the
    // folder holds one case's file at a time.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string arquivo = caminho("conferidos/" + c.nome);
        escrever(arquivo, c.bytes);
        const Execucao conferida = orvacli("conferir '" + arquivo + "'");
        EXPECT_EQ(conferida.codigo, c.codigo) << conferida.erros;
        EXPECT_EQ(conferida.saida, c.saida);
        std::filesystem::remove(arquivo);
    }

    // A file that does not exist also exits 1, with the message on standard output naming the
    // path.
    const Execucao ausente = orvacli(std::string("conferir '") + caminho("nada.DEC") + "'");
    EXPECT_EQ(ausente.codigo, 1);
    EXPECT_EQ(ausente.saida, "Arquivo de leitura inválido - " + caminho("nada.DEC") + "\n");
}

TEST_F(ComandosArquivosTest, CopiaERestauracaoNumaBaseVazia) {
    declaracaoPronta();
    // copia puts only the .DBK into the folder and prints just its path; like gravar, it stops
    // with 4 before overwriting unless given --sim.
    const Execucao copia = orvacli(std::string("copia ") + kCpf + " --pasta '" + pasta() + "'");
    ASSERT_EQ(copia.codigo, 0) << copia.erros;
    EXPECT_EQ(copia.saida, caminho(kNomeDbk) + "\n");
    EXPECT_EQ(orvacli(std::string("copia ") + kCpf + " --pasta '" + pasta() + "'").codigo, 4);
    EXPECT_EQ(orvacli(std::string("copia ") + kCpf + " --sim --pasta '" + pasta() + "'").codigo, 0);
    EXPECT_EQ(orvacli(std::string("conferir '") + caminho(kNomeDbk) + "'").saida, "íntegro\n");

    // The second argument runs orvacli against the store named Vazia, which has no return for this
    // CPF until this restore puts one there; the next restore finds it and stops with 4 until
    // --substituir is given.
    const Execucao restaurada = orvacli(std::string("restaurar '") + caminho(kNomeDbk) + "'", "Vazia");
    EXPECT_EQ(restaurada.codigo, 0) << restaurada.erros;
    EXPECT_EQ(restaurada.saida,
              "Restauração da declaração de JOSE DA CONCEICAO AVILA, CPF: 123.456.789-09 realizada com sucesso.\n");

    const Execucao existente = orvacli(std::string("restaurar '") + caminho(kNomeDbk) + "'", "Vazia");
    EXPECT_EQ(existente.codigo, 4);
    EXPECT_THAT(existente.erros, HasSubstr("Já existe declaração para o CPF 123.456.789-09 em sua base de dados."));
    EXPECT_EQ(orvacli(std::string("restaurar --substituir '") + caminho(kNomeDbk) + "'", "Vazia").codigo, 0);

    // The restored return is the one of the original store.
    ASSERT_EQ(orvacli(std::string("exportar-xml ") + kCpf + " '" + caminho("original.xml") + "'").codigo, 0);
    ASSERT_EQ(orvacli(std::string("exportar-xml ") + kCpf + " '" + caminho("restaurada.xml") + "'", "Vazia").codigo, 0);
    // The two stores' exports must match byte for byte, so copia followed by restaurar lost or
    // changed nothing.
    EXPECT_EQ(ler(caminho("restaurada.xml")), ler(caminho("original.xml")));
}

// A return whose rural activity is in Brazil only, copied and restored over
// itself: the restore used to stop at the place abroad after the kept return
// had been removed, and the return was lost.
TEST_F(ComandosArquivosTest, RestaurarPorCimaDeclaracaoComAtividadeRuralSoNoBrasil) {
    // Only a Brazil identification is added, and no place abroad is filled at all.
    usarDados("Dados");
    auto id = novaDeclaracao(fachada(), kCpf, "JOSE DA SILVA", true);
    auto imovel = std::make_unique<IdentificacaoAR>();
    imovel->setLugar(LocalAtividadeRural::Brasil);
    imovel->setCodigo("10");
    imovel->setNomeImovel("FAZENDA BOA VISTA");
    imovel->setLocalizacaoImovel("RIBEIRAO PRETO - SP");
    imovel->setArea(120.5);
    imovel->setParticipacao(100.0);
    imovel->setCondicaoExploracao("1");
    fachada().atividadeRural().incluirIdentificacaoAR(*id, LocalAtividadeRural::Brasil, std::move(imovel));
    fachada().atividadeRural().salvarIdentificacaoAR(*id, LocalAtividadeRural::Brasil);
    FabricaORVA::liberar();

    ASSERT_EQ(orvacli(std::string("copia ") + kCpf + " --pasta '" + pasta() + "'").codigo, 0);
    const std::string copia = ler(caminho(kNomeDbk));
    // Restores into the same default store that made the copy, so --substituir replaces the very
    // return the copy came from.
    const Execucao restaurada = orvacli(std::string("restaurar --substituir '") + caminho(kNomeDbk) + "'");
    EXPECT_EQ(restaurada.codigo, 0) << restaurada.erros;
    EXPECT_EQ(restaurada.saida,
              "Restauração da declaração de JOSE DA SILVA, CPF: 123.456.789-09 realizada com sucesso.\n");
    // listar must still show the return after the replacement, with the CPF and name separated by
    // a tab.
    EXPECT_THAT(orvacli("listar").saida, HasSubstr("123.456.789-09\tJOSE DA SILVA"));
    // The return restored writes the very copy it came from.
    EXPECT_EQ(orvacli(std::string("copia ") + kCpf + " --sim --pasta '" + pasta() + "'").codigo, 0);
    EXPECT_EQ(ler(caminho(kNomeDbk)), copia);
}

TEST_F(ComandosArquivosTest, FalhasVaoParaOErroComCodigoTres) {
    declaracaoPronta();
    // A CPF with no return in the store fails with code 3, and the message shows the CPF with its
    // dots and dash.
    const Execucao semDeclaracao = orvacli("gravar 11144477735");
    EXPECT_EQ(semDeclaracao.codigo, 3);
    EXPECT_THAT(semDeclaracao.erros, HasSubstr("Não existe declaração para o CPF 111.444.777-35."));
    const Execucao semPasta = orvacli(std::string("copia ") + kCpf + " --pasta '" + caminho("nao-existe") + "'");
    EXPECT_EQ(semPasta.codigo, 3);
    EXPECT_EQ(semPasta.erros, "Pasta de gravação não encontrada: " + caminho("nao-existe") + ".\n");
    // 25 characters that are not a return: the restore finds 25 characters where the OR record
    // takes 248 and fails with code 3, writing nothing to standard output.
    escrever(caminho("lixo.DBK"), "isto nao e uma declaracao");
    const Execucao lixo = orvacli(std::string("restaurar '") + caminho("lixo.DBK") + "'", "Vazia");
    EXPECT_EQ(lixo.codigo, 3);
    EXPECT_THAT(lixo.erros, HasSubstr("Tamanho da linha (25) diferente do tamanho do registro OR (248)"));
    EXPECT_THAT(lixo.saida, IsEmpty());
}

}  // namespace
}  // namespace orva::teste
