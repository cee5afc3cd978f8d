#include "ui/dialogos/TopicosAjuda.hpp"

#include <algorithm>

namespace orva {

const std::vector<TopicosAjuda::Topico>& TopicosAjuda::todos() {
    // A function-local static is initialised once, even with concurrent first calls, and lives
    // until the program ends, so the returned reference stays valid. Number 11515 is listed twice,
    // for saving and for restoring a backup. Nothing here rejects duplicates, and registrado does
    // not care about them.
    static const std::vector<Topico> topicos = {
        // The Help menu, the welcome and the screen.
        {501, "Conteúdo"},
        {502, "Instruções de Preenchimento"},
        {503, "Programas de ORVA Disponibilizados pela NRX"},
        {15501, "Como Fazer para"},
        {16503, "Perguntas mais Freqüentes"},
        {17000, "Erros mais Freqüentes no Preenchimento da Declaração"},
        {15505, "aviso de tela pequena"},
        {504, "Tutorial e janela de abertura"},
        {505, "Busca por Palavra-Chave"},
        // The fichas and the dialogs they open.
        {3001, "Identificação do Contribuinte"},
        {3002, "Representações Consulares"},
        {3003, "pergunta do correio eletrônico"},
        {3004, "Ocupação Principal"},
        {3010, "Outras Informações Obrigatórias"},
        {3020, "Rend. Trib. Receb. de PJ pelo Titular"},
        {3021, "Rend. Trib. Receb. de PJ pelos Dependentes"},
        {3022, "Rend. Trib. Receb. de PF/Exterior pelo Titular"},
        {3023, "Rend. Trib. Receb. de PF/Exterior pelos Dependentes"},
        {3024, "CPF dos dependentes"},
        {3025, "Rend. Isentos e não-tributáveis"},
        {3026, "Rendimentos Isentos/Não-tributáveis de Ganhos de Capital"},
        {3030, "Rend. Sujeitos à Trib. Exclusiva/Definitiva"},
        {3035, "Imposto Pago e limite do imposto pago no exterior"},
        {3040, "Demais Rendimentos e Imposto Pago do Titular"},
        {3041, "Demais Rendimentos e Imposto Pago dos Dependentes"},
        {3050, "Dependentes"},
        {3055, "Pagamentos e Doações Efetuados"},
        {3056, "limite da previdência privada"},
        {3057, "limite das doações de incentivo"},
        {3058, "dependentes de um pagamento"},
        {3059, "alimentandos de um pagamento"},
        {3060, "Bens e Direitos"},
        {3070, "Dívidas e Ônus Reais"},
        {3080, "Informações do Cônjuge"},
        {3090, "Espólio"},
        {3200, "Dados e Identificação do Imóvel Explorado"},
        {3210, "Receitas e Despesas - Brasil"},
        {3215, "Receitas e Despesas - Exterior"},
        {3220, "Apuração do Resultado"},
        {3230, "Movimentação do Rebanho"},
        {3240, "Bens da Atividade Rural"},
        {3250, "Dívidas Vinculadas à Atividade Rural"},
        {3290, "Renda Variável"},
        {10501, "Ganhos de Capital e sua importação"},
        {10503, "Moeda Estrangeira e sua importação"},
        // The summaries and the quotas.
        {3300, "Rendimentos Tributáveis e Deduções"},
        {3310, "Cálculo do Imposto"},
        {3320, "Outras informações"},
        {3330, "Resumo da Declaração Simplificada"},
        {3340, "Transportes"},
        {3350, "conversão entre os modelos"},
        {3360, "quotas do imposto a pagar"},
        // The commands' dialogs.
        {1003, "escolha do modelo"},
        {11505, "Nova declaração"},
        {11506, "importação da declaração de 2003"},
        {11509, "Abrir declaração"},
        {15511, "Exclusão de declaração"},
        {16060, "confirmação da exclusão"},
        {11515, "Gravação de Cópia de Segurança"},
        {11515, "Restauração de cópia de segurança"},
        {15516, "Gravação de Declaração e dados da restituição"},
        {4010, "Importação de dados do Carnê-leão"},
        {17508, "Importação de dados de Atividade Rural"},
        {15513, "Impressão da declaração"},
        {15522, "Impressão do Darf"},
        {17010, "dificuldade na impressão"},
        {7004, "juros das quotas"},
        {15530, "Impressão do recibo"},
        {15532, "Transmissão via Internet"},
        {15534, "pagamento das quotas pela internet"},
        {15535, "programa de transmissão não instalado"},
        {15540, "Verificação de Pendências"},
        {15550, "Calculadora"},
        // The income-receipt wizard, page by page.
        {14010, "Assistente: início"},
        {14011, "Assistente: fonte pagadora"},
        {14012, "Assistente: rendimentos tributáveis"},
        {14013, "Assistente: rendimentos isentos"},
        {14003, "Assistente: tributação exclusiva"},
    };
    // A reference to the single table; callers never get a copy.
    return topicos;
}

bool TopicosAjuda::registrado(int numero) {
    const std::vector<Topico>& t = todos();
    // Because the table is unsorted, this is a linear scan of every entry. For example, 3360 gives
    // true, while 3361, which has no entry, gives false. Titles play no part in the answer.
    return std::any_of(t.cbegin(), t.cend(), [numero](const Topico& topico) { return topico.numero == numero; });
}

}  // namespace orva
