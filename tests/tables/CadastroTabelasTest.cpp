/*
 * Tests CadastroTabelas over a temporary folder of table files written by the fixture. They check
 * that code lookup is exact and that occupations are found through the two-level group files. A
 * damaged or missing file must raise EInOutBasesError, not a "not found" error. criar must answer
 * the live registry, which instancia and IConsultaTabelas::atual both reach until its last
 * shared_ptr is released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PastaTabelas.hpp"
#include "core/Excecoes.hpp"
#include "tables/CadastroTabelas.hpp"
#include "tables/RepositorioTabelasArquivo.hpp"

namespace orva {
namespace {

using teste::PastaTabelas;

// The message instancia gives when no registry is alive.
constexpr const char* kNaoConfigurado = "Singleton do Cadastro de Tabelas não configurado.";

class CadastroTabelasTeste : public ::testing::Test {
protected:
    // Rows are written already laid out in columns, and gravar adds a correct check sum. Code 101
    // appears under both groups 01 and 02 on purpose.
    CadastroTabelasTeste() {
        pasta.gravar("UFs", {"ACACRE", "SPSÃO PAULO"});
        pasta.gravar("Representacoes", {"001BUENOS AIRES             ARGENTINA                CONSULADO-GERAL"});
        pasta.gravar("OcupPrincipal1", {"01PRIMEIRO GRUPO", "02SEGUNDO GRUPO"});
        pasta.gravar("OcupPrincipal2", {"01101ENGENHEIRO", "02101ENGENHEIRO DO SEGUNDO GRUPO", "02230MÉDICO"});
        // The registry lives only while this fixture holds it, so each test starts and ends with
        // it.
        cadastro = CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>(pasta.pasta()));
    }

    PastaTabelas pasta;
    std::shared_ptr<CadastroTabelas> cadastro;
};

TEST_F(CadastroTabelasTeste, CodigoProcuradoExatamente) {
    struct Caso {
        TabelaReferencia tabela;
        std::string codigo;
        bool encontrado;
    };
    // No trimming, no case folding and no zero padding: "1" does not reach "001", and an empty
    // code is never found.
    const Caso casos[] = {
        {TabelaReferencia::UFs, "SP", true},
        {TabelaReferencia::UFs, "AC", true},
        {TabelaReferencia::UFs, "SP ", false},  // codes are kept without trailing blanks
        {TabelaReferencia::UFs, " SP", false},
        {TabelaReferencia::UFs, "sp", false},
        {TabelaReferencia::UFs, "", false},
        {TabelaReferencia::Representacoes, "001", true},
        {TabelaReferencia::Representacoes, "1", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE("código [" + caso.codigo + "]");
        if (caso.encontrado) {
            EXPECT_NO_THROW(cadastro->verificarElemento(caso.tabela, caso.codigo));
        } else {
            // Any exception other than ElementoTabelaInvalidoException escapes the catch and fails
            // the test.
            try {
                cadastro->verificarElemento(caso.tabela, caso.codigo);
                ADD_FAILURE() << "deveria faltar";
            } catch (const ElementoTabelaInvalidoException& e) {
                EXPECT_STREQ(e.what(), "Elemento não encontrado na tabela");
            }
        }
    }
}

TEST_F(CadastroTabelasTeste, ProcurarNaoMoveOCursorDeQuemPergunta) {
    auto ufs = cadastro->ufs();
    ufs.proximo();
    // The static lookup walks the caller's collection. After one proximo the cursor is at 1, and
    // it must still be 1 afterwards.
    CadastroTabelas::verificarElemento(ufs, "AC");
    EXPECT_EQ(ufs.posicaoCursor(), 1);
}

TEST_F(CadastroTabelasTeste, OcupacaoDeDoisGruposEEncontradaNoPrimeiro) {
    EXPECT_NO_THROW(cadastro->verificarOcupacao("101"));
    EXPECT_NO_THROW(cadastro->verificarOcupacao("230"));
    // "01" is a group code in OcupPrincipal1, not an occupation code.
    EXPECT_THROW(cadastro->verificarOcupacao("01"), ElementoTabelaInvalidoException);  // a group is not an occupation
    EXPECT_THROW(cadastro->verificarOcupacao("101 "), ElementoTabelaInvalidoException);

    auto grupos = cadastro->ocupacoesPrincipais();
    std::string grupoDo101;
    // Groups come in file order, and the empty check keeps the first match, so 01 wins even though
    // 02 also starts with 101. Every fixture group has a first child, so proximo answers a row
    // here.
    while (auto* grupo = grupos.proximo()) {
        if (grupoDo101.empty() && grupo->filhos()->proximo()->codigo() == "101") grupoDo101 = grupo->codigo();
    }
    EXPECT_EQ(grupoDo101, "01");
}

TEST_F(CadastroTabelasTeste, ArquivoDanificadoNaoViraCodigoInvalido) {
    // The file exists but has no check-sum line, and that must not read as an absent code.
    pasta.gravarBytes("Paises", "105BRASIL\r\n");  // no check-sum line
    EXPECT_THROW(cadastro->verificarElemento(TabelaReferencia::Paises, "105"), EInOutBasesError);
    EXPECT_THROW(cadastro->verificarElemento(TabelaReferencia::Bancos, "001"), EInOutBasesError);  // missing file
}

TEST_F(CadastroTabelasTeste, UmaUnicaInstanciaQueAtendeOValidador) {
    EXPECT_EQ(&CadastroTabelas::instancia(), cadastro.get());
    // Creating it again answers the same registry and keeps the store it has.
    const auto outra = CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>("/nao/existe/"));
    EXPECT_EQ(outra.get(), cadastro.get());
    EXPECT_NO_THROW(outra->verificarElemento(TabelaReferencia::UFs, "SP"));

    EXPECT_EQ(&IConsultaTabelas::atual(), cadastro.get());
    EXPECT_NO_THROW(IConsultaTabelas::atual().verificarOcupacao("230"));
}

// Runs outside the fixture, so no registry is alive before or after the block.
TEST(CadastroTabelas, SemInstanciaViva) {
    const auto semInstancia = [] {
        try {
            CadastroTabelas::instancia();
            ADD_FAILURE() << "não há cadastro";
        } catch (const ECadastroTabelas& e) {
            EXPECT_STREQ(e.what(), kNaoConfigurado);
        }
        EXPECT_THROW(IConsultaTabelas::atual(), ECadastroTabelas);
    };
    semInstancia();
    {
        PastaTabelas pasta;
        auto primeiro = CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>(pasta.pasta()));
        // A second criar while the first is alive answers the same instance, even with nullptr.
        // Releasing primeiro therefore leaves it held by segundo.
        auto segundo = CadastroTabelas::criar(nullptr);
        primeiro.reset();
        EXPECT_EQ(&CadastroTabelas::instancia(), segundo.get());  // still held once
    }
    // Both pointers went out of scope, so the registry is gone again.
    semInstancia();
}

}  // namespace
}  // namespace orva
