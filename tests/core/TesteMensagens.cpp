// Formatting of the program's messages and the dialogs that show them.
#include <gtest/gtest.h>

#include "core/Excecoes.hpp"
#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TMsgErro.hpp"

namespace orva {
namespace {

// This is the text formatarMensagem returns, instead of throwing, when the format and its
// arguments do not match.
const std::string kFalha = "Argumento de formatação da função FmtMsgErr inválido";

// A final period is added unless the text ends in '.', '?', '!' or ':', and a final '^' is dropped
// and blocks the period. %l becomes '\r', with leading and trailing ones dropped, and outer blanks
// are trimmed. Numbers use a decimal comma, and %n adds thousand dots. "%.1f" of 0.25 rounds up to
// "0,3". Precision on %s counts characters: "ção" keeps "çã", four bytes. Extra arguments are
// ignored.
TEST(FormatarMensagem, PontoFinalQuebrasESubstituicao) {
    const struct {
        const char* formato;
        std::vector<ArgumentoMsg> args;
        std::string esperado;
    } casos[] = {
        {"Valor negativo", {}, "Valor negativo."},
        {"Deseja sair do programa?", {}, "Deseja sair do programa?"},
        {"Atenção!", {}, "Atenção!"},
        {"Dados:", {}, "Dados:"},
        {"Sem ponto final^", {}, "Sem ponto final"},
        {"Linha 1%lLinha 2", {}, "Linha 1\rLinha 2."},
        {"%lFim:%l", {}, "Fim:"},
        {"   com brancos   ", {}, "com brancos."},
        {"Arquivo %s não encontrado", {std::string("x.txt")}, "Arquivo x.txt não encontrado."},
        {"%s", {std::string("termina.")}, "termina."},
        {"%d quotas de %.2f", {3LL, 1234.5}, "3 quotas de 1234,50."},
        {"Valor %f", {2.0}, "Valor 2,00."},
        {"Total %n", {1234567.891}, "Total 1.234.567,89."},
        {"Código %x", {255LL}, "Código FF."},
        {"100%%", {}, "100%."},
        {"[%5d|%-4s|%.3d]", {42LL, std::string("ab"), 7LL}, "[   42|ab  |007]."},
        {"%1:s %0:s", {std::string("a"), std::string("b")}, "b a."},
        {"%.1f", {0.25}, "0,3."},
        {"Sem argumentos", {std::string("sobra")}, "Sem argumentos."},
        {"%.2s", {std::string("ção")}, "çã."},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TMsgErro::formatarMensagem(c.formato, c.args), c.esperado) << c.formato;
    // formatar takes its arguments directly and follows the same rules.
    EXPECT_EQ(TMsgErro::formatar("%s tem %d anos", "José", 40), "José tem 40 anos.");
}

// A missing argument, a type mismatch (an integer is not accepted for %f, nor a double for %d), an
// unknown conversion, a lone trailing '%' or a '.' with no digits each yield kFalha rather than an
// exception.
TEST(FormatarMensagem, ArgumentoFaltandoOuDeOutroTipo) {
    const struct {
        const char* formato;
        std::vector<ArgumentoMsg> args;
    } casos[] = {
        {"Falta %s", {}},
        {"%s e %s", {std::string("um")}},
        {"%d", {std::string("texto")}},
        {"%s", {3LL}},
        {"%f", {3LL}},
        {"%d", {1.5}},
        {"%q", {1LL}},
        {"termina em %", {}},
        {"%.x", {1LL}},
    };
    for (const auto& c : casos) EXPECT_EQ(TMsgErro::formatarMensagem(c.formato, c.args), kFalha) << c.formato;
}

// SetUp installs the scripted service and keeps the one it replaced, which TearDown puts back so
// that other tests see the same service as before.
class Dialogos : public ::testing::Test {
  protected:
    void SetUp() override { anterior = TMsgErro::instalar(servico); }
    void TearDown() override { TMsgErro::instalar(anterior); }

