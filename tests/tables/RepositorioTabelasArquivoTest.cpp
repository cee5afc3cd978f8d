/*
 * Tests RepositorioTabelasArquivo. Each parameterized ArquivoUFs case is fed once from a temporary
 * folder and once from a reader function, and expects either its rows or the check-sum error
 * naming the file's path. Other tests check that a missing file fails with its full name, that
 * each file is read only once even when it fails, and how Representacoes columns split. They also
 * cover cursors that share rows, occupations grouped under their group code, and errors that name
 * the occupation file which failed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PastaTabelas.hpp"
#include "core/Excecoes.hpp"
#include "tables/ElementoTabelaComposite.hpp"
#include "tables/RepositorioTabelasArquivo.hpp"

namespace orva {
namespace {

using teste::PastaTabelas;

// "SPSÃO PAULO" in code page 1252 adds up to 937.
constexpr std::string_view kLinhaSP = "SPS\xC3O PAULO";
// The check-sum line for the SP row alone: the marker, then 937 in ten digits.
const std::string kChecksumSP = "\x10\x0C" "0000000937";
const std::string kChecksumZero = "\x10\x0C" "0000000000";

struct Linha {
    std::string codigo, descricao;
    friend bool operator==(const Linha&, const Linha&) = default;
};

// Drains the collection into code and description pairs until proximo answers null.
std::vector<Linha> ler(ColecaoElementosTabela tabela) {
    std::vector<Linha> linhas;
    while (const auto* e = tabela.proximo()) linhas.push_back({e->codigo(), e->descricao()});
    return linhas;
}

struct CasoArquivo {
    const char* caso;
    std::string bytes;                     // the UFs file as it lies on disk
    // nullopt means reading must raise EInOutBasesError with the check-sum message.
    std::optional<std::vector<Linha>> ufs;  // nothing: the file fails
};

class ArquivoUFs : public ::testing::TestWithParam<CasoArquivo> {};

// The message carries the path exactly as the repository built it: the full disk path, or
// "memoria/UFs.txt" for the reader function.
void conferirUFs(RepositorioTabelasArquivo& repositorio, const CasoArquivo& caso, const std::string& arquivo) {
    if (caso.ufs) {
        EXPECT_EQ(ler(repositorio.ufs()), *caso.ufs);
    } else {
        try {
            repositorio.ufs();
            FAIL() << "o arquivo deveria falhar";
        } catch (const EInOutBasesError& e) {
            EXPECT_EQ(std::string(e.what()), "Erro de checksum ao ler o arquivo " + arquivo + ".");
        }
    }
}

TEST_P(ArquivoUFs, LeOuFalhaComAMensagemDoArquivo) {
    const auto& caso = GetParam();
    PastaTabelas pasta;
    pasta.gravarBytes("UFs", caso.bytes);
    RepositorioTabelasArquivo repositorio(pasta.pasta());
    conferirUFs(repositorio, caso, pasta.arquivo("UFs"));
}

// The same bytes kept in memory read as from the disk; a table without bytes
// fails as a missing file does.
TEST_P(ArquivoUFs, DaMemoriaComoDoDisco) {
    const auto& caso = GetParam();
    // The reader is asked for folder + table + ".txt". Any other path throws EInOutError, which
    // must reach the caller as EInOutBasesError, as paises shows below.
    RepositorioTabelasArquivo repositorio("memoria/", [&](const std::string& caminho) -> std::string {
        if (caminho == "memoria/UFs.txt") return caso.bytes;
        throw EInOutError("sem o arquivo " + caminho);
    });
    conferirUFs(repositorio, caso, "memoria/UFs.txt");
    EXPECT_THROW(repositorio.paises(), EInOutBasesError);
}

const std::string sp(kLinhaSP);
const std::vector<Linha> kSoSP = {{"SP", "SÃO PAULO"}};

// The check-sum line must be last, have exactly ten digits and no trailing blank. A final line
// break is optional, and LF endings are accepted. A check-sum line in the middle is skipped and
// not summed: 937 + 1111 = 2048. "S" adds up to 83 and reads as code "S" with an empty
// description.
INSTANTIATE_TEST_SUITE_P(
    Checksum, ArquivoUFs,
    ::testing::Values(
        CasoArquivo{"so a linha de checksum com dez zeros", kChecksumZero + "\r\n", std::vector<Linha>{}},
        CasoArquivo{"linha de checksum sem fim de linha", sp + "\r\n" + kChecksumSP, kSoSP},
        CasoArquivo{"sigla e nome colados", sp + "\r\n" + kChecksumSP + "\r\n", kSoSP},
        CasoArquivo{"um caractere trocado", "SPS\xC3O PAULA\r\n" + kChecksumSP + "\r\n", std::nullopt},
        CasoArquivo{"branco no fim da linha de checksum", sp + "\r\n" + kChecksumSP + " \r\n", std::nullopt},
        CasoArquivo{"checksum com nove digitos", sp + "\r\n\x10\x0C" "000000937\r\n", std::nullopt},
        CasoArquivo{"arquivo vazio", "", std::nullopt},
        CasoArquivo{"sem linha de checksum", sp + "\r\n", std::nullopt},
        CasoArquivo{"linha vazia depois do checksum", sp + "\r\n" + kChecksumSP + "\r\n\r\n", std::nullopt},
        // 937 for SP plus 1111 for "RJRIO DE JANEIRO".
        CasoArquivo{"checksum no meio e no fim", sp + "\r\n" + kChecksumSP + "\r\nRJRIO DE JANEIRO\r\n\x10\x0C" "0000002048\r\n",
                    std::vector<Linha>{{"SP", "SÃO PAULO"}, {"RJ", "RIO DE JANEIRO"}}},
        CasoArquivo{"checksum so no meio", sp + "\r\n" + kChecksumSP + "\r\nRJRIO DE JANEIRO\r\n", std::nullopt},
        // 30 blanks and an X beyond the 22 columns still count: 937 + 30 * 32 + 88.
        CasoArquivo{"linha mais longa que o registro", sp + std::string(30, ' ') + "X\r\n\x10\x0C" "0000001985\r\n",
                    kSoSP},
        CasoArquivo{"linha curta", "S\r\n\x10\x0C" "0000000083\r\n", std::vector<Linha>{{"S", ""}}},
        CasoArquivo{"fim de linha so com LF", sp + "\n" + kChecksumSP + "\n", kSoSP}),
    [](const auto& info) {
        // gtest names may hold only letters, digits and underscores, so blanks become underscores.
        std::string nome;
        for (const char c : std::string(info.param.caso)) nome += (c == ' ' ? '_' : c);
        return nome;
    });

TEST(RepositorioTabelasArquivo, ArquivoAusenteFalhaComONomeCompleto) {
    PastaTabelas pasta;
    RepositorioTabelasArquivo repositorio(pasta.pasta());
    EXPECT_THROW(
        {
            try {
                repositorio.bancos();
            } catch (const EInOutBasesError& e) {
                // A missing file gives the same check-sum message, with the full path.
                EXPECT_EQ(std::string(e.what()), "Erro de checksum ao ler o arquivo " + pasta.arquivo("Bancos") + ".");
                // Rethrown so that EXPECT_THROW also checks the type.
                throw;
            }
        },
        EInOutBasesError);
}

// Each table's first result is kept, whether rows or failure.
TEST(RepositorioTabelasArquivo, CadaArquivoELidoUmaVezMesmoQuandoFalha) {
    PastaTabelas pasta;
    pasta.gravar("Bancos", {"001BANCO DO BRASIL S.A."});
    pasta.gravarBytes("UFs", "SP\r\n");  // no check-sum line
    RepositorioTabelasArquivo repositorio(pasta.pasta());

    EXPECT_EQ(repositorio.bancos().quantidade(), 1);
    EXPECT_THROW(repositorio.ufs(), EInOutBasesError);

    // Mending or damaging the files later changes nothing in this run.
    pasta.gravar("UFs", {std::string(kLinhaSP)});
    pasta.gravarBytes("Bancos", "");
    // UFs was repaired on disk, yet the remembered failure stays. Bancos was emptied, yet it still
    // answers its first row.
    EXPECT_THROW(repositorio.ufs(), EInOutBasesError);
    EXPECT_EQ(ler(repositorio.bancos()), (std::vector<Linha>{{"001", "BANCO DO BRASIL S.A."}}));
}

// City and country are padded with blanks that the fields drop. The representation takes the rest
// of the line.
TEST(RepositorioTabelasArquivo, RepresentacaoTemQuatroColunas) {
    PastaTabelas pasta;
    pasta.gravar("Representacoes", {"001BUENOS AIRES             ARGENTINA                CONSULADO-GERAL EM BUENOS AIRES"});
    RepositorioTabelasArquivo repositorio(pasta.pasta());
    auto lugares = repositorio.representacoes();
    ASSERT_EQ(lugares.quantidade(), 1);
    const auto* r = lugares.proximo();
    EXPECT_EQ(r->codigo(), "001");
    EXPECT_EQ(r->cidade(), "BUENOS AIRES");
    EXPECT_EQ(r->pais(), "ARGENTINA");
    EXPECT_EQ(r->representacao(), "CONSULADO-GERAL EM BUENOS AIRES");
}

TEST(RepositorioTabelasArquivo, DoisCursoresDaMesmaTabelaSaoIndependentes) {
    PastaTabelas pasta;
    pasta.gravar("UFs", {"ACACRE", "ALALAGOAS", "APAMAPÁ"});
    RepositorioTabelasArquivo repositorio(pasta.pasta());

    auto primeiro = repositorio.ufs();
    auto segundo = repositorio.ufs();
    const auto* ac = primeiro.proximo();
    primeiro.proximo();
    EXPECT_EQ(primeiro.posicaoCursor(), 2);
    EXPECT_EQ(segundo.posicaoCursor(), 0);
    // Both cursors answer the same row object, so rows are shared and only positions differ.
    EXPECT_EQ(segundo.proximo(), ac);  // the same row, not a copy
    EXPECT_EQ(primeiro.proximo()->descricao(), "AMAPÁ");
    EXPECT_FALSE(primeiro.temProximo());
    EXPECT_EQ(primeiro.proximo(), nullptr);

    primeiro.setPosicaoCursor(1);
    EXPECT_EQ(primeiro.proximo()->codigo(), "AL");
    // A position past the end just ends the walk; quantidade is unaffected.
    primeiro.setPosicaoCursor(10);
    EXPECT_FALSE(primeiro.temProximo());
    EXPECT_EQ(primeiro.quantidade(), 3);
}

// Occupations join the group whose code starts the row. 09999 has no group and appears under none,
// and group 03 stays empty.
TEST(RepositorioTabelasArquivo, OcupacoesAgrupadasPeloCodigoDoGrupo) {
    PastaTabelas pasta;
    pasta.gravar("OcupPrincipal1", {"01PRIMEIRO GRUPO", "02SEGUNDO GRUPO", "03GRUPO SEM OCUPAÇÕES"});
    pasta.gravar("OcupPrincipal2",
                 {"01101ENGENHEIRO", "02101ENGENHEIRO DO SEGUNDO GRUPO", "01102ARQUITETO", "09999SEM GRUPO"});
    RepositorioTabelasArquivo repositorio(pasta.pasta());

    auto grupos = repositorio.ocupacoesPrincipais();
    ASSERT_EQ(grupos.quantidade(), 3);
    std::vector<std::pair<std::string, std::vector<Linha>>> lidos;
    while (auto* grupo = grupos.proximo()) lidos.emplace_back(grupo->codigo(), ler(*grupo->filhos()));
    const std::vector<std::pair<std::string, std::vector<Linha>>> esperados = {
        {"01", {{"101", "ENGENHEIRO"}, {"102", "ARQUITETO"}}},
        {"02", {{"101", "ENGENHEIRO DO SEGUNDO GRUPO"}}},
        {"03", {}},
    };
    EXPECT_EQ(lidos, esperados);

    // A walk over a group's own cursor is undone the next time the groups are handed out.
    auto* filhos = repositorio.ocupacoesPrincipais().proximo()->filhos();
    filhos->proximo();
    EXPECT_EQ(filhos->posicaoCursor(), 1);
    repositorio.ocupacoesPrincipais();
    // Each ocupacoesPrincipais call resets every group's children to position 0.
    EXPECT_EQ(filhos->posicaoCursor(), 0);

    // The level-2 list keeps all four rows, including the one without a group.
    EXPECT_EQ(repositorio.ocupacoesNivel2().size(), 4u);
}

TEST(RepositorioTabelasArquivo, OcupacoesFalhamPeloArquivoQueFalhou) {
    PastaTabelas pasta;
    pasta.gravar("OcupPrincipal1", {"01PRIMEIRO GRUPO"});
    RepositorioTabelasArquivo repositorio(pasta.pasta());
    try {
        // Only OcupPrincipal1 exists, so the error must name OcupPrincipal2.
        repositorio.ocupacoesPrincipais();
        FAIL() << "OcupPrincipal2 falta";
    } catch (const EInOutBasesError& e) {
        EXPECT_EQ(std::string(e.what()), "Erro de checksum ao ler o arquivo " + pasta.arquivo("OcupPrincipal2") + ".");
    }
}

}  // namespace
}  // namespace orva
