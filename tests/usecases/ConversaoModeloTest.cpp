// The conversion between the models as the window runs it, its questions in
// the message service's boxes (PerguntasConversaoMensagens): the questions that
// may stop it, what each direction carries over and what it leaves aside, the
// offer made before writing a complete return, and the option of a simplified
// return with a rural loss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmbienteCalculo.hpp"
#include "calc/Conversao.hpp"
#include "usecases/ConversaoModelo.hpp"
#include "usecases/PerguntasConversaoMensagens.hpp"

namespace orva {
namespace {

using teste_calculo::Cenario;
using teste_calculo::kDependentes;
using teste_calculo::kTitular;

// Each expected text is compared whole with what the scripted service recorded, so any change to
// the wording, accents or "\r" breaks in the use case has to be mirrored here.
const std::string kPerguntaRetificadora =
    "Não é permitida retificação de declaração que tenha por objeto a troca de modelo, após o prazo "
    "previsto para sua entrega. Continua a conversão?";
const std::string kCancelada = "Conversão cancelada.";
const std::string kPerguntaPrejuizo =
    "Não poderá optar pela Declaração Simplificada o contribuinte que obteve prejuízo em anos anteriores ou "
    "no próprio ano-calendário de 2003 e deseja compensá-lo nesta declaração ou em anos posteriores.\r "
    "Deseja compensar o prejuízo?";
const std::string kPrejuizoMantido =
    "Não foi feita a conversão para a Simplificada porque se deseja compensar o prejuízo da atividade rural "
    "com o resultado positivo do ano-calendário de 2003 ou em anos posteriores.";
const std::string kConfirmacao =
    "Na conversão da declaração, serão aproveitados os dados comuns aos dois modelos (Completo e "
    "Simplificado). Os demais serão desconsiderados.";
const std::string kParaSimplificada =
    "Os dados da Declaração Completa foram transferidos para a Declaração Simplificada.";
const std::string kParaCompleta =
    "Os dados da Declaração Simplificada foram transferidos para a Declaração Completa.";

using Textos = std::vector<std::string>;

// Answers are queued in the order the use case will ask its questions. In the case with two
// answers, the first Sim goes to the amendment question and the second to the loss question.
void responder(Cenario& c, std::initializer_list<BotaoMsg> respostas) {
    for (const BotaoMsg r : respostas) c.mensagens.servico->enfileirar(r);
}

// The use case over the scenario's return, its questions answered by the
// scenario's scripted message service.
struct Janela {
    // `perguntas` is declared before `caso`, so it is built first and is live when `caso` takes it
    // by reference. Swapping the two fields would hand the use case an object not yet constructed.
    explicit Janela(Cenario& c) : caso(c.fachada, perguntas) {}
    PerguntasConversaoMensagens perguntas;
    ConversaoModelo caso;
};

// Each row sets the model, the amendment flag, the year's rural result in Brazil and the earlier
// loss abroad, then queues the answers. It checks whether conversion may go on and which texts
// were shown. The amendment question always comes before the loss question. A "Não" to it cancels,
// and a "Sim" to compensating keeps the model.
TEST(ConversaoModeloTest, PerguntasQuePodemImpedirAConversao) {
    const struct {
        const char* caso;
        bool completa;
        TresValores retificadora;
        double resultadoBrasil;
        double prejuizoAnteriorExterior;
        std::vector<BotaoMsg> respostas;
        bool pode;
        Textos textos;
    } casos[] = {
        {"original sem prejuízo", true, kNao, 1000.00, 0.00, {}, true, {}},
        {"retificadora, não continua",
         true,
         kSim,
         0.00,
         0.00,
         {BotaoMsg::Nao},
         false,
         {kPerguntaRetificadora, kCancelada}},
        {"retificadora, continua", false, kSim, 0.00, 0.00, {BotaoMsg::Sim}, true, {kPerguntaRetificadora}},
        {"prejuízo do ano, quer compensar",
         true,
         kNao,
         -500.00,
         0.00,
         {BotaoMsg::Sim},
         false,
         {kPerguntaPrejuizo, kPrejuizoMantido}},
        {"prejuízo anterior no exterior, não quer compensar",
         true,
         kNao,
         0.00,
         700.00,
         {BotaoMsg::Nao},
         true,
         {kPerguntaPrejuizo}},
        {"simplificada com prejuízo: nada a perguntar", false, kNao, -500.00, 700.00, {}, true, {}},
        {"retificadora que continua, mas quer compensar",
         true,
         kSim,
         -500.00,
         0.00,
         {BotaoMsg::Sim, BotaoMsg::Sim},
         false,
         {kPerguntaRetificadora, kPerguntaPrejuizo, kPrejuizoMantido}},
    };
    // Each row gets a fresh Cenario, so no queued answer or recorded text leaks from one row into
    // the next.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Cenario c(caso.completa);
        c.id.setRetificadora(caso.retificadora);
        // A negative value here is the loss of the year itself: -500.00 triggers the loss question
        // on a complete return.
        c.amb.rural.tributavel[0] = caso.resultadoBrasil;
        // Slot 1 of the earlier losses is the one the rows call abroad; 700.00 there alone is
        // enough to ask about compensation.
        c.fachada.prejuizoAnterior[1] = caso.prejuizoAnteriorExterior;
        for (const BotaoMsg r : caso.respostas) c.mensagens.servico->enfileirar(r);
        // The scripted service must have exactly the queued answers. The row with no answers
        // passes only because nothing is asked.
        EXPECT_EQ(Janela(c).caso.podeConverter(c.id), caso.pode);
        EXPECT_EQ(c.mensagens.textos(), caso.textos);
        // podeConverter only asks; in every row the model stays as the row built it.
        EXPECT_EQ(c.id.completa(), caso.completa);
    }
}

// The answer given on the identification ficha lives in the return's own
// identity, not in the catalogue's entry the menu and orvacli start from.
TEST(ConversaoModeloTest, RetificadoraRespondidaNaFichaPerguntaAntes) {
    Cenario c(true);
    c.id.setRetificadora(kNao);
    // The Sim is set on the copy the facade recovers, while `c.id` says Não. The question that
    // follows shows the stored return's flag is the one read.
    c.fachada.recuperarDeclaracao(c.id).id().setRetificadora(kSim);
    c.mensagens.servico->enfileirar(BotaoMsg::Nao);
    EXPECT_FALSE(Janela(c).caso.podeConverter(c.id));
    EXPECT_EQ(c.mensagens.textos(), (Textos{kPerguntaRetificadora, kCancelada}));
}

TEST(ConversaoModeloTest, CompletaParaSimplificadaLevaOsDadosComuns) {
    Cenario c(true);
    auto& amb = c.amb;
    const IdDeclaracao& id = c.id;
    c.id.setGerada(true);
    amb.rendimentoPJ(id, kTitular, 30000.00, 2000.00).setDecimoTerceiro(2500.00);
    amb.rendimentoPJ(id, kDependentes, 5000.00).setDecimoTerceiro(400.00);
    amb.mes(id, kTitular, 1).setRendPF(10000.00);
    amb.mes(id, kTitular, 1).setCarneLeao(150.00);
    amb.mes(id, kTitular, 2).setRendExterior(2000.00);
    amb.mes(id, kDependentes, 3).setRendPF(500.00);
    amb.mes(id, kDependentes, 3).setRendExterior(300.00);
    amb.mes(id, kDependentes, 3).setCarneLeao(20.00);
    amb.dependente(id);
    amb.pagamento(id, "04", 8000.00);
    c.completa().setImpostoComplementar(50.00);
    RendIsentosNaoTributaveis& isentos = amb.isentos.recuperar(id);
    isentos.setIsentoLucros(1000.00);
    isentos.setIsentoPoupanca(234.56);
    isentos.setAvisoUnico(100.00);
    isentos.setRendDependentes(300.00);
    RendTribExclusiva& exclusivos = amb.exclusivos.recuperar(id);
    exclusivos.setRendAplicacoesFinanceiras(800.00);
    exclusivos.setOutros(200.00);
    exclusivos.setRendDependentes(150.00);
    c.fachada.prejuizoAnterior = {500.00, 700.00};

    EXPECT_TRUE(Janela(c).caso.converter(c.id));

    // Worked sums: PF 10000.00 in month 1 plus abroad 2000.00 in month 2 gives 12000.00.
    // Carnê-leão 150.00 plus the complementary 50.00 gives 200.00. The typed exempt 1000.00 +
    // 234.56 + 100.00 gives 1334.56, with the dependents' 300.00 kept apart. Exclusive 800.00 +
    // 200.00 gives 1000.00, with the 13th carried separately.
    const RendImpostoPago& demais = amb.rendImpostoPago.recuperar(id);
    const struct {
        const char* campo;
        double valor, esperado;
    } campos[] = {
        {"rendimentos de PF/exterior do titular", demais.rendTribPF(), 12000.00},
        {"rendimentos de PF/exterior dos dependentes", demais.rendTribPFDependentes(), 800.00},
        {"carnê-leão e complementar do titular", demais.impComplementar(), 200.00},
        {"carnê-leão dos dependentes", demais.impComplementarDependentes(), 20.00},
        {"isentos do titular (os digitados)", demais.rendIsentosNaoTributaveis(), 1334.56},
        {"isentos dos dependentes", demais.rendIsentosNaoTributaveisDependentes(), 300.00},
        {"exclusivos do titular menos o 13º", demais.rendTribExclusiva(), 1000.00},
        {"13º do titular", demais.decimoTerceiroTitular(), 2500.00},
        {"13º dos dependentes", demais.decimoTerceiroDependentes(), 400.00},
        {"exclusivos dos dependentes", demais.rendTribExclusivaDependentes(), 150.00},
    };
    for (const auto& f : campos) EXPECT_NEAR(f.valor, f.esperado, 0.001) << f.campo;
    EXPECT_EQ(c.fachada.prejuizoAnterior, (std::array<double, 2>{0.0, 0.0}));

    // The return is simplified and open: the legal deductions and the
    // dependents give way to the standard discount.
    EXPECT_FALSE(c.id.completa());
    EXPECT_FALSE(c.id.gerada());
    EXPECT_FALSE(c.catalogo.guardada(id.identificador())->completa());
    auto* aberta = dynamic_cast<DeclaracaoSimplificada*>(c.catalogo.aberta());
    ASSERT_NE(aberta, nullptr);
    // 30000.00 + 5000.00 from companies plus 12000.00 + 800.00 from individuals and abroad gives
    // 47800.00.
    EXPECT_NEAR(aberta->totalRendimentosTributaveis(), 47800.00, 0.001);
    EXPECT_NEAR(aberta->totalDeducoes(), 9400.00, 0.001);
    // 2000.00 withheld plus 200.00 and 20.00 paid by the titular and the dependents gives 2220.00;
    // the dependents' company income had nothing withheld.
    EXPECT_NEAR(aberta->totalImpostoPago(), 2220.00, 0.001);

    // The confirmation is shown before the transfer notice. No amendment or loss question appears,
    // because this return is neither an amendment nor carries a loss of the year.
    EXPECT_EQ(c.mensagens.textos(), (Textos{kConfirmacao, kParaSimplificada}));
    // The facade's recorded writes in order end with the return itself and then "reiniciar". A
    // change to the order of saves inside the conversion shows up here.
    EXPECT_EQ(c.fachada.gravacoes, (Textos{"RendImpostoPago", "ResultadoAR", "RendImpostoPago",
                                           "RendImpostoPago", "Declaracao", "reiniciar"}));
}

TEST(ConversaoModeloTest, SimplificadaParaCompletaLevaOsDadosDosDependentes) {
    Cenario c(false);
    auto& amb = c.amb;
    const IdDeclaracao& id = c.id;
    c.id.setGerada(true);
    amb.rendimentoPJ(id, kTitular, 30000.00, 2000.00);
    RendImpostoPago& demais = amb.rendImpostoPago.recuperar(id);
    demais.setRendTribPF(12000.00);
    demais.setRendTribExclusivaDependentes(150.00);
    demais.setRendIsentosNaoTributaveisDependentes(300.00);

    EXPECT_TRUE(Janela(c).caso.converter(c.id));

    EXPECT_NEAR(amb.exclusivos.recuperar(id).rendDependentes(), 150.00, 0.001);
    EXPECT_NEAR(amb.isentos.recuperar(id).rendDependentes(), 300.00, 0.001);
    EXPECT_TRUE(c.id.completa());
    EXPECT_FALSE(c.id.gerada());
    EXPECT_TRUE(c.catalogo.guardada(id.identificador())->completa());
    auto* aberta = dynamic_cast<DeclaracaoCompleta*>(c.catalogo.aberta());
    ASSERT_NE(aberta, nullptr);
    // The typed totals of income from individuals have no monthly rows to go to.
    EXPECT_NEAR(aberta->totalRendimentosTributaveis(), 30000.00, 0.001);
    // The only exclusive income is the dependents' 150.00, so the complete total equals it.
    EXPECT_NEAR(aberta->totalTributacaoExclusiva(), 150.00, 0.001);
    EXPECT_EQ(c.mensagens.textos(), (Textos{kConfirmacao, kParaCompleta}));
    EXPECT_EQ(c.fachada.gravacoes, (Textos{"RendTribExclusiva", "RendIsentos", "reiniciar", "Declaracao"}));
}

// A simplified return without the "demais rendimentos" ficha converts without creating one.
TEST(ConversaoModeloTest, SimplificadaSemDemaisRendimentosNaoCriaAFicha) {
    Cenario c(false);
    c.amb.isentos.recuperar(c.id).setRendDependentes(300.00);
    EXPECT_TRUE(Janela(c).caso.converter(c.id));
    EXPECT_FALSE(c.amb.rendImpostoPago.existe(c.id));
    // The 300.00 typed on the exempt ficha is cleared, since the conversion rebuilds the
    // dependents' exempt total from the simplified model.
    EXPECT_EQ(c.amb.isentos.recuperar(c.id).rendDependentes(), 0.0);  // the simplified return had none
    EXPECT_TRUE(c.id.completa());
}

// Cancelar is the answer to the confirmation, the first question a plain original return gets.
// Both directions must leave the model, the generated mark, every ficha, the saved writes and the
// catalogue untouched.
TEST(ConversaoModeloTest, CancelarAConfirmacaoNaoMudaNada) {
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        Cenario c(completa);
        c.id.setGerada(true);
        c.amb.exclusivos.recuperar(c.id).setRendDependentes(150.00);
        responder(c, {BotaoMsg::Cancelar});
        EXPECT_FALSE(Janela(c).caso.converter(c.id));
        EXPECT_EQ(c.id.completa(), completa);
        EXPECT_TRUE(c.id.gerada());
        EXPECT_FALSE(c.amb.rendImpostoPago.existe(c.id));
        // Exact equality holds because nothing rewrote the typed 150.00.
        EXPECT_EQ(c.amb.exclusivos.recuperar(c.id).rendDependentes(), 150.00);  // as typed
        EXPECT_TRUE(c.fachada.gravacoes.empty());
        EXPECT_EQ(c.catalogo.salvamentos, 0);
        EXPECT_EQ(c.mensagens.textos(), Textos{kConfirmacao});
    }
}

