#include "ui/principal/ArvoreFichas.hpp"

#include <initializer_list>
#include <map>

namespace orva {

namespace {

using F = Ficha;

// The roots both models share, after the model's own fichas.
const std::vector<NoArvore> kRaizesComuns = {
    {0, "Atividade Rural", F::Nenhuma},
    {1, "Brasil", F::Nenhuma},
    {2, "Dados e Identificação do Imóvel Explorado - Brasil", F::IdentificacaoAR},
    {2, "Receitas e Despesas - Brasil", F::ReceitasDespesasAR},
    {2, "Apuração do Resultado - Brasil", F::ResultadoAR},
    {2, "Movimentação do Rebanho - Brasil", F::RebanhoAR},
    {2, "Bens da Atividade Rural - Brasil", F::BensAR},
    {2, "Dívidas Vinculadas à Atividade Rural - Brasil", F::DividasAR},
    {1, "Exterior", F::Nenhuma},
    {2, "Dados e Identificação do Imóvel Explorado - Exterior", F::IdentificacaoAR},
    {2, "Receitas e Despesas - Exterior", F::ReceitasDespesasExteriorAR},
    {2, "Apuração do Resultado - Exterior", F::ResultadoAR},
    {2, "Movimentação do Rebanho - Exterior", F::RebanhoAR},
    {2, "Bens da Atividade Rural - Exterior", F::BensAR},
    {2, "Dívidas Vinculadas à Atividade Rural - Exterior", F::DividasAR},
    {0, "Ganhos de Capital", F::Nenhuma},
    {1, "Ganhos de Capital - Bens Imóveis", F::GanhosCapitalImoveis},
    {1, "Ganhos de Capital - Bens Móveis", F::GanhosCapitalMoveis},
    {1, "Ganhos de Capital - Participações Societárias", F::GanhosCapitalParticipacoes},
    {0, "Moeda Estrangeira", F::Nenhuma},
    {1, "Bens, Direitos ou Aplicações Financeiras", F::Nenhuma},
    {2, "Rend. Auferidos em Reais", F::MoedaEstrangeiraReais},
    {2, "Rend. Auferidos em Moeda Estrangeira", F::MoedaEstrangeiraMoeda},
    {2, "Rend. Auferidos em Reais e em Moeda Estrangeira", F::MoedaEstrangeiraReaisMoeda},
    {1, "Espécie", F::MoedaEstrangeiraEspecie},
    {0, "Renda Variável", F::RendaVariavel},
};

std::vector<NoArvore> juntar(std::initializer_list<std::vector<NoArvore>> partes) {
    std::vector<NoArvore> nos;
    for (const auto& parte : partes) nos.insert(nos.end(), parte.begin(), parte.end());
    return nos;
}

const std::vector<NoArvore> kCompleta = juntar({{
    {0, "Declaração Completa", F::Nenhuma, true},
    {1, "Identificação do Contribuinte", F::Identificacao},
    {1, "Outras Informações Obrigatórias", F::OutrasInformacoes},
    {1, "Rend. Trib. Receb. de PJ", F::Nenhuma},
    {2, "pelo Titular", F::RendPJTitular},
    {2, "pelos Dependentes", F::RendPJDependentes},
    {1, "Rend. Trib. Receb. de PF/Exterior", F::Nenhuma},
    {2, "pelo Titular", F::RendPFTitular},
    {2, "pelos Dependentes", F::RendPFDependentes},
    {1, "Rend. Isentos e não-tributáveis", F::Isentos},
    {1, "Rend. Sujeitos à Trib. Exclusiva/Definitiva", F::Exclusivos},
    {1, "Imposto Pago", F::ImpostoPago},
    {1, "Dependentes", F::Dependentes},
    {1, "Pagamentos e Doações Efetuados", F::Pagamentos},
    {1, "Bens e Direitos", F::Bens},
    {1, "Dívidas e Ônus Reais", F::Dividas},
    {1, "Informações do Cônjuge", F::Conjuge},
    {1, "Espólio", F::Espolio},
}, kRaizesComuns, {
    {0, "Resumo da Declaração", F::Nenhuma, true},
    {1, "Rendimentos Tributáveis e Deduções", F::ResumoRendimentos},
    {1, "Cálculo do Imposto", F::ResumoCalculo},
    {1, "Outras informações", F::ResumoOutras},
}});

const std::vector<NoArvore> kSimplificada = juntar({{
    {0, "Declaração Simplificada", F::Nenhuma, true},
    {1, "Identificação do Contribuinte", F::Identificacao},
    {1, "Outras Informações Obrigatórias", F::OutrasInformacoes},
    {1, "Rend. Trib. Receb. de PJ", F::Nenhuma},
    {2, "pelo Titular", F::RendPJTitular},
    {2, "pelos Dependentes", F::RendPJDependentes},
    {1, "Demais Rendimentos e Imposto Pago", F::Nenhuma},
    {2, "do Titular", F::RendImpPagoTitular},
    {2, "dos Dependentes", F::RendImpPagoDependentes},
    {1, "Transportes", F::Transportes},
    {1, "Dependentes", F::Dependentes},
    {1, "Bens e Direitos", F::Bens},
    {1, "Dívidas e Ônus Reais", F::Dividas},
    {1, "Informações do Cônjuge", F::Conjuge},
    {1, "Espólio", F::Espolio},
}, kRaizesComuns, {
    {0, "Resumo da Declaração", F::ResumoSimplificada},
}});

const std::map<Ficha, const char*> kNomes = {
    {F::Identificacao, "Identificação do Contribuinte"},
    {F::OutrasInformacoes, "Outras Informações Obrigatórias"},
    {F::RendPJTitular, "Rendimentos Tributáveis Recebidos de PJ pelo Titular"},
    {F::RendPJDependentes, "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"},
    {F::RendPFTitular, "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior"},
    {F::RendPFDependentes, "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior"},
    {F::Isentos, "Rendimentos Isentos e Não-Tributáveis"},
    {F::Exclusivos, "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"},
    {F::ImpostoPago, "Imposto Pago"},
    {F::Dependentes, "Dependentes"},
    {F::Pagamentos, "Pagamentos e Doações Efetuados"},
    {F::Bens, "Bens e Direitos"},
    {F::Dividas, "Dívidas e Ônus Reais"},
    {F::Conjuge, "Informações do Cônjuge"},
    {F::Espolio, "Espólio"},
    {F::RendImpPagoTitular, "Demais Rendimentos e Imposto Pago do Titular"},
    {F::RendImpPagoDependentes, "Demais Rendimentos e Imposto Pago dos Dependentes"},
    {F::Transportes, "Transportes"},
    {F::IdentificacaoAR, "Dados e Identificação do Imóvel Explorado - Brasil"},
    {F::ReceitasDespesasAR, "Receitas e Despesas - Brasil"},
    {F::ResultadoAR, "Apuração do Resultado - Brasil"},
    {F::RebanhoAR, "Movimentação do Rebanho - Brasil"},
    {F::BensAR, "Bens da Atividade Rural - Brasil"},
    {F::DividasAR, "Dívidas Vinculadas à Atividade Rural - Brasil"},
    {F::ReceitasDespesasExteriorAR, "Receitas e Despesas - Exterior"},
    {F::GanhosCapitalImoveis, "Ganhos de Capital - Bens Imóveis"},
    {F::GanhosCapitalMoveis, "Ganhos de Capital - Bens Móveis"},
    {F::GanhosCapitalParticipacoes, "Ganhos de Capital - Participações Societárias"},
    {F::MoedaEstrangeiraReais, "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras"},
    {F::MoedaEstrangeiraMoeda, "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras"},
    {F::MoedaEstrangeiraReaisMoeda, "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras"},
    {F::MoedaEstrangeiraEspecie, "Moeda Estrangeira - Espécie"},
    {F::RendaVariavel, "Demonstrativo de Renda Variável"},
    {F::ResumoRendimentos, "Rendimentos Tributáveis e Deduções"},
    {F::ResumoCalculo, "Cálculo do Imposto"},
    {F::ResumoOutras, "Outras informações"},
    {F::ResumoSimplificada, "Resumo da Declaração"},
};

}  // namespace

const std::vector<NoArvore>& ArvoreFichas::nos(bool completa) { return completa ? kCompleta : kSimplificada; }

const char* ArvoreFichas::nomeFicha(Ficha ficha) {
    const auto it = kNomes.find(ficha);
    return it == kNomes.end() ? "" : it->second;
}

}  // namespace orva
