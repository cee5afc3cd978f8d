// The identity of a return and the catalogue: CPF cleaning, the rectifying
// answer as the store keeps it, display forms, delivery state, the identity's
// checks, the list protocol and the creation of a new return.
#include <gtest/gtest.h>

#include "PendenciasTexto.hpp"
#include "CadastrosTeste.hpp"
#include "model/CadastroDeclaracoes.hpp"
#include "model/ColecaoIdDeclaracoes.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {
namespace {

using teste_cadastros::kCpfValido;

// Separators such as . - _ / are dropped and the rest is cut to eleven characters. Only an
// eleven-character CPF gets the mask back.
TEST(IdDeclaracaoTest, CpfLosesItsMaskAndIsCutToElevenCharacters) {
    struct Caso {
        const char* digitado;
        const char* cpf;
        const char* formatado;
    };
    const Caso casos[] = {
        {"111.444.777-35", "11144477735", "111.444.777-35"},
        {"11144477735999", "11144477735", "111.444.777-35"},
        {"111_444/777.3", "1114447773", "1114447773"},  // not 11 characters: shown as it is
        {"", "", ""},
    };
    for (const auto& c : casos) {
        IdDeclaracao id;
        id.setCpf(c.digitado);
        EXPECT_EQ(id.cpf(), c.cpf) << c.digitado;
        EXPECT_EQ(id.cpfFormatado(), c.formatado) << c.digitado;
    }
}

// S or V reads as yes and N or F as no, in either case; a blank, an empty string or any other
// letter reads as unanswered and is written back as a single space.
TEST(IdDeclaracaoTest, RectifyingAnswerIsReadFromAnyStoredLetterAndWrittenAsSNOrBlank) {
    struct Caso {
        const char* lido;
        TresValores valor;
        const char* escrito;
    };
    const Caso casos[] = {
        {"N", kNao, "N"}, {"f", kNao, "N"}, {"s", kSim, "S"},           {"V", kSim, "S"},
        {" ", kNaoRespondido, " "}, {"", kNaoRespondido, " "}, {"X", kNaoRespondido, " "},
    };
    for (const auto& c : casos) {
        IdDeclaracao id;
        // The value is first set to something else, so each case shows setRetificadoraTexto
        // overwriting it rather than leaving the previous answer.
        id.setRetificadora(kSim == c.valor ? kNao : kSim);  // something else before reading
        id.setRetificadoraTexto(c.lido);
        EXPECT_EQ(id.retificadora(), c.valor) << "'" << c.lido << "'";
        EXPECT_EQ(id.retificadoraTexto(), c.escrito) << "'" << c.lido << "'";
    }
}

TEST(IdDeclaracaoTest, NewIdentityIsUndecidedUnwrittenAndWithoutReceipt) {
    const IdDeclaracao id("X");
    EXPECT_EQ(id.identificador(), "X");
    EXPECT_EQ(id.retificadora(), kNaoRespondido);
    EXPECT_FALSE(id.gerada());
    EXPECT_EQ(id.estadoEntrega(), EstadoEntrega::EmPreenchimento);
}

TEST(IdDeclaracaoTest, ReceiptIsShownWithItsCheckDigitsApart) {
    const std::pair<const char*, const char*> casos[] = {
        {"1234567890", "1234567890-91"},    // completed with its two check digits
        {"123456789091", "1234567890-91"},  // already complete
        {"", ""},                           // not delivered: nothing to show
    };
    for (const auto& [recibo, exibido] : casos) {
        IdDeclaracao id;
        id.setRecibo(recibo);
        EXPECT_EQ(id.reciboFormatado(), exibido) << recibo;
    }
}

// A receipt makes the return Transmitida whatever the written flag; without a receipt, the flag
// alone decides between Gravada and EmPreenchimento.
TEST(IdDeclaracaoTest, DeliveryStateFollowsReceiptThenWrittenFlag) {
    struct Caso {
        const char* recibo;
        bool gerada;
        EstadoEntrega estado;
    };
    const Caso casos[] = {
        {"", false, EstadoEntrega::EmPreenchimento},
        {"", true, EstadoEntrega::Gravada},
        {"123456789091", false, EstadoEntrega::Transmitida},
        {"123456789091", true, EstadoEntrega::Transmitida},
    };
    for (const auto& c : casos) {
        IdDeclaracao id;
        id.setRecibo(c.recibo);
        id.setGerada(c.gerada);
        EXPECT_EQ(id.estadoEntrega(), c.estado) << c.recibo << " " << c.gerada;
    }
}

TEST(IdDeclaracaoTest, ChecksRaiseErrorsWithTheValidatorsMessage) {
    struct Caso {
        const char* cpf;
        const char* nome;
        const char* mensagemCpf;   // nullptr: passes
        const char* mensagemNome;  // nullptr: passes
    };
    const Caso casos[] = {
        {"11144477735", "MARIA DA SILVA", nullptr, nullptr},
        {"11144477736", "MARIA", "Número de inscrição no CPF inválido", "Nome tem menos de 2 partes"},
        {"   ", "Espólio de Maria Silva", "Número de inscrição no CPF em branco",
         "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO"},
    };
    // Each check throws EErroOrva on failure; its message is returned, or "(passou)" when nothing
    // is thrown.
    const auto mensagemDe = [](auto&& verificar) -> std::string {
        try {
            verificar();
        } catch (const EErroOrva& e) {
            return e.what();
        }
        return "(passou)";
    };
    for (const auto& c : casos) {
        IdDeclaracao id;
        id.setCpf(c.cpf);
        id.setNome(c.nome);
        // A CPF of blanks counts as blank, and a name holding the word Espólio is refused even in
        // mixed case.
        EXPECT_EQ(mensagemDe([&] { id.verificarCpf(); }), c.mensagemCpf ? c.mensagemCpf : "(passou)") << c.cpf;
        EXPECT_EQ(mensagemDe([&] { id.verificarNome(); }), c.mensagemNome ? c.mensagemNome : "(passou)") << c.nome;
    }
}

TEST(IdDeclaracaoTest, VerificationListsCpfThenNameUnderTheTaxpayersName) {
    IdDeclaracao id;
    id.setCpf("11144477736");
    id.setNome("MARIA");
    ListaPendencias lista;
    // Both issues are filed under the field of the taxpayer's name, even the CPF one, with the CPF
    // issue first.
    id.verificarPendencias(lista);
    const TextosPendencias esperada = {
        {true, 0, "Número de inscrição no CPF inválido", "Nome do Contribuinte",
         "Identificação do Contribuinte"},
        {true, 0, "Nome tem menos de 2 partes", "Nome do Contribuinte", "Identificação do Contribuinte"},
    };
    EXPECT_EQ(textos(lista), esperada);
}

class ColecaoIdDeclaracoesTest : public ::testing::Test {
protected:
    // The CPF serves as the identifier too, so each identity is found by its own number.
    static std::unique_ptr<IdDeclaracao> identidade(const std::string& cpf, const std::string& nome) {
        auto id = std::make_unique<IdDeclaracao>(cpf);
        id->setCpf(cpf);
        id->setNome(nome);
        return id;
    }
    // The index order is carlos, Ana, BRUNO, which is neither name order nor CPF order, so the
    // sort test can tell them apart.
    ColecaoIdDeclaracoes colecao() const {
        std::vector<std::unique_ptr<IdDeclaracao>> ids;
        ids.push_back(identidade("52998224725", "carlos souza"));
        ids.push_back(identidade("11144477735", "Ana Lima"));
        ids.push_back(identidade("39053344705", "BRUNO DIAS"));
        return ColecaoIdDeclaracoes(std::move(ids));
    }
};

TEST_F(ColecaoIdDeclaracoesTest, NextAndPreviousAnswerNothingAtTheEnds) {
    const ColecaoIdDeclaracoes c = colecao();
    const IdDeclaracao estranha("fora");
    EXPECT_EQ(c.contar(), 3);
    EXPECT_EQ(c.primeiro()->nome(), "carlos souza");
    EXPECT_EQ(c.proximo(c.primeiro())->nome(), "Ana Lima");
    EXPECT_EQ(c.proximo(c.ultimo()), nullptr);
    EXPECT_EQ(c.anterior(c.primeiro()), nullptr);
    EXPECT_FALSE(c.temProximo(c.ultimo()));
    EXPECT_TRUE(c.temAnterior(c.ultimo()));
    // An identity that is not in the collection has neither a next nor a previous one.
    EXPECT_EQ(c.proximo(&estranha), nullptr);
    EXPECT_EQ(c.anterior(&estranha), nullptr);

    const ColecaoIdDeclaracoes vazia;
    EXPECT_EQ(vazia.primeiro(), nullptr);
    EXPECT_EQ(vazia.ultimo(), nullptr);
}

TEST_F(ColecaoIdDeclaracoesTest, OrderedByNameIgnoringCaseOrByFormattedCpf) {
    const ColecaoIdDeclaracoes c = colecao();
    const auto nomes = [](const std::vector<IdDeclaracao*>& ids) {
        std::vector<std::string> r;
        for (const auto* id : ids) r.push_back(id->nome());
        return r;
    };
    using V = std::vector<std::string>;
    // Ignoring case puts Ana before BRUNO before carlos, and the descending flag reverses that. By
    // formatted CPF, 111… comes before 390… and 529…, which gives the same order.
    EXPECT_EQ(nomes(c.ordenadas(OrdemIdDeclaracoes::PorNome, false)), (V{"Ana Lima", "BRUNO DIAS", "carlos souza"}));
    EXPECT_EQ(nomes(c.ordenadas(OrdemIdDeclaracoes::PorNome, true)), (V{"carlos souza", "BRUNO DIAS", "Ana Lima"}));
    EXPECT_EQ(nomes(c.ordenadas(OrdemIdDeclaracoes::PorCpf, false)), (V{"Ana Lima", "BRUNO DIAS", "carlos souza"}));
    // ordenadas returns a new list, so the order of the collection itself is unchanged.
    EXPECT_EQ(c.primeiro()->nome(), "carlos souza");  // the index order is kept
}

class CadastroDeclaracoesTest : public ::testing::Test {
protected:
    teste_cadastros::RepositorioDeclaracaoMemoria repositorio;
    CadastroDeclaracoes cadastro{repositorio};
};

TEST_F(CadastroDeclaracoesTest, FindsOnlyTheExactIdentifierAndListsInIndexOrder) {
    EXPECT_EQ(cadastro.localizarIdDeclaracao(kCpfValido), nullptr);  // empty catalogue
    EXPECT_EQ(cadastro.listarIdDeclaracoes()->contar(), 0);

    // The lookup finds the entry whose identifier matches exactly, the simplified one here; the
    // masked form of a CPF matches nothing.
    repositorio.indice = {teste_cadastros::declaracao(true, "52998224725"), teste_cadastros::declaracao(false)};
    const auto achada = cadastro.localizarIdDeclaracao(kCpfValido);
    ASSERT_NE(achada, nullptr);
    EXPECT_FALSE(achada->completa());
    EXPECT_EQ(cadastro.localizarIdDeclaracao("111.444.777-35"), nullptr);
    const auto lista = cadastro.listarIdDeclaracoes();
    ASSERT_EQ(lista->contar(), 2);
    EXPECT_EQ(lista->primeiro()->identificador(), "52998224725");
}

TEST_F(CadastroDeclaracoesTest, NewReturnIsKeyedByTheCpfWithoutItsMask) {
    // The mask is stripped before the CPF becomes the identifier, and nothing is written to the
    // store at this step.
    const auto id = cadastro.iniciarNovaDeclaracao("111.444.777-35");
    EXPECT_EQ(id->identificador(), "11144477735");
    EXPECT_EQ(id->cpf(), "11144477735");
    EXPECT_TRUE(repositorio.salvas.empty());
}

TEST_F(CadastroDeclaracoesTest, NewReturnIsRefusedForAnInvalidOrAlreadyKeptCpf) {
    repositorio.indice = {teste_cadastros::declaracao(true)};
    const std::pair<const char*, const char*> casos[] = {
        {"111.444.777-36", "Número de inscrição no CPF inválido"},
        {"111.444.777-35",
         "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF."},
    };
    // An invalid CPF and a CPF already in the index are both refused with an EErroOrva, and the
    // store is neither written nor read.
    for (const auto& [cpf, mensagem] : casos) {
        try {
            cadastro.iniciarNovaDeclaracao(cpf);
            ADD_FAILURE() << cpf << " was accepted";
        } catch (const EErroOrva& e) {
            EXPECT_STREQ(e.what(), mensagem);
        }
    }
    EXPECT_TRUE(repositorio.salvas.empty());
    EXPECT_TRUE(repositorio.recuperadas.empty());
}

TEST_F(CadastroDeclaracoesTest, ConfirmedReturnStartsUnwrittenUndecidedAndOfTheChosenModel) {
    IdDeclaracao id;
    id.setGerada(true);
    id.setRetificadora(kSim);
    // The test store throws Recuperacao when asked to recover, so the test can inspect the
    // identity passed to it. That identity has been reset: not written, undecided and of the
    // simplified model chosen by the last argument.
    EXPECT_THROW(cadastro.confirmarNovaDeclaracao(id, "111.444.777-35", "MARIA DA SILVA", false),
                 teste_cadastros::RepositorioDeclaracaoMemoria::Recuperacao);
    ASSERT_EQ(repositorio.recuperadas.size(), 1u);
    const IdDeclaracao& pedida = repositorio.recuperadas.front();
    EXPECT_EQ(pedida.identificador(), "11144477735");
    EXPECT_EQ(pedida.cpf(), "11144477735");
    EXPECT_EQ(pedida.nome(), "MARIA DA SILVA");
    EXPECT_FALSE(pedida.completa());
    EXPECT_FALSE(pedida.gerada());
    EXPECT_EQ(pedida.retificadora(), kNaoRespondido);
}

}  // namespace
}  // namespace orva
