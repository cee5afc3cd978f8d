/*
 * Holds fixed user texts as char arrays in one stateless struct, in two groups: the hand-off to
 * the transmission program (a folder name, missing or outdated program, receipt printing, dialog
 * buttons) and the payment gateway (connection failures, invitations and buttons). Nothing here
 * formats or shows the texts.
 */
#pragma once
// What the hand-off to the transmission program and the payment gateway tell
// the user, the same in the dialogs and on the command line.

namespace orva {

struct MensagensTransmissao {
    // A folder name rather than a message, kept here as kPastaGravadas is kept in
    // MensagensGravacao.
    static constexpr char kPastaTransmitidas[] = "TRANSMITIDAS";

    static constexpr char kNaoInstalado[] =
        "O Volpexa não está instalado no seu computador. Vá ao site da zentravia e faça um download do programa e "
        "instale-o";
    static constexpr char kVersaoAntiga[] =
        "A versão do Volpexa instalada em seu computador não transmite declarações de ORVA 2004.%l Vá ao site da "
        "Zentravia e faça um download da nova versão do programa Volpexa e instale-o.";
    static constexpr char kSelecionadaInexistente[] = "Declaração selecionada inexistente.";
    static constexpr char kErroDrive[] = "Erro de acesso ao drive.";
    static constexpr char kSemDeclaracao[] = "Unidade não contém declaração.";
    static constexpr char kJaTransmitida[] = "Esta declaração já foi transmitida.";
    // "\r" breaks the text into lines, as in kAgendamentoImpossivel.
    static constexpr char kReciboCorrompido[] =
        "As informações do recibo de entrega foram corrompidas após sua gravação\rO recibo não será impresso";
    static constexpr char kSemRecibo[] =
        "Não existe arquivo com recibo a ser impresso. Para obter o recibo é necessário transmitir a declaração via "
        "Internet.";
    static constexpr char kTransmitirAgora[] =
        "Gravação concluída com sucesso. Você possui instalado o Volpexa que é usado para entregar a declaração via "
        "internet. Deseja transmitir a declaração agora?";
    // This and kReciboPeloMenu start with a space so they can be appended to another message.
    static constexpr char kImprimaRecibo[] = " É fundamental a impressão do recibo como prova da entrega da declaração.";
    static constexpr char kReciboPeloMenu[] = " O recibo também pode ser impresso por meio do Menu Declaração/Imprimir.";
    // Starts with "\r" and ends with a space so the receipt number appended after it sits on its
    // own line.
    static constexpr char kNumeroRecibo[] = "\rNº do Recibo: ";
    // "&" marks the letter that serves as the button's keyboard shortcut.
    static constexpr char kBotaoFechar[] = "&Fechar";
    static constexpr char kBotaoImprimirRecibo[] = "&Imprimir Recibo";

    // The payment gateway.
    static constexpr char kErroArquivoInternet[] = "Erro preparando arquivo de acesso à Internet. ";
    static constexpr char kSemNavegador[] = "Não foi possível conectar na Internet. ";
    static constexpr char kSemInternet[] = "Seu micro não está configurado conexão com a Internet.";
    // The text of kSemInternet again, followed by a line break and the consequence for scheduling.
    static constexpr char kAgendamentoImpossivel[] =
        "Seu micro não está configurado conexão com a Internet.\rO agendamento de pagamento via Internet não poderá "
        "ser realizado.";
    // Names the button that kBotaoContinuar labels.
    static constexpr char kGatewayMensagem1[] =
        "Desejando efetuar o pagamento/agendamento de sua(s) quota(s) ou obter mais informações, clique no botão "
        "Continuar.";
    static constexpr char kGatewayMensagem2[] =
        "Para efetuar o pagamento ou o agendamento de sua(s) quota(s), acesse a página de pagamentos no sítio da NRX "
        "na Internet, clicando no botão abaixo.";
    static constexpr char kGatewayGeral[] =
        "O pagamento das quotas também pode ser feito pela Internet, nos serviços de \"internet banking\" dos bancos "
        "autorizados a arrecadar receitas federais.";
    static constexpr char kBotaoContinuar[] = "&Continuar";
    static constexpr char kBotaoPaginaNrx[] = "Página da NRX";
    static constexpr char kBotaoSair[] = "&Sair";
};

}  // namespace orva