// A complete return with 173.10 to pay that would have 1304.40 refunded as simplified.
void simplificadaMaisFavoravel(Cenario& c) {
    // 30000.00 of company income with 3000.00 withheld and no deductions. These are the figures
    // behind the four values in kOferta.
    c.amb.rendimentoPJ(c.id, kTitular, 30000.00, 3000.00);
}

// Lines are split by "\r" and columns by "\t". The values are written with Brazilian grouping and
// decimal comma: 1.304,40 to refund on the simplified model against 173,10 to pay on the complete
// one.
const std::string kOferta =
    "De acordo com os dados digitados, a tributação simplificada lhe é mais favorável.\r\rResultado da "
    "Declaração\r\tCompleta\tSimplificada\rImposto a restituir \t0,00\t1.304,40\rImposto a "
    "pagar\t173,10\t0,00\r\rDeseja que o programa transfira os dados da declaração completa para a "
    "declaração simplificada?";

// A "Não" to the offer returns false and shows nothing after the offer. The dialog's title and its
// two buttons, Sim then Não, are checked on the first recorded request.
TEST(ConversaoModeloTest, OfertaDaSimplificadaMostraOsQuatroValores) {
    Cenario c(true);
    simplificadaMaisFavoravel(c);
    responder(c, {BotaoMsg::Nao});
    EXPECT_FALSE(Janela(c).caso.oferecerSimplificada(c.id));
    ASSERT_EQ(c.mensagens.textos(), Textos{kOferta});
    const PedidoDialogo& dialogo = c.mensagens.servico->registro().front();
    EXPECT_EQ(dialogo.titulo, "Confirmação");
    EXPECT_EQ(dialogo.botoes, (std::vector<BotaoMsg>{BotaoMsg::Sim, BotaoMsg::Nao}));
    // "Não" leaves the return as it was.
    EXPECT_TRUE(c.id.completa());
    EXPECT_FALSE(c.amb.rendImpostoPago.existe(c.id));
    EXPECT_TRUE(c.fachada.gravacoes.empty());
}

