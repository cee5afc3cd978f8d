#include "ui/dialogos/TopicosAjuda.hpp"

#include <algorithm>

#include "calc/Conversao.hpp"
#include "files/RecuperarCopia.hpp"
#include "imports/ImportaExercicioAnterior.hpp"
#include "ui/demonstrativos/TFMReceitasDespesasExteriorAR.hpp"
#include "ui/demonstrativos/TFichaGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"
#include "ui/demonstrativos/TfmBensAR.hpp"
#include "ui/demonstrativos/TfmDividasAR.hpp"
#include "ui/demonstrativos/TfmIdentificacaoAR.hpp"
#include "ui/demonstrativos/TfmRebanhoAR.hpp"
#include "ui/demonstrativos/TfmReceitasDespesasAR.hpp"
#include "ui/demonstrativos/TfmRendaVariavel.hpp"
#include "ui/demonstrativos/TfmResultadoAR.hpp"
#include "ui/dialogos/TFmNaoExisteVolpex.hpp"
#include "ui/dialogos/TfmAbrirDeclaracao.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmAssistenteComprovante.hpp"
#include "ui/dialogos/TfmAvisoTeste.hpp"
#include "ui/dialogos/TfmBeneficiarioPagamento.hpp"
#include "ui/dialogos/TfmBuscaAjuda.hpp"
#include "ui/dialogos/TfmExcluirDeclaracao.hpp"
#include "ui/dialogos/TfmGravarCopia.hpp"
#include "ui/dialogos/TfmGravarDeclaracao.hpp"
#include "ui/dialogos/TfmNovaDeclaracao.hpp"
#include "ui/dialogos/TfmRendPFCpfDependentes.hpp"
#include "ui/dialogos/TfmTutorial.hpp"
#include "ui/dialogos/TfrEnderecoExterior.hpp"
#include "ui/dialogos/TfrIsentosGanhosCapital.hpp"
#include "ui/dialogos/TfrMsgGateway.hpp"
#include "ui/dialogos/TfrOcupacaoPrincipal.hpp"
#include "ui/dialogos/TfrOpcaoDeclaracao.hpp"
#include "ui/dialogos/TfrParcelamentoImposto.hpp"
#include "ui/dialogos/TfrTransmitirDeclaracao.hpp"
#include "ui/dialogos/TfrmCalculadora.hpp"
#include "ui/fichas/TFMContribuinte.hpp"
#include "ui/fichas/TFMDependentes.hpp"
#include "ui/fichas/TFMRendPJ.hpp"
#include "ui/fichas/TFMRendPjDependentes.hpp"
#include "ui/fichas/TFmInformacoesObrigatorias.hpp"
#include "ui/fichas/TfmBens.hpp"
#include "ui/fichas/TfmConjuge.hpp"
#include "ui/fichas/TfmDividas.hpp"
#include "ui/fichas/TfmImpPago.hpp"
#include "ui/fichas/TfmInventariante.hpp"
#include "ui/fichas/TfmPagtos.hpp"
#include "ui/fichas/TfmRendImpPago.hpp"
#include "ui/fichas/TfmRendImpPagoDependente.hpp"
#include "ui/fichas/TfmRendPF.hpp"
#include "ui/fichas/TfmRendPFDependente.hpp"
#include "ui/fichas/TfmRendimentoIsento.hpp"
#include "ui/fichas/TfmTribExcl.hpp"
#include "ui/importacao/TFMImportacaoAtividadeRural.hpp"
#include "ui/importacao/TFMImportacaoCarneLeao.hpp"
#include "ui/impressao/TfrImpressao.hpp"
#include "ui/impressao/TfrImpressaoRecibo.hpp"
#include "ui/principal/TFMPendencias.hpp"
#include "ui/principal/TFMPrincipal.hpp"
#include "ui/resumo/TfmResumoCalculo.hpp"
#include "ui/resumo/TfmResumoCompleta.hpp"
#include "ui/resumo/TfmResumoOutras.hpp"
#include "ui/resumo/TfmResumoSimples.hpp"
#include "ui/resumo/TfmTransportes.hpp"

