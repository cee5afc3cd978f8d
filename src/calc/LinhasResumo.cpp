/*
 * Builds, once, the two tables of summary lines: one for the complete model and one for the
 * simplified. Each is a static vector filled on the first call and handed out as a read-only span
 * over it. Every line reads its amount from the summary holder through a std::function, most of
 * them made by campo from a pointer to a double member. Each line also names the figure of the
 * calculation its explanation leads to. A line's place in its vector is its place in the order
 * shown.
 */
#include "calc/LinhasResumo.hpp"

#include <vector>

namespace orva {

namespace {

using C = CalculosResumoCompleta;
using S = CalculosResumoSimples;
using P = LinhasResumo::Pagina;
using Fig = FiguraCalculo;

// Turns a pointer to a double member into a reader of that member: campo(&C::imposto) applied to a
// summary r returns r.imposto. The pointer is captured by value, so the reader holds nothing else.
template <class Resumo>
std::function<double(const Resumo&)> campo(double Resumo::*membro) {
    return [membro](const Resumo& r) { return r.*membro; };
}

// Headings written once here and used by every line of their group, in both tables.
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
    // A function-local static: built on the first call, thread-safely under the language's rules,
    // and alive until the program ends, so the span returned stays valid. The exterior line is the
    // one reader not made by campo; it adds the exterior income of the titular and of the
    // dependants. The balance line comes right after the refund line but belongs to the Quotas
    // page. The capital gain line after it goes back to the Calculo page, under IMPOSTO A PAGAR.
    static const std::vector<Linha<C>> linhas = {
        {P::Rendimentos, kTributaveis, "Recebidos de Pessoas Jurídicas pelo Titular",
         campo(&C::rendimentosPJTitular), Fig::RendimentosPJTitular},
        {P::Rendimentos, kTributaveis, "Recebidos de Pessoas Jurídicas pelos Dependentes",
         campo(&C::rendimentosPJDependentes), Fig::RendimentosPJDependentes},
        {P::Rendimentos, kTributaveis, "Recebidos de Pessoas Físicas pelo Titular",
         campo(&C::rendimentosPFTitular), Fig::RendimentosPFTitular},
        {P::Rendimentos, kTributaveis, "Recebidos de Pessoas Físicas pelos Dependentes",
         campo(&C::rendimentosPFDependentes), Fig::RendimentosPFDependentes},
        {P::Rendimentos, kTributaveis, "Recebidos do Exterior",
         [](const C& r) { return r.rendimentosExteriorTitular + r.rendimentosExteriorDependentes; },
         Fig::RendimentosExterior},
        {P::Rendimentos, kTributaveis, "Resultado Tributável da Atividade Rural",
         campo(&C::resultadoTributavelAtividadeRural), Fig::ResultadoTributavelAtividadeRural},
        {P::Rendimentos, kTributaveis, "TOTAL", campo(&C::totalRendimentosTributaveis),
         Fig::TotalRendimentosTributaveis, true},
        {P::Rendimentos, kDeducoes, "Contribuição à Previdência Oficial", campo(&C::previdenciaOficial),
         Fig::PrevidenciaOficial},
        {P::Rendimentos, kDeducoes, "Contribuição à Previdência Privada e FAPI",
         campo(&C::previdenciaPrivadaFAPI), Fig::PrevidenciaPrivada},
        {P::Rendimentos, kDeducoes, "Dependentes", campo(&C::dependentes), Fig::Dependentes},
        {P::Rendimentos, kDeducoes, "Despesas com Instrução", campo(&C::instrucao), Fig::Instrucao},
        {P::Rendimentos, kDeducoes, "Despesas Médicas", campo(&C::despesasMedicas), Fig::DespesasMedicas},
        {P::Rendimentos, kDeducoes, "Pensão Alimentícia Judicial", campo(&C::pensaoAlimenticia),
         Fig::PensaoAlimenticia},
        {P::Rendimentos, kDeducoes, "Livro Caixa", campo(&C::livroCaixa), Fig::LivroCaixa},
        {P::Rendimentos, kDeducoes, "TOTAL", campo(&C::totalDeducoes), Fig::TotalDeducoes, true},
        {P::Calculo, kDevido, "Base de Cálculo", campo(&C::baseCalculo), Fig::BaseCalculo},
        {P::Calculo, kDevido, "Imposto", campo(&C::imposto), Fig::ImpostoTabela},
        {P::Calculo, kDevido, "Dedução de Incentivo", campo(&C::deducaoIncentivo), Fig::DeducaoIncentivo},
        {P::Calculo, kDevido, "Imposto Devido", campo(&C::impostoDevido), Fig::ImpostoDevido},
        {P::Calculo, kPago, "Imposto Retido na Fonte do Titular", campo(&C::impostoRetidoFonteTitular),
         Fig::ImpostoRetidoPJTitular},
        {P::Calculo, kPago, "Imposto Retido na Fonte dos Dependentes",
         campo(&C::impostoRetidoFonteDependentes), Fig::ImpostoRetidoPJDependentes},
        {P::Calculo, kPago, "Carnê-Leão", campo(&C::carneLeao), Fig::CarneLeao},
        {P::Calculo, kPago, "Imposto Complementar", campo(&C::impostoComplementar), Fig::ImpostoComplementar},
        {P::Calculo, kPago, "Imposto Pago no Exterior", campo(&C::impostoPagoExterior),
         Fig::ImpostoPagoExterior},
        {P::Calculo, kPago, "TOTAL", campo(&C::totalImpostoPago), Fig::TotalImpostoPago, true},
        {P::Calculo, "", "IMPOSTO A RESTITUIR", campo(&C::impostoRestituir), Fig::ImpostoARestituir, true},
        {P::Quotas, "", "SALDO DE IMPOSTO A PAGAR", campo(&C::saldoImpostoPagar), Fig::ImpostoAPagar, true},
        {P::Calculo, kAPagar, "Ganho de Capital - Moeda em Espécie",
         campo(&C::impostoGanhoCapitalMoedaEspecie), Fig::ImpostoPagoMoedaEstrangeiraEspecie},
        {P::Outras, kEvolucao, "Bens e Direitos em 31/12/2002", campo(&C::bensAnoAnterior),
         Fig::BensAnoAnterior},
        {P::Outras, kEvolucao, "Bens e Direitos em 31/12/2003", campo(&C::bensAnoAtual), Fig::BensAnoAtual},
        {P::Outras, kEvolucao, "Dívidas e Ônus Reais em 31/12/2002", campo(&C::dividasAnoAnterior),
         Fig::DividasAnoAnterior},
        {P::Outras, kEvolucao, "Dívidas e Ônus Reais em 31/12/2003", campo(&C::dividasAnoAtual),
         Fig::DividasAnoAtual},
        {P::Outras, kOutras, "Informações do Cônjuge", campo(&C::informacoesConjuge),
         Fig::InformacoesConjuge},
        {P::Outras, kOutras, "Rendimentos Isentos e Não-Tributáveis", campo(&C::rendimentosIsentos),
         Fig::RendimentosIsentos},
        {P::Outras, kOutras, "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva",
         campo(&C::tributacaoExclusiva), Fig::TributacaoExclusiva},
        {P::Outras, kOutras, "Imposto Pago sobre Ganhos de Capital", campo(&C::impostoPagoGanhosCapital),
         Fig::ImpostoPagoGanhosCapital},
        {P::Outras, kOutras, "Imposto Pago  Moeda Estrangeira - Bens, Dir. e Aplic. Fin. ",
         campo(&C::impostoPagoMoedaEstrangeiraBens), Fig::ImpostoPagoMoedaEstrangeiraBens},
        {P::Outras, kOutras, "Imposto Pago sobre Renda Variável", campo(&C::impostoPagoRendaVariavel),
         Fig::ImpostoPagoRendaVariavel},
    };
    // The vector converts to a span of const lines, so callers can read the table but can neither
    // change it nor grow it.
    return linhas;
}

// The assets and debts of the simplified page are asked of the facade
// directly, not of the holder: they are not among these lines.
std::span<const LinhasResumo::Linha<CalculosResumoSimples>> LinhasResumo::simplificada() {
    // Every line of the simplified model is on its one page, so the page is written once and
    // shared.
    constexpr P pagina = P::Simplificada;
    // None of these lines is highlighted; each keeps destaque false. Several lead to the same
    // FiguraCalculo as a line of the complete table: base, tax due, withheld tax, refund, balance,
    // capital gain in cash, and exempt and exclusive income. The income from individuals and
    // abroad, the simplified discount and the combined carnê-leão appear in no line of the
    // complete table.
    static const std::vector<Linha<S>> linhas = {
        {pagina, kDesconto, "Rendimentos Tributáveis Recebidos de P.J. pelo Titular",
         campo(&S::rendimentosPJTitular), Fig::RendimentosPJTitular},
        {pagina, kDesconto, "Rend. Tributáveis Recebidos de P.J. pelos Dependentes",
         campo(&S::rendimentosPJDependentes), Fig::RendimentosPJDependentes},
        {pagina, kDesconto, "Rend. Tributáveis Recebidos de Pessoa Física/Exterior",
         campo(&S::rendimentosPFExterior), Fig::RendimentosPFExterior},
        {pagina, kDesconto, "Resultado Tributável da Atividade Rural",
         campo(&S::resultadoTributavelAtividadeRural), Fig::ResultadoTributavelAtividadeRural},
        {pagina, kDesconto, "Total de Rendimentos Tributáveis", campo(&S::totalRendimentosTributaveis),
         Fig::TotalRendimentosTributaveis},
        {pagina, kDesconto, "Desconto Simplificado", campo(&S::descontoSimplificado),
         Fig::DescontoSimplificado},
        {pagina, kCalculo, "Base de Cálculo do Imposto", campo(&S::baseCalculo), Fig::BaseCalculo},
        {pagina, kCalculo, "Imposto Devido", campo(&S::impostoDevido), Fig::ImpostoDevido},
        {pagina, kCalculo, "Imposto Retido na Fonte do Titular", campo(&S::impostoRetidoFonteTitular),
         Fig::ImpostoRetidoPJTitular},
        {pagina, kCalculo, "Imposto Retido na Fonte dos Dependentes",
         campo(&S::impostoRetidoFonteDependentes), Fig::ImpostoRetidoPJDependentes},
        {pagina, kCalculo, "Carnê-leão e Imposto Complementar (Mensalão)", campo(&S::carneLeaoEComplementar),
         Fig::CarneLeaoEComplementar},
        {pagina, kCalculo, "Imposto a Restituir", campo(&S::impostoRestituir), Fig::ImpostoARestituir},
        {pagina, kCalculo, "Saldo do Imposto a Pagar", campo(&S::saldoImpostoPagar), Fig::ImpostoAPagar},
        {pagina, kCalculo, "Imposto a Pagar Ganhos de Capital - Moeda em Espécie",
         campo(&S::impostoPagarGanhoCapitalMoedaEspecie), Fig::ImpostoPagoMoedaEstrangeiraEspecie},
        {pagina, kOutras, "Rendimentos Isentos e Não-Tributáveis", campo(&S::rendimentosIsentos),
         Fig::RendimentosIsentos},
        {pagina, kOutras, "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva",
         campo(&S::tributacaoExclusiva), Fig::TributacaoExclusiva},
    };
    // As in completa, the span points into the static vector and stays valid for the life of the
    // program.
    return linhas;
}

}  // namespace orva
