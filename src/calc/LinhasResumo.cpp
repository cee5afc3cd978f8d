#include "calc/LinhasResumo.hpp"

#include <vector>

namespace orva {

namespace {

using C = CalculosResumoCompleta;
using S = CalculosResumoSimples;
using P = LinhasResumo::Pagina;

template <class Resumo>
std::function<double(const Resumo&)> campo(double Resumo::*membro) {
    return [membro](const Resumo& r) { return r.*membro; };
}

constexpr const char* kTributaveis = "RENDIMENTOS TRIBUTÁVEIS";
constexpr const char* kDeducoes = "DEDUÇÕES";
constexpr const char* kDevido = "IMPOSTO DEVIDO";
constexpr const char* kPago = "IMPOSTO PAGO";
constexpr const char* kAPagar = "IMPOSTO A PAGAR";
constexpr const char* kEvolucao = "EVOLUÇÃO PATRIMONIAL";
constexpr const char* kOutras = "OUTRAS INFORMAÇÕES";
constexpr const char* kDesconto = "RENDIMENTOS TRIBUTÁVEIS E DESCONTO SIMPLIFICADO";
constexpr const char* kCalculo = "CÁLCULO DO IMPOSTO";

}  // namespace

std::span<const LinhasResumo::Linha<CalculosResumoCompleta>> LinhasResumo::completa() {
    static const std::vector<Linha<C>> linhas = {
        {P::Rendimentos, kTributaveis, "Recebidos de Pessoas Jurídicas pelo Titular", campo(&C::rendimentosPJTitular)},
        {P::Rendimentos, kTributaveis, "Recebidos de Pessoas Jurídicas pelos Dependentes",
         campo(&C::rendimentosPJDependentes)},
        {P::Rendimentos, kTributaveis, "Recebidos de Pessoas Físicas pelo Titular", campo(&C::rendimentosPFTitular)},
        {P::Rendimentos, kTributaveis, "Recebidos de Pessoas Físicas pelos Dependentes",
         campo(&C::rendimentosPFDependentes)},
        {P::Rendimentos, kTributaveis, "Recebidos do Exterior",
         [](const C& r) { return r.rendimentosExteriorTitular + r.rendimentosExteriorDependentes; }},
        {P::Rendimentos, kTributaveis, "Resultado Tributável da Atividade Rural",
         campo(&C::resultadoTributavelAtividadeRural)},
        {P::Rendimentos, kTributaveis, "TOTAL", campo(&C::totalRendimentosTributaveis)},
        {P::Rendimentos, kDeducoes, "Contribuição à Previdência Oficial", campo(&C::previdenciaOficial)},
        {P::Rendimentos, kDeducoes, "Contribuição à Previdência Privada e FAPI", campo(&C::previdenciaPrivadaFAPI)},
        {P::Rendimentos, kDeducoes, "Dependentes", campo(&C::dependentes)},
        {P::Rendimentos, kDeducoes, "Despesas com Instrução", campo(&C::instrucao)},
        {P::Rendimentos, kDeducoes, "Despesas Médicas", campo(&C::despesasMedicas)},
        {P::Rendimentos, kDeducoes, "Pensão Alimentícia Judicial", campo(&C::pensaoAlimenticia)},
        {P::Rendimentos, kDeducoes, "Livro Caixa", campo(&C::livroCaixa)},
        {P::Rendimentos, kDeducoes, "TOTAL", campo(&C::totalDeducoes)},
        {P::Calculo, kDevido, "Base de Cálculo", campo(&C::baseCalculo)},
        {P::Calculo, kDevido, "Imposto", campo(&C::imposto)},
        {P::Calculo, kDevido, "Dedução de Incentivo", campo(&C::deducaoIncentivo)},
        {P::Calculo, kDevido, "Imposto Devido", campo(&C::impostoDevido)},
        {P::Calculo, kPago, "Imposto Retido na Fonte do Titular", campo(&C::impostoRetidoFonteTitular)},
        {P::Calculo, kPago, "Imposto Retido na Fonte dos Dependentes", campo(&C::impostoRetidoFonteDependentes)},
        {P::Calculo, kPago, "Carnê-Leão", campo(&C::carneLeao)},
        {P::Calculo, kPago, "Imposto Complementar", campo(&C::impostoComplementar)},
        {P::Calculo, kPago, "Imposto Pago no Exterior", campo(&C::impostoPagoExterior)},
        {P::Calculo, kPago, "TOTAL", campo(&C::totalImpostoPago)},
        {P::Calculo, "", "IMPOSTO A RESTITUIR", campo(&C::impostoRestituir)},
        {P::Quotas, "", "SALDO DE IMPOSTO A PAGAR", campo(&C::saldoImpostoPagar)},
        {P::Calculo, kAPagar, "Ganho de Capital - Moeda em Espécie", campo(&C::impostoGanhoCapitalMoedaEspecie)},
        {P::Outras, kEvolucao, "Bens e Direitos em 31/12/2002", campo(&C::bensAnoAnterior)},
        {P::Outras, kEvolucao, "Bens e Direitos em 31/12/2003", campo(&C::bensAnoAtual)},
        {P::Outras, kEvolucao, "Dívidas e Ônus Reais em 31/12/2002", campo(&C::dividasAnoAnterior)},
        {P::Outras, kEvolucao, "Dívidas e Ônus Reais em 31/12/2003", campo(&C::dividasAnoAtual)},
        {P::Outras, kOutras, "Informações do Cônjuge", campo(&C::informacoesConjuge)},
        {P::Outras, kOutras, "Rendimentos Isentos e Não-Tributáveis", campo(&C::rendimentosIsentos)},
        {P::Outras, kOutras, "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", campo(&C::tributacaoExclusiva)},
        {P::Outras, kOutras, "Imposto Pago sobre Ganhos de Capital", campo(&C::impostoPagoGanhosCapital)},
        {P::Outras, kOutras, "Imposto Pago  Moeda Estrangeira - Bens, Dir. e Aplic. Fin. ",
         campo(&C::impostoPagoMoedaEstrangeiraBens)},
        {P::Outras, kOutras, "Imposto Pago sobre Renda Variável", campo(&C::impostoPagoRendaVariavel)},
    };
    return linhas;
}

// The assets and debts of the simplified page are asked of the facade
// directly, not of the holder: they are not among these lines.
std::span<const LinhasResumo::Linha<CalculosResumoSimples>> LinhasResumo::simplificada() {
    constexpr P pagina = P::Simplificada;
    static const std::vector<Linha<S>> linhas = {
        {pagina, kDesconto, "Rendimentos Tributáveis Recebidos de P.J. pelo Titular", campo(&S::rendimentosPJTitular)},
        {pagina, kDesconto, "Rend. Tributáveis Recebidos de P.J. pelos Dependentes",
         campo(&S::rendimentosPJDependentes)},
        {pagina, kDesconto, "Rend. Tributáveis Recebidos de Pessoa Física/Exterior", campo(&S::rendimentosPFExterior)},
        {pagina, kDesconto, "Resultado Tributável da Atividade Rural", campo(&S::resultadoTributavelAtividadeRural)},
        {pagina, kDesconto, "Total de Rendimentos Tributáveis", campo(&S::totalRendimentosTributaveis)},
        {pagina, kDesconto, "Desconto Simplificado", campo(&S::descontoSimplificado)},
        {pagina, kCalculo, "Base de Cálculo do Imposto", campo(&S::baseCalculo)},
        {pagina, kCalculo, "Imposto Devido", campo(&S::impostoDevido)},
        {pagina, kCalculo, "Imposto Retido na Fonte do Titular", campo(&S::impostoRetidoFonteTitular)},
        {pagina, kCalculo, "Imposto Retido na Fonte dos Dependentes", campo(&S::impostoRetidoFonteDependentes)},
        {pagina, kCalculo, "Carnê-leão e Imposto Complementar (Mensalão)", campo(&S::carneLeaoEComplementar)},
        {pagina, kCalculo, "Imposto a Restituir", campo(&S::impostoRestituir)},
        {pagina, kCalculo, "Saldo do Imposto a Pagar", campo(&S::saldoImpostoPagar)},
        {pagina, kCalculo, "Imposto a Pagar Ganhos de Capital - Moeda em Espécie",
         campo(&S::impostoPagarGanhoCapitalMoedaEspecie)},
        {pagina, kOutras, "Rendimentos Isentos e Não-Tributáveis", campo(&S::rendimentosIsentos)},
        {pagina, kOutras, "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", campo(&S::tributacaoExclusiva)},
    };
    return linhas;
}

}  // namespace orva