    // Judging by the tests below, false makes unanswered questions take the negative reply.
    std::shared_ptr<ServicoMensagensRoteirizado> servico =
        std::make_shared<ServicoMensagensRoteirizado>(false);
    std::shared_ptr<IServicoMensagens> anterior;
};

// Each helper fixes its own type, title and buttons. mostrarAtencao uses the Aviso type with its
// own title. The question texts end in '?' and get no period, while the others get one.
TEST_F(Dialogos, TiposTitulosEBotoes) {
    TMsgErro::mostrarErro("Valor %s inválido", "x");
    TMsgErro::mostrarAviso("Aviso simples");
    TMsgErro::mostrarInformacao("Gravado");
    TMsgErro::mostrarAtencao("Espólio");
    TMsgErro::perguntar("Deseja sair?");
    TMsgErro::perguntarProsseguir("Continuar");
    TMsgErro::perguntarComBotoes("&Gravar", "&Sair", "Escolha");
    const struct {
        TipoMensagem tipo;
        const char* titulo;
        const char* texto;
        std::vector<BotaoMsg> botoes;
    } esperados[] = {
        {TipoMensagem::Erro, "Erro", "Valor x inválido.", {BotaoMsg::Ok}},
        {TipoMensagem::Aviso, "Aviso", "Aviso simples.", {BotaoMsg::Ok}},
        {TipoMensagem::Informacao, "Informação", "Gravado.", {BotaoMsg::Ok}},
        {TipoMensagem::Aviso, "Atenção", "Espólio.", {BotaoMsg::Ok}},
        {TipoMensagem::Confirmacao, "Confirmação", "Deseja sair?", {BotaoMsg::Sim, BotaoMsg::Nao}},
        {TipoMensagem::Informacao, "Informação", "Continuar.", {BotaoMsg::Ok, BotaoMsg::Cancelar}},
        {TipoMensagem::Informacao, "Informação", "Escolha.", {BotaoMsg::Sim, BotaoMsg::Cancelar}},
    };
    const auto& registro = servico->registro();
    ASSERT_EQ(registro.size(), std::size(esperados));
    for (std::size_t i = 0; i < registro.size(); ++i) {
        EXPECT_EQ(registro[i].tipo, esperados[i].tipo) << i;
        EXPECT_EQ(registro[i].titulo, esperados[i].titulo) << i;
        EXPECT_EQ(registro[i].texto, esperados[i].texto) << i;
        EXPECT_EQ(registro[i].botoes, esperados[i].botoes) << i;
    }
    EXPECT_EQ(registro.back().textoPrimeiroBotao, "&Gravar");
    EXPECT_EQ(registro.back().textoSegundoBotao, "&Sair");
    // textos() holds the formatted texts in the order they were shown.
    EXPECT_EQ(servico->textos().front(), "Valor x inválido.");
}

TEST_F(Dialogos, RespostasEnfileiradasEPadrao) {
    // With the queue empty and the false default, the answer is negative: false, false and 2, the
    // second button.
    EXPECT_FALSE(TMsgErro::perguntar("Sair?"));
    EXPECT_FALSE(TMsgErro::perguntarProsseguir("Seguir"));
    EXPECT_EQ(TMsgErro::perguntarComBotoes("A", "B", "Qual"), 2);
    // Queued replies are used one per dialog, in order: Sim answers perguntar, Ok answers
    // perguntarProsseguir, and Sim picks button 1.
    servico->enfileirar(BotaoMsg::Sim);
    servico->enfileirar(BotaoMsg::Ok);
    servico->enfileirar(BotaoMsg::Sim);
    EXPECT_TRUE(TMsgErro::perguntar("Sair?"));
    EXPECT_TRUE(TMsgErro::perguntarProsseguir("Seguir"));
    EXPECT_EQ(TMsgErro::perguntarComBotoes("A", "B", "Qual"), 1);
    EXPECT_FALSE(TMsgErro::perguntar("Sair?")) << "the queue is used up";

    // A service built with true answers yes and picks the first button. TearDown still restores
    // the service installed before the fixture.
    auto sim = std::make_shared<ServicoMensagensRoteirizado>(true);
    TMsgErro::instalar(sim);
    EXPECT_TRUE(TMsgErro::perguntar("Sair?"));
    EXPECT_EQ(TMsgErro::perguntarComBotoes("A", "B", "Qual"), 1);
    // limpar empties the record of shown dialogs.
    sim->limpar();
    EXPECT_TRUE(sim->registro().empty());
}

TEST_F(Dialogos, DialogoLivreRecebeOTituloDoTipo) {
    PedidoDialogo pedido;
    pedido.tipo = TipoMensagem::Confirmacao;
    pedido.texto = "Texto";
    pedido.botoes = {BotaoMsg::Sim, BotaoMsg::Nao, BotaoMsg::Ajuda};
    pedido.focoNoSegundoBotao = true;
    servico->enfileirar(BotaoMsg::Ajuda);
    // The queued reply comes back even when it is a third button, and focoNoSegundoBotao reaches
    // the service as given.
    EXPECT_EQ(TMsgErro::mostrarDialogo(pedido), BotaoMsg::Ajuda);
    // The pedido has no title set, and the one recorded is the title of its type.
    EXPECT_EQ(servico->registro().back().titulo, "Confirmação");
    EXPECT_TRUE(servico->registro().back().focoNoSegundoBotao);
}

TEST(ServicoDeMensagens, SemServicoInstaladoHaFalha) {
    // With no service installed, showing a message throws Exception; the previous service is
    // reinstalled afterwards.
    const auto anterior = TMsgErro::instalar(nullptr);
    EXPECT_THROW(TMsgErro::mostrarErro("x"), Exception);
    TMsgErro::instalar(anterior);
}

}  // namespace
}  // namespace orva
