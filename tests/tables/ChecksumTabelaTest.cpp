/*
 * Tests the check-sum rewrite in two ways. comChecksumAtualizado is given byte strings and
 * compared with exact expected bytes. The orva_tabela_checksum tool, taken from ORVA_BIN_DIR, is
 * run through the shell on a temporary folder and must make a hand-edited table readable again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PastaTabelas.hpp"
#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "tables/ArquivoTabela.hpp"
#include "tables/RepositorioTabelasArquivo.hpp"

namespace orva {
namespace {

using teste::PastaTabelas;

TEST(ArquivoTabela, ChecksumRefeitoSobreAsLinhasDeDados) {
    struct Caso {
        const char* caso;
        std::string antes, depois;
    };
    // With no data rows the sum is zero, written in ten digits.
    const std::string zero = "\x10\x0C" "0000000000\r\n";
    // Only trailing check-sum lines and trailing empty lines are replaced, and endings come out as
    // CRLF. "AB" adds up to 65 + 66 = 131.
    const Caso casos[] = {
        {"arquivo vazio", "", zero},
        {"sem checksum", "AB\r\n", "AB\r\n\x10\x0C" "0000000131\r\n"},
        {"checksum velho", "AB\r\n\x10\x0C" "0000000999\r\n", "AB\r\n\x10\x0C" "0000000131\r\n"},
        {"dois checksums e linha vazia no fim", "AB\n\x10\x0C" "1\n\x10\x0C" "2\n\n", "AB\r\n\x10\x0C" "0000000131\r\n"},
        {"checksum do meio fica e nao soma", "A\r\n\x10\x0C" "7\r\nB\r\n",
         "A\r\n\x10\x0C" "7\r\nB\r\n\x10\x0C" "0000000131\r\n"},
        {"linha vazia no meio soma zero", "A\r\n\r\nB", "A\r\n\r\nB\r\n\x10\x0C" "0000000131\r\n"},
        {"caracteres acima de 127", "\xC3\r\n", "\xC3\r\n\x10\x0C" "0000000195\r\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_EQ(ArquivoTabela::comChecksumAtualizado(caso.antes), caso.depois);
    }
}

TEST(OrvaTabelaChecksum, ArquivoEditadoVoltaALer) {
    PastaTabelas pasta;
    pasta.gravar("UFs", {"ACACRE", "SPSÃO PAULO"});
    // A row edited by hand, the old check sum left in place.
    std::string bytes = GravacaoAtomica::ler(pasta.arquivo("UFs"));
    // The prepended row changes the sum, so the old check-sum line no longer matches and reading
    // fails.
    bytes.insert(0, "RJRIO DE JANEIRO\r\n");
    pasta.gravarBytes("UFs", bytes);
    EXPECT_THROW(RepositorioTabelasArquivo(pasta.pasta()).ufs(), EInOutBasesError);

    const std::string comando = std::string(ORVA_BIN_DIR) + "/orva_tabela_checksum '" + pasta.arquivo("UFs") + "' >/dev/null";
    // The tool rewrites the file in place and must exit 0.
    ASSERT_EQ(std::system(comando.c_str()), 0);

    RepositorioTabelasArquivo repositorio(pasta.pasta());
    auto ufs = repositorio.ufs();
    // Rows keep file order, so the prepended row comes first.
    ASSERT_EQ(ufs.quantidade(), 3);
    EXPECT_EQ(ufs.proximo()->descricao(), "RIO DE JANEIRO");
    EXPECT_EQ(ufs.proximo()->descricao(), "ACRE");
    EXPECT_EQ(ufs.proximo()->descricao(), "SÃO PAULO");
    // Nothing else is left beside the table.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.pasta()), {}), 1);
}

TEST(OrvaTabelaChecksum, ArquivoAusenteFalhaSemCriarNada) {
    PastaTabelas pasta;
    const std::string comando =
        std::string(ORVA_BIN_DIR) + "/orva_tabela_checksum '" + pasta.arquivo("Bancos") + "' 2>/dev/null";
    // A missing file makes the tool fail without creating it.
    EXPECT_NE(std::system(comando.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(pasta.arquivo("Bancos")));
}

}  // namespace
}  // namespace orva