namespace orva {

const std::vector<TopicosAjuda::Topico>& TopicosAjuda::todos() {
    using W = TfmAssistenteComprovante;
    static const std::vector<Topico> topicos = {
        // The Help menu, the welcome and the screen.
        {TfmAjuda::kConteudo, "Conteúdo"},
        {TFMPrincipal::kTopicoInstrucoes, "Instruções de Preenchimento"},
        {TFMPrincipal::kTopicoProgramas, "Programas de ORVA Disponibilizados pela NRX"},
        {TFMPrincipal::kTopicoComoFazer, "Como Fazer para"},
        {TFMPrincipal::kTopicoPerguntas, "Perguntas mais Freqüentes"},
        {TfmAvisoTeste::kTopicoErrosFrequentes, "Erros mais Freqüentes no Preenchimento da Declaração"},
        {TFMPrincipal::kTopicoMonitor, "aviso de tela pequena"},
        {TfmTutorial::kTopicoAjuda, "Tutorial e janela de abertura"},
        {TfmBuscaAjuda::kTopico, "Busca por Palavra-Chave"},
        // The fichas and the dialogs they open.
        {TFMContribuinte::kTopicoAjuda, "Identificação do Contribuinte"},
        {TfrEnderecoExterior::kTopicoAjuda, "Representações Consulares"},
        {TFMContribuinte::kTopicoEmail, "pergunta do correio eletrônico"},
        {TfrOcupacaoPrincipal::kTopicoAjuda, "Ocupação Principal"},
        {TFmInformacoesObrigatorias::kTopicoAjuda, "Outras Informações Obrigatórias"},
        {TFMRendPJ::kTopicoAjuda, "Rend. Trib. Receb. de PJ pelo Titular"},
        {TFMRendPjDependentes::kTopicoAjuda, "Rend. Trib. Receb. de PJ pelos Dependentes"},
        {TfmRendPF::kTopicoAjuda, "Rend. Trib. Receb. de PF/Exterior pelo Titular"},
        {TfmRendPFDependente::kTopicoAjuda, "Rend. Trib. Receb. de PF/Exterior pelos Dependentes"},
        {TfmRendPFCpfDependentes::kTopicoAjuda, "CPF dos dependentes"},
        {TfmRendimentoIsento::kTopicoAjuda, "Rend. Isentos e não-tributáveis"},
        {TfrIsentosGanhosCapital::kTopicoAjuda, "Rendimentos Isentos/Não-tributáveis de Ganhos de Capital"},
        {TfmTribExcl::kTopicoAjuda, "Rend. Sujeitos à Trib. Exclusiva/Definitiva"},
        {TfmImpPago::kTopicoAjuda, "Imposto Pago e limite do imposto pago no exterior"},
        {TfmRendImpPago::kTopicoAjuda, "Demais Rendimentos e Imposto Pago do Titular"},
        {TfmRendImpPagoDependente::kTopicoAjuda, "Demais Rendimentos e Imposto Pago dos Dependentes"},
        {TFMDependentes::kTopicoAjuda, "Dependentes"},
        {TfmPagtos::kTopicoAjuda, "Pagamentos e Doações Efetuados"},
        {TfmPagtos::kTopicoLimitePrevidencia, "limite da previdência privada"},
        {TfmPagtos::kTopicoLimiteIncentivo, "limite das doações de incentivo"},
        {TfmBeneficiarioPagamento::kTopicoDependentes, "dependentes de um pagamento"},
        {TfmBeneficiarioPagamento::kTopicoAlimentandos, "alimentandos de um pagamento"},
        {TfmBens::kTopicoAjuda, "Bens e Direitos"},
        {TfmDividas::kTopicoAjuda, "Dívidas e Ônus Reais"},
        {TfmConjuge::kTopicoAjuda, "Informações do Cônjuge"},
        {TfmInventariante::kTopicoAjuda, "Espólio"},
        {TfmIdentificacaoAR::kTopicoAjuda, "Dados e Identificação do Imóvel Explorado"},
        {TfmReceitasDespesasAR::kTopicoAjuda, "Receitas e Despesas - Brasil"},
        {TFMReceitasDespesasExteriorAR::kTopicoAjuda, "Receitas e Despesas - Exterior"},
        {TfmResultadoAR::kTopicoAjuda, "Apuração do Resultado"},
        {TfmRebanhoAR::kTopicoAjuda, "Movimentação do Rebanho"},
        {TfmBensAR::kTopicoAjuda, "Bens da Atividade Rural"},
        {TfmDividasAR::kTopicoAjuda, "Dívidas Vinculadas à Atividade Rural"},
        {TfmRendaVariavel::kTopicoAjuda, "Renda Variável"},
        {TFichaGanhoCapital::kTopicoAjuda, "Ganhos de Capital e sua importação"},
        {TFichaVariacaoCambial::kTopicoAjuda, "Moeda Estrangeira e sua importação"},
        // The summaries and the quotas.
        {TfmResumoCompleta::kTopicoAjuda, "Rendimentos Tributáveis e Deduções"},
        {TfmResumoCalculo::kTopicoAjuda, "Cálculo do Imposto"},
        {TfmResumoOutras::kTopicoAjuda, "Outras informações"},
        {TfmResumoSimples::kTopicoAjuda, "Resumo da Declaração Simplificada"},
        {TfmTransportes::kTopicoAjuda, "Transportes"},
        {Conversao::kTopicoAjuda, "conversão entre os modelos"},
        {TfrParcelamentoImposto::kTopicoAjuda, "quotas do imposto a pagar"},
        // The commands' dialogs.
        {TfrOpcaoDeclaracao::kTopicoAjuda, "escolha do modelo"},
        {TfmNovaDeclaracao::kTopicoAjuda, "Nova declaração"},
        {ImportaExercicioAnterior::kContextoAjuda, "importação da declaração de 2003"},
        {TfmAbrirDeclaracao::kTopicoAjuda, "Abrir declaração"},
        {TfmExcluirDeclaracao::kTopicoAjuda, "Exclusão de declaração"},
        {TfmExcluirDeclaracao::kTopicoBotaoAjuda, "confirmação da exclusão"},
        {TfmGravarCopia::kContextoAjuda, "Gravação de Cópia de Segurança"},
        {RecuperarCopia::kContextoAjuda, "Restauração de cópia de segurança"},
        {TfmGravarDeclaracao::kTopicoAjuda, "Gravação de Declaração e dados da restituição"},
        {TFMImportacaoCarneLeao::kTopicoAjuda, "Importação de dados do Carnê-leão"},
        {TFMImportacaoAtividadeRural::kTopicoAjuda, "Importação de dados de Atividade Rural"},
        {TfrImpressao::kAjudaDeclaracao, "Impressão da declaração"},
        {TfrImpressao::kAjudaDarf, "Impressão do Darf"},
        {TfrImpressao::kAjudaDificuldade, "dificuldade na impressão"},
        {TfrImpressao::kAjudaSelic, "juros das quotas"},
        {TfrImpressaoRecibo::kAjuda, "Impressão do recibo"},
        {TfrTransmitirDeclaracao::kTopicoAjuda, "Transmissão via Internet"},
        {TfrMsgGateway::kTopicoAjuda, "pagamento das quotas pela internet"},
        {TFmNaoExisteVolpex::kTopicoAjuda, "programa de transmissão não instalado"},
        {TFMPendencias::kTopicoAjuda, "Verificação de Pendências"},
        {TfrmCalculadora::kTopicoAjuda, "Calculadora"},
        // The income-receipt wizard, page by page.
        {W::kTopicos[0], "Assistente: início"},
        {W::kTopicos[1], "Assistente: fonte pagadora"},
        {W::kTopicos[2], "Assistente: rendimentos tributáveis"},
        {W::kTopicos[3], "Assistente: rendimentos isentos"},
        {W::kTopicos[4], "Assistente: tributação exclusiva"},
    };
    return topicos;
}

bool TopicosAjuda::registrado(int numero) {
    const std::vector<Topico>& t = todos();
    return std::any_of(t.cbegin(), t.cend(), [numero](const Topico& topico) { return topico.numero == numero; });
}

}  // namespace orva