// After a "Sim" to the offer, the same conversion path runs. Ok goes on at the confirmation,
// Cancelar stops it, and an earlier loss of 500.00 in slot 0 brings the loss question, where "Sim"
// keeps the complete return.
TEST(ConversaoModeloTest, OfertaAceitaOuRecusadaAdiante) {
    const struct {
        const char* caso;
        double prejuizoAnterior;
        std::vector<BotaoMsg> respostas;
        bool convertida;
        Textos textos;
    } casos[] = {
        {"aceita e confirmada",
         0.00,
         {BotaoMsg::Sim, BotaoMsg::Ok},
         true,
         {kOferta, kConfirmacao, kParaSimplificada}},
        {"aceita, mas cancelada na confirmação",
         0.00,
         {BotaoMsg::Sim, BotaoMsg::Cancelar},
         false,
         {kOferta, kConfirmacao}},
        {"aceita, mas quer compensar o prejuízo rural",
         500.00,
         {BotaoMsg::Sim, BotaoMsg::Sim},
         false,
         {kOferta, kPerguntaPrejuizo, kPrejuizoMantido}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Cenario c(true);
        simplificadaMaisFavoravel(c);
        c.fachada.prejuizoAnterior[0] = caso.prejuizoAnterior;
        for (const BotaoMsg r : caso.respostas) c.mensagens.servico->enfileirar(r);
        EXPECT_EQ(Janela(c).caso.oferecerSimplificada(c.id), caso.convertida);
        // The model changes exactly when the offer ends in a conversion.
        EXPECT_EQ(c.id.completa(), !caso.convertida);
        EXPECT_EQ(c.mensagens.textos(), caso.textos);
    }
}

// In every row no offer is made and nothing is shown. The rows cover a complete return made better
// by 8000.00 in payments, tied results, tax paid abroad being informed, and a return already
// simplified.
TEST(ConversaoModeloTest, SemOfertaQuandoNaoCabe) {
    const struct {
        const char* caso;
        bool completa;
        double rendimento, retido, medicas, impostoExterior;
    } casos[] = {
        {"completa mais favorável", true, 30000.00, 3000.00, 8000.00, 0.00},
        {"modelos empatados", true, 10000.00, 0.00, 0.00, 0.00},
        {"imposto pago no exterior informado", true, 30000.00, 3000.00, 0.00, 10.00},
        {"já é simplificada", false, 30000.00, 3000.00, 0.00, 0.00},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Cenario c(caso.completa);
        c.amb.rendimentoPJ(c.id, kTitular, caso.rendimento, caso.retido);
        if (caso.medicas > 0.0) c.amb.pagamento(c.id, "04", caso.medicas);
        if (caso.impostoExterior > 0.0) c.completa().setImpostoPagoExterior(caso.impostoExterior);
        EXPECT_FALSE(Janela(c).caso.oferecerSimplificada(c.id));
        // The offer is not even shown when it does not apply, so the scripted service is never
        // consulted.
        EXPECT_TRUE(c.mensagens.textos().empty());
        EXPECT_EQ(c.id.completa(), caso.completa);
    }
}

TEST(ConversaoModeloTest, PrejuizoRuralNaSimplificada) {
    const std::string dialogo =
        "                                       OPÇÃO DE DECLARAÇÃO\r\r          Não poderá optar pela "
        "Declaração com Tributação Simplificada o contribuinte que, nesta declaração, apresentou resultado "
        "negativo na atividade rural e deseja compensá-lo com o resultado positivo dos anos posteriores.\r  "
        "        Você deseja compensar o prejuízo com resultados positivos dos anos posteriores?";
    // The zeroing notice names the line of "Prejuízo a compensar" that was cleared; it follows the
    // dialog as a separate text.
    const auto zerado = [](const char* linha) {
        return std::string("\rO valor da linha ") + linha +
               ", \"Prejuízo a compensar\", foi \"zerado\" em virtude da opção pela tributação simplificada.";
    };
    using Opcao = ConversaoModelo::OpcaoPrejuizoRural;
    const struct {
        const char* caso;
        LocalAtividadeRural local;
        std::vector<BotaoMsg> respostas;
        Opcao opcao;
        Textos textos;
    } casos[] = {
        {"continua na simplificada (Brasil)",
         LocalAtividadeRural::Brasil,
         {BotaoMsg::Cancelar},
         Opcao::ContinuarSimplificada,
         {dialogo, zerado("8")}},
        {"continua na simplificada (exterior)",
         LocalAtividadeRural::Exterior,
         {BotaoMsg::Cancelar},
         Opcao::ContinuarSimplificada,
         {dialogo, zerado("7")}},
        {"vai para a completa",
         LocalAtividadeRural::Brasil,
         {BotaoMsg::Sim, BotaoMsg::Ok},
         Opcao::ConvertidaCompleta,
         {dialogo, kConfirmacao, kParaCompleta}},
        {"desiste na confirmação",
         LocalAtividadeRural::Brasil,
         {BotaoMsg::Sim, BotaoMsg::Cancelar},
         Opcao::Recusada,
         {dialogo, kConfirmacao}},
    };
    // The zeroed line depends on the place of the activity: "8" for Brasil and "7" for Exterior.
    // Only the ConvertidaCompleta outcome leaves the return complete.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Cenario c(false);
        c.amb.rural.tributavel = {-1000.00, -500.00};
        for (const BotaoMsg r : caso.respostas) c.mensagens.servico->enfileirar(r);
        EXPECT_EQ(Janela(c).caso.opcaoPrejuizoRural(c.id, caso.local), caso.opcao);
        EXPECT_EQ(c.mensagens.textos(), caso.textos);
        EXPECT_EQ(c.id.completa(), caso.opcao == Opcao::ConvertidaCompleta);
        // The first recorded request is the rural dialog in every row, whatever follows it.
        const PedidoDialogo& pedido = c.mensagens.servico->registro().front();
        EXPECT_EQ(pedido.titulo, "ORVA 2004");
        EXPECT_EQ(pedido.textoPrimeiroBotao, "&SIM (Declaração Completa)");
        EXPECT_EQ(pedido.textoSegundoBotao, "&NÃO (Continuar na Simplificada)");
    }
}

}  // namespace
}  // namespace orva
