// The tables the program ships, read the way the program reads them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "tables/ArquivoTabela.hpp"
#include "tables/CadastroTabelas.hpp"
#include "tables/RepositorioTabelasArquivo.hpp"
#include "tables/TDefRepositorios.hpp"

namespace orva {
namespace {

// The folder comes from ORVA_DATA_DIR at build time, so every test reads the files in the data
// folder's TabelasBase directory.
const std::string kPasta = ORVA_DATA_DIR "/TabelasBase/";

// gtest builds a new fixture for each test, so each test gets its own repository and registry with
// no table read or cursor carried over.
class TabelasBase : public ::testing::Test {
protected:
    std::shared_ptr<RepositorioTabelasArquivo> repositorio = std::make_shared<RepositorioTabelasArquivo>(kPasta);
    // This is declared after repositorio, so member initialization order hands criar an already
    // built repository. Swapping the two fields would pass it a null pointer.
    std::shared_ptr<CadastroTabelas> cadastro = CadastroTabelas::criar(repositorio);
};

// This walks the collection with proximo until a code matches. It returns "(ausente)" at the end,
// so a missing code fails EXPECT_EQ with a readable value.
std::string descricao(ColecaoElementosTabela tabela, const std::string& codigo) {
    while (const auto* e = tabela.proximo()) {
        if (e->codigo() == codigo) return e->descricao();
    }
    return "(ausente)";
}

// Each case calls its reader lambda anew, so every lookup walks a collection returned by its own
// call to the registry.
TEST_F(TabelasBase, LinhasConhecidas) {
    using Tabela = std::function<ColecaoElementosTabela()>;
    struct Caso {
        const char* tabela;
        Tabela ler;
        std::string codigo, descricao;
    };
    // The lambdas capture this reference; it stays valid for the whole test because the fixture's
    // cadastro holds the registry.
    CadastroTabelas& c = *cadastro;
    const Caso casos[] = {
        {"UFs", [&] { return c.ufs(); }, "SP", "SÃO PAULO"},
        {"UFs", [&] { return c.ufs(); }, "DF", "DISTRITO FEDERAL"},
        {"Paises", [&] { return c.paises(); }, "105", "BRASIL"},
        {"Paises", [&] { return c.paises(); }, "249", "ESTADOS UNIDOS"},
        {"Paises", [&] { return c.paises(); }, "063", "ARGENTINA"},
        {"Bancos", [&] { return c.bancos(); }, "001", "BANCO DO BRASIL S.A."},
        {"Bancos", [&] { return c.bancos(); }, "104", "CAIXA ECONÔMICA FEDERAL"},
        {"NaturezaOcupacao", [&] { return c.naturezasOcupacao(); }, "81", "ESPÓLIO"},
        {"TipoPagamentos", [&] { return c.tiposPagamentos(); }, "06", "PENSÃO ALIMENTÍCIA JUDICIAL"},
        {"TipoPagamentos", [&] { return c.tiposPagamentos(); }, "08",
         "CONTRIBUIÇÕES AO FUNDO DE APOSENTADORIA PROGRAMADA INDIVIDUAL - FAPI"},
        {"TipoBens", [&] { return c.tiposBens(); }, "61", "DEPÓSITO BANCÁRIO EM CONTA CORRENTE NO PAÍS"},
        {"TipoBens", [&] { return c.tiposBens(); }, "62", "DEPÓSITO BANCÁRIO EM CONTA CORRENTE NO EXTERIOR"},
        {"Dependencias", [&] { return c.dependencias(); }, "11", "CÔNJUGE"},
        {"CondicoesExploracao", [&] { return c.condicoesExploracao(); }, "1", "PROPRIETÁRIO ÚNICO OU POSSEIRO"},
    };
    for (const auto& caso : casos) {
        // The trace tags a failure with table and code, e.g. "Paises 063", since every case runs
        // the same body.
        SCOPED_TRACE(std::string(caso.tabela) + " " + caso.codigo);
        EXPECT_EQ(descricao(caso.ler(), caso.codigo), caso.descricao);
    }
}

// Each listed code must pass verificarElemento for its table without throwing; representation
// "001" is checked on its own through verificarRepresentacao.
TEST_F(TabelasBase, CodigosQueAsRegrasDaDeclaracaoUsam) {
    struct Caso {
        TabelaReferencia tabela;
        std::vector<std::string> codigos;
    };
    const Caso casos[] = {
        {TabelaReferencia::TipoPagamentos, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"}},
        {TabelaReferencia::TipoBens, {"61", "62"}},
        {TabelaReferencia::NaturezaOcupacao, {"13", "61", "71", "72", "81"}},
        {TabelaReferencia::TipoAtividadesRurais, {"10", "11", "12", "13", "14", "15", "99"}},
        {TabelaReferencia::CondicoesExploracao, {"1", "2", "3"}},
        {TabelaReferencia::Dependencias, {"11", "21", "22", "31", "41", "51", "61", "71"}},
    };
    for (const auto& caso : casos) {
        for (const auto& codigo : caso.codigos) {
            SCOPED_TRACE(codigo);
            EXPECT_NO_THROW(cadastro->verificarElemento(caso.tabela, codigo));
        }
    }
    EXPECT_NO_THROW(cadastro->verificarRepresentacao("001"));
}

// Groups and level-2 occupations are checked against each other. Each group needs a child, each
// occupation a known group and a code not seen before, and the summed child counts must equal the
// distinct codes, e.g. groups of 3 and 2 children against 5 codes.
TEST_F(TabelasBase, CadaOcupacaoTemUmGrupoEUmSoCodigo) {
    std::set<std::string> grupos;
    auto principais = cadastro->ocupacoesPrincipais();
    int comGrupo = 0;
    while (auto* grupo = principais.proximo()) {
        grupos.insert(grupo->codigo());
        EXPECT_GT(grupo->filhos()->quantidade(), 0) << grupo->codigo();
        comGrupo += grupo->filhos()->quantidade();
    }
    std::set<std::string> codigos;
    for (const auto& ocupacao : repositorio->ocupacoesNivel2()) {
        EXPECT_TRUE(grupos.contains(ocupacao.codigoGrupo())) << ocupacao.codigo();
        // insert's second is false when the code is already in the set, which flags a repeat.
        EXPECT_TRUE(codigos.insert(ocupacao.codigo()).second) << "repetido: " << ocupacao.codigo();
        EXPECT_NO_THROW(cadastro->verificarOcupacao(ocupacao.codigo()));
    }
    EXPECT_EQ(comGrupo, static_cast<int>(codigos.size()));
}

// The file itself: CR LF everywhere, no row cut short by its columns, every
// code filling its column and given once.
TEST_F(TabelasBase, ArquivosBemFormados) {
    for (const auto& def : TDefRepositorios::definicoes()) {
        SCOPED_TRACE(def.nome);
        const std::string bytes = GravacaoAtomica::ler(repositorio->caminhoArquivo(def.nome));
        const auto linhas = ArquivoTabela::linhas(bytes);
        // ASSERT returns from the whole test body, so a table with fewer than two lines also stops
        // the checks of the tables after it.
        ASSERT_GE(linhas.size(), 2u);
        std::size_t terminadores = 0;
        // This counts CR LF pairs at every offset; i + 1 < size keeps the two-byte compare inside
        // the string.
        for (std::size_t i = 0; i + 1 < bytes.size(); ++i) terminadores += bytes.compare(i, 2, "\r\n") == 0;
        EXPECT_EQ(terminadores, linhas.size()) << "toda linha termina em CR LF";
        EXPECT_TRUE(bytes.ends_with("\r\n"));

        const auto registros = ArquivoTabela::lerRegistros(bytes, def);
        // An empty optional is reported as a check sum failure, and ASSERT stops the test before
        // the dereference below.
        ASSERT_TRUE(registros.has_value()) << "checksum";
        std::set<std::string> chaves;
        for (std::size_t i = 0; i + 1 < linhas.size(); ++i) {
            // Every line but the last must be shorter than tamanhoRegistro.
            EXPECT_LT(static_cast<int>(linhas[i].size()), def.tamanhoRegistro) << linhas[i];
        }
        for (const auto& registro : *registros) {
            // OcupPrincipal2 rows are keyed by group plus code, so both columns must fill their
            // widths; the other tables are keyed by the first column alone.
            const bool ocupacao = def.nome == "OcupPrincipal2";
            EXPECT_EQ(static_cast<int>(registro[0].size()), def.larguras[0]) << registro[0];
            if (ocupacao) {
                EXPECT_EQ(static_cast<int>(registro[1].size()), def.larguras[1]) << registro[1];
            }
            const std::string chave = ocupacao ? registro[0] + registro[1] : registro[0];
            EXPECT_TRUE(chaves.insert(chave).second) << "repetido: " << chave;
            // The last column of every row must be filled.
            EXPECT_FALSE(registro.back().empty()) << chave;
        }
    }
}

}  // namespace
}  // namespace orva
