// The verification service: its result from the issues found, the list laid
// out under the fichas' headings, and runs over returns of the store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmbienteFachada.hpp"
#include "fachada/ServicoVerificacao.hpp"

namespace orva::teste {
namespace {

using ::testing::ElementsAre;

// Any field: the list's lines show the ficha's title and the message.
Pendencia erro(std::string mensagem, IdFicha ficha) {
    // Builds an error: a list holding one of these makes the verification result kComErros. The
    // field is the same for every entry, so only the message and the ficha vary between lines.
    return Pendencia(true, 0, std::move(mensagem), IdCampo::ContribuinteNome, ficha);
}
// Builds a warning: a list holding only these makes the result kSoAvisos.
Pendencia aviso(std::string mensagem, IdFicha ficha) {
    return Pendencia(false, 0, std::move(mensagem), IdCampo::ContribuinteNome, ficha);
}

// Any single error decides the result, whatever comes before it: warnings followed by one error
// still give kComErros. An empty list is the only way to get kSemPendencias.
TEST(ResultadoVerificacao, NadaSoAvisosOuAlgumErro) {
    const struct {
        const char* caso;
        ListaPendencias lista;
        ResultadoVerificacao esperado;
    } casos[] = {
        {"nenhuma pendência", {}, kSemPendencias},
        {"só avisos", {aviso("a", IdFicha::Bens), aviso("b", IdFicha::Dependentes)}, kSoAvisos},
        {"um erro depois de avisos", {aviso("a", IdFicha::Bens), erro("b", IdFicha::Dependentes)}, kComErros},
        {"só erros", {erro("a", IdFicha::Dependentes)}, kComErros},
    };
    // The case name is streamed into the failure so a failing row can be identified.
    for (const auto& c : casos) EXPECT_EQ(ServicoVerificacao::resultado(c.lista), c.esperado) << c.caso;
}

// Flattens the lines into one string each, marking headings with "# " and messages with "- ". This
// lets one ElementsAre check both the kind and the text of each line, in order.
std::vector<std::string> textos(const std::vector<LinhaPendencia>& linhas) {
    std::vector<std::string> saida;
    for (const auto& l : linhas) saida.push_back((l.cabecalho ? "# " : "- ") + l.texto);
    return saida;
}

TEST(LinhasPendencias, CabecalhoACadaMudancaDeFichaEMensagemComPontoFinal) {
    // The fichas run Dependentes, Dependentes, Bens, Dependentes. A heading appears each time the
    // ficha differs from the previous entry, not once per ficha, so Dependentes gets two headings.
    // A message without final punctuation gains a period, while ones ending in "." or "?" keep
    // theirs.
    const ListaPendencias lista = {
        erro("CPF do dependente inválido", IdFicha::Dependentes),
        erro("Nome do dependente em branco.", IdFicha::Dependentes),
        aviso("Valor acima de 20% do total", IdFicha::Bens),
        aviso("Pergunta sem resposta?", IdFicha::Dependentes),
    };
    const auto linhas = ServicoVerificacao::linhas(lista);
    EXPECT_THAT(textos(linhas), ElementsAre("# Dependentes", "- CPF do dependente inválido.",
                                            "- Nome do dependente em branco.", "# Bens e Direitos",
                                            "- Valor acima de 20% do total.", "# Dependentes",
                                            "- Pergunta sem resposta?"));
    // A message line points at the very entry of the list, not at a copy, so the list must outlive
    // the lines built from it. Heading lines carry a null pointer.
    EXPECT_EQ(linhas[1].pendencia, &lista[0]);
    EXPECT_EQ(linhas[0].pendencia, nullptr);
}

class ServicoVerificacaoTest : public ::testing::Test {
protected:
    // Each test gets its own environment, so returns made in one test are not seen by another.
    AmbienteFachada ambiente;
};

TEST_F(ServicoVerificacaoTest, DeclaracaoNovaTemErrosEPreenchidaSoOAvisoDoTitulo) {
    const auto id = ambiente.novaDeclaracao();
    ServicoVerificacao servico(ambiente.fachada());
    // After verificar, erros() counts the errors of that run.
    EXPECT_EQ(servico.verificar(*id), kComErros);
    EXPECT_GT(servico.erros(), 0);

    // Once filled without errors, exactly one warning remains: it is on the contributor's
    // identification ficha. ficha() gives the ficha's title.
    ambiente.preencherSemErros(*id);
    EXPECT_EQ(servico.verificar(*id), kSoAvisos);
    ASSERT_EQ(servico.pendencias().size(), 1u);
    EXPECT_EQ(servico.pendencias()[0].ficha(), "Identificação do Contribuinte");
    EXPECT_EQ(servico.avisos(), 1);
}

TEST_F(ServicoVerificacaoTest, ListaDaMesmaDeclaracaoNaoVerificaDeNovo) {
    const auto id = ambiente.novaDeclaracao();
    ServicoVerificacao servico(ambiente.fachada());
    // The first call for an id runs the verification and keeps its list.
    const auto antes = servico.pendencias(*id).size();
    ambiente.preencherSemErros(*id);
    EXPECT_EQ(servico.pendencias(*id).size(), antes);  // the list kept for the same return
    EXPECT_EQ(servico.verificar(*id), kSoAvisos);       // a new run sees the change

    const auto outra = ambiente.novaDeclaracao("11144477735");
    // More than one issue shows that the list came from a fresh run on the new return.
    EXPECT_GT(servico.pendencias(*outra).size(), 1u);  // another return is verified at once
}

}  // namespace
}  // namespace orva::teste
