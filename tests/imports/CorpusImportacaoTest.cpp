// Every file of the fuzz corpora read again on each build, by the same entry
// points as the fuzz targets: none may fail but with the program's refusal, and
// the files whose names begin with "valido" must be read whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LeiturasImportacao.hpp"

namespace orva::teste_imports {
namespace {

namespace fs = std::filesystem;

struct Corpus {
    const char* pasta;
    bool (*ler)(std::string_view);
};

constexpr Corpus kCorpora[] = {
    {"carne_leao", lerCarneLeao},
    {"atividade_rural", lerAtividadeRural},
    {"ganho_capital", lerGanhoCapital},
    {"variacao_cambial", lerVariacaoCambial},
    {"exercicio_anterior", lerExercicioAnterior},
};

TEST(CorpusImportacao, CadaArquivoELidoOuRecusadoComMensagem) {
    for (const Corpus& corpus : kCorpora) {
        const fs::path pasta = fs::path(ORVA_TEST_DIR) / "corpus" / corpus.pasta;
        int arquivos = 0;
        for (const auto& entrada : fs::directory_iterator(pasta)) {
            SCOPED_TRACE(entrada.path().string());
            std::ifstream in(entrada.path(), std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            bool lido = false;
            EXPECT_NO_THROW(lido = corpus.ler(bytes));
            if (entrada.path().stem().string().starts_with("valido")) {
                EXPECT_TRUE(lido);
            }
            ++arquivos;
        }
        EXPECT_GT(arquivos, 0) << corpus.pasta;
    }
}

}  // namespace
}  // namespace orva::teste_imports
