// Over a ficha or demonstrative that already holds data, the rural cash-book,
// capital-gains and foreign-currency imports ask first: "no" leaves the return
// exactly as it was, "yes" lets the file replace its data.
#include <gtest/gtest.h>

#include "AmbienteImportacao.hpp"
#include "ArquivosTeste.hpp"
#include "imports/ImportadorGanhoCapital.hpp"
#include "imports/ImportadorVariacaoCambial.hpp"
#include "imports/ImportarAtividadeRural.hpp"
#include "model/FachadaDeclaracoes.hpp"

namespace orva::teste_imports {
namespace {

// The CPF of the return and of every file line.
constexpr char kCpf[] = "12345678909";

using ImportarConfirmando = bool (*)(IFachadaORVA&, const IdDeclaracao&, const std::string&,
                                     PerguntasImportacao&);

// One rural record of type 105 whose amount is valor; the first and second files differ only in
// that amount.
std::vector<std::string> rural(const std::string& valor) { return {linhaRural("105", "1", "1", valor)}; }

// A header and a single movable, whose description tells the two files apart.
std::vector<std::string> ganhoCapital(const std::string& bem) {
    return {headerGanhoCapital(kCpf), linhaGanhoCapital("61", kCpf, {{"NR_ITEM", 1LL}, {"TX_BEM", bem}})};
}

// A single "77" line with no header, which the foreign-currency import accepts.
std::vector<std::string> variacaoCambial(const std::string& moeda) {
    return {linhaVariacaoCambial("77", kCpf, {{"NR_ITEM", 1LL}, {"NM_MOEDA", moeda}, {"VR_GANHOCAPITAL", 100.00}})};
}

struct CasoPergunta {
    const char* caso;
    ImportarConfirmando importar;
    std::vector<std::string> primeiro;  // fills the return
    std::vector<std::string> segundo;   // offered over it
    const char* pergunta;
};

using PerguntaImportacaoTest = AmbienteImportacao;

// Each case starts clean: the factory is released, any earlier return is deleted and the recorded
// questions are cleared.
TEST_F(PerguntaImportacaoTest, NaoMantemADeclaracaoSimSubstitui) {
    const CasoPergunta casos[] = {
        {"atividade rural", ImportarAtividadeRural::importarConfirmando, rural("100.00"), rural("7.00"),
         "A ficha já está preenchida. A importação apagará os dados dessa ficha. Confirma a importação?"},
        {"ganhos de capital", ImportadorGanhoCapital::importarConfirmando, ganhoCapital("BARCO"),
         ganhoCapital("JET SKI"),
         "Já há Demonstrativo de Ganhos de Capital preenchido. A importação apagará os dados desse "
         "Demonstrativo. \rConfirma a importação?"},
        {"moeda estrangeira", ImportadorVariacaoCambial::importarConfirmando, variacaoCambial("EURO"),
         variacaoCambial("IENE"),
         "Já há Demonstrativo de Ganhos de Capital Moeda Estrangeira preenchido. A importação apagará os dados "
         "desse Demonstrativo. \rConfirma a importação?"},
    };
    for (const CasoPergunta& c : casos) {
        SCOPED_TRACE(c.caso);
        FabricaORVA::liberar();
        if (const auto antiga = fachada().declaracoes().localizarIdDeclaracao(kCpf))
            fachada().declaracoes().excluirDeclaracao(*antiga);
        perguntas.limpar();
        const auto id = novaDeclaracao(kCpf);
        // An empty ficha is filled without a question.
        ASSERT_TRUE(c.importar(fachada(), *id, arquivo("primeiro", arquivoDeLinhas(c.primeiro)), perguntas));
        EXPECT_TRUE(perguntas.textos().empty());
        const std::string preenchida = exportada(*id);

        const std::string segundo = arquivo("segundo", arquivoDeLinhas(c.segundo));
        // No answer is queued before this call, and it returns false and leaves the export as it
        // was, so an unanswered question acts as a no here.
        EXPECT_FALSE(c.importar(fachada(), *id, segundo, perguntas));
        // Exactly one question, word for word. The two demonstratives put "\r" before "Confirma",
        // and the ficha's text has no such break.
        EXPECT_EQ(perguntas.textos(), std::vector<std::string>{c.pergunta});
        EXPECT_EQ(exportada(*id), preenchida);

        // A queued yes lets the same second file replace the data, so the export must now differ.
        perguntas.enfileirar(true);
        EXPECT_TRUE(c.importar(fachada(), *id, segundo, perguntas));
        EXPECT_NE(exportada(*id), preenchida);
        // The import itself shows nothing: every word goes through its port.
        EXPECT_TRUE(servico->textos().empty());
    }
}

}  // namespace
}  // namespace orva::teste_imports
