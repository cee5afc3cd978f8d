/*
 * Provides a constant table with one rule for each calculation figure. Each entry holds the
 * figure, its key, its title and the text of its rule. Two compile-time checks guarantee that the
 * table covers every figure in enum order, so a figure can be looked up by direct indexing and a
 * key by a linear search. The file also gives the display name of each calculation operation. Keys
 * do not always follow the figure's name: ImpostoTabela is "imposto" and the transported lines are
 * "transporte02" to "transporte08".
 */
#include "model/RegrasCalculo.hpp"

#include <array>
#include <cstddef>

namespace orva {

namespace {

using F = FiguraCalculo;
using R = RegrasCalculo::Regra;

// Every figure, in the order of FiguraCalculo.
constexpr auto kRegras = std::to_array<R>({
    {F::RendimentosPJTitular, "rendimentosPJTitular",
     "Rendimentos Recebidos de Pessoas Jurídicas pelo Titular",
     "Soma dos rendimentos de cada fonte pagadora pessoa jurídica do titular, arredondada ao centavo"},
    {F::RendimentosPJDependentes, "rendimentosPJDependentes",
     "Rendimentos Recebidos de Pessoas Jurídicas pelos Dependentes",
     "Soma dos rendimentos de cada fonte pagadora pessoa jurídica dos dependentes, arredondada ao centavo"},
    {F::RendimentosPFTitular, "rendimentosPFTitular", "Rendimentos Recebidos de Pessoas Físicas pelo Titular",
     "Soma dos rendimentos de pessoas físicas de cada mês do titular, arredondada ao centavo"},
    {F::RendimentosPFDependentes, "rendimentosPFDependentes",
     "Rendimentos Recebidos de Pessoas Físicas pelos Dependentes",
     "Soma dos rendimentos de pessoas físicas de cada mês dos dependentes, arredondada ao centavo"},
    {F::RendimentosExteriorTitular, "rendimentosExteriorTitular", "Rendimentos do Exterior do Titular",
     "Soma dos rendimentos do exterior de cada mês do titular, arredondada ao centavo"},
    {F::RendimentosExteriorDependentes, "rendimentosExteriorDependentes",
     "Rendimentos do Exterior dos Dependentes",
     "Soma dos rendimentos do exterior de cada mês dos dependentes, arredondada ao centavo"},
    {F::RendimentosExterior, "rendimentosExterior", "Rendimentos Recebidos do Exterior",
     "Rendimentos do exterior = Titular + Dependentes"},
    {F::RendimentosPFExterior, "rendimentosPFExterior",
     "Rend. Tributáveis Recebidos de Pessoa Física/Exterior",
     "Rendimentos de pessoa física e do exterior = Titular + Dependentes, arredondado ao centavo"},
    {F::ResultadoTributavelARBrasil, "resultadoTributavelARBrasil",
     "Resultado Tributável da Atividade Rural - Brasil",
     "Resultado tributável = arbitramento, quando não é zero e não passa do resultado após a compensação; "
     "senão, o resultado após a compensação"},
    {F::ResultadoTributavelARExterior, "resultadoTributavelARExterior",
     "Resultado Tributável da Atividade Rural - Exterior",
     "Resultado tributável = arbitramento, quando não é zero e não passa do resultado após a compensação; "
     "senão, o resultado após a compensação"},
    {F::ResultadoAtividadeRural, "resultadoAtividadeRural", "Resultado da Atividade Rural",
     "Brasil + Exterior, arredondado ao centavo; o prejuízo de um país não reduz o lucro do outro, e dois "
     "prejuízos se somam"},
    {F::ResultadoTributavelAtividadeRural, "resultadoTributavelAtividadeRural",
     "Resultado Tributável da Atividade Rural",
     "Resultado da atividade rural, nunca negativo: o prejuízo entra como zero"},
    {F::TotalRendimentosTributaveis, "totalRendimentosTributaveis", "Total dos Rendimentos Tributáveis",
     "Total dos rendimentos tributáveis = soma dos rendimentos de cada origem, arredondada ao centavo"},
    {F::PrevidenciaOficial, "previdenciaOficial", "Contribuição à Previdência Oficial",
     "Previdência oficial das fontes pagadoras pessoa jurídica e dos meses, do titular e dos dependentes, "
     "arredondada ao centavo"},
    {F::Dependentes, "dependentes", "Dedução de Dependentes", "R$ 1.272,00 por dependente informado"},
    {F::InstrucaoTitularInformada, "instrucaoTitularInformada",
     "Despesas com Instrução do Titular Informadas",
     "Pagamentos de código 01 (líquidos de reembolso), nunca negativos, arredondados ao centavo"},
    {F::InstrucaoTitular, "instrucaoTitular", "Despesas com Instrução do Titular",
     "Instrução do titular até o limite de R$ 1.998,00"},
    {F::InstrucaoDependentes, "instrucaoDependentes", "Despesas com Instrução dos Dependentes",
     "Soma, por dependente, dos pagamentos de código 02, cada um até R$ 1.998,00"},
    {F::InstrucaoAlimentandos, "instrucaoAlimentandos", "Despesas com Instrução dos Alimentandos",
     "Soma, por alimentando, dos pagamentos de código 03, cada um até R$ 1.998,00"},
    {F::Instrucao, "instrucao", "Despesas com Instrução",
     "Instrução = dependentes + alimentandos + titular, arredondada ao centavo"},
    {F::DespesasMedicas, "despesasMedicas", "Despesas Médicas",
     "Pagamentos de códigos 04 e 05 (líquidos de reembolso), nunca negativos, arredondados ao centavo"},
    {F::PensaoAlimenticia, "pensaoAlimenticia", "Pensão Alimentícia Judicial",
     "Pagamentos de código 06 (líquidos de reembolso), nunca negativos, arredondados ao centavo"},
    {F::LivroCaixaTitular, "livroCaixaTitular", "Livro Caixa do Titular",
     "Soma do livro caixa de cada mês do titular, arredondada ao centavo"},
    {F::LivroCaixaDependentes, "livroCaixaDependentes", "Livro Caixa dos Dependentes",
     "Soma do livro caixa de cada mês dos dependentes, arredondada ao centavo"},
    {F::LivroCaixa, "livroCaixa", "Livro Caixa", "Livro caixa = Titular + Dependentes"},
    {F::PrevidenciaPrivadaInformada, "previdenciaPrivadaInformada", "Previdência Privada Informada",
     "Pagamentos de código 07 (líquidos de reembolso), nunca negativos, arredondados ao centavo"},
    {F::FAPI, "fapi", "FAPI",
     "Pagamentos de código 08 (líquidos de reembolso), nunca negativos, arredondados ao centavo"},
    {F::PrevidenciaPrivadaEFAPI, "previdenciaPrivadaEFAPI", "Previdência Privada e FAPI Informadas",
     "Previdência privada + FAPI"},
    {F::LimitePrevidenciaPrivada, "limitePrevidenciaPrivada", "Limite da Previdência Privada e FAPI",
     "Limite de 12% dos rendimentos tributáveis, arredondado ao centavo"},
    {F::PrevidenciaPrivada, "previdenciaPrivadaFAPI", "Contribuição à Previdência Privada e FAPI",
     "Previdência privada e FAPI até o limite de 12% dos rendimentos tributáveis"},
    {F::TotalDeducoes, "totalDeducoes", "Total das Deduções",
     "Total das deduções = soma das deduções legais, arredondada ao centavo"},
    {F::DescontoSimplificado, "descontoSimplificado", "Desconto Simplificado",
     "Limite de 20% dos rendimentos tributáveis, até R$ 9.400,00"},
    {F::BaseCalculo, "baseCalculo", "Base de Cálculo",
     "Base de cálculo = Total dos rendimentos tributáveis − Total das deduções, nunca negativa"},
    {F::ImpostoTabela, "imposto", "Imposto",
     "Imposto pela tabela progressiva anual: base × alíquota − parcela a deduzir da faixa da base"},
    {F::IncentivoEstatutoCrianca, "incentivoEstatutoCrianca",
     "Doações ao Estatuto da Criança e do Adolescente",
     "Pagamentos de código 09 (líquidos de reembolso), nunca negativos, arredondados ao centavo"},
    {F::IncentivoCultura, "incentivoCultura", "Incentivo à Cultura",
     "Pagamentos de código 10 (líquidos de reembolso), nunca negativos, arredondados ao centavo"},
    {F::IncentivoAudiovisual, "incentivoAudiovisual", "Incentivo à Atividade Audiovisual",
     "Pagamentos de código 11 (líquidos de reembolso), nunca negativos, arredondados ao centavo"},
    {F::TotalIncentivos, "totalIncentivos", "Total dos Incentivos",
     "Audiovisual + Estatuto da Criança e do Adolescente + Cultura, arredondado ao centavo"},
    {F::LimiteIncentivo, "limiteIncentivo", "Limite da Dedução de Incentivo",
     "Limite de 6% do imposto, arredondado ao centavo"},
    {F::DeducaoIncentivo, "deducaoIncentivo", "Dedução de Incentivo",
     "Incentivos até o limite de 6% do imposto"},
    {F::ImpostoDevido, "impostoDevido", "Imposto Devido", "Imposto devido = Imposto − Dedução de incentivo"},
    {F::RendimentosSemExterior, "rendimentosSemExterior", "Rendimentos Tributáveis sem os do Exterior",
     "Total dos rendimentos tributáveis − Rendimentos do exterior, arredondado ao centavo"},
    {F::LimitePrevidenciaSemExterior, "limitePrevidenciaSemExterior",
     "Limite da Previdência Privada sem os Rendimentos do Exterior",
     "Limite de 12% dos rendimentos tributáveis sem os do exterior, arredondado ao centavo"},
    {F::PrevidenciaPrivadaSemExterior, "previdenciaPrivadaSemExterior",
     "Previdência Privada e FAPI sem os Rendimentos do Exterior",
     "Previdência privada e FAPI dedutíveis, de novo limitadas pelos rendimentos sem os do exterior"},
    {F::DeducoesSemExterior, "deducoesSemExterior", "Deduções sem os Rendimentos do Exterior",
     "Total das deduções − Previdência privada e FAPI + a mesma limitada de novo, arredondado ao centavo"},
    {F::BaseSemExterior, "baseSemExterior", "Base de Cálculo sem os Rendimentos do Exterior",
     "Rendimentos sem os do exterior − Deduções sem os do exterior (pode ser negativa)"},
    {F::ImpostoTabelaSemExterior, "impostoTabelaSemExterior", "Imposto sem os Rendimentos do Exterior",
     "Imposto pela tabela progressiva anual sobre a base sem os rendimentos do exterior"},
    {F::LimiteIncentivoSemExterior, "limiteIncentivoSemExterior",
     "Limite da Dedução de Incentivo sem os Rendimentos do Exterior",
     "Limite de 6% do imposto sem os rendimentos do exterior, arredondado ao centavo"},
    {F::DeducaoIncentivoSemExterior, "deducaoIncentivoSemExterior",
     "Dedução de Incentivo sem os Rendimentos do Exterior",
     "Incentivos até o limite de 6% do imposto sem os rendimentos do exterior"},
    {F::ImpostoSemRendimentosExterior, "impostoSemRendimentosExterior",
     "Imposto Devido sem os Rendimentos do Exterior",
     "Imposto sem os rendimentos do exterior − Dedução de incentivo correspondente"},
    {F::LimiteImpostoExterior, "limiteImpostoExterior", "Limite do Imposto Pago no Exterior",
     "Imposto devido − Imposto devido sem os rendimentos do exterior, nunca negativo"},
    {F::ImpostoPagoExterior, "impostoPagoExterior", "Imposto Pago no Exterior",
     "Imposto pago no exterior informado, até o limite do imposto correspondente aos rendimentos do "
     "exterior"},
    {F::ImpostoRetidoPJTitular, "impostoRetidoFonteTitular", "Imposto Retido na Fonte do Titular",
     "Soma do imposto retido por cada fonte pagadora pessoa jurídica do titular, arredondada ao centavo"},
    {F::ImpostoRetidoPJDependentes, "impostoRetidoFonteDependentes",
     "Imposto Retido na Fonte dos Dependentes",
     "Soma do imposto retido por cada fonte pagadora pessoa jurídica dos dependentes, arredondada ao "
     "centavo"},
    {F::CarneLeaoTitular, "carneLeaoTitular", "Carnê-Leão do Titular",
     "Soma do carnê-leão de cada mês do titular, arredondada ao centavo"},
    {F::CarneLeaoDependentes, "carneLeaoDependentes", "Carnê-Leão dos Dependentes",
     "Soma do carnê-leão de cada mês dos dependentes, arredondada ao centavo"},
    {F::CarneLeao, "carneLeao", "Carnê-Leão", "Carnê-leão = Titular + Dependentes"},
    {F::ImpostoComplementar, "impostoComplementar", "Imposto Complementar",
     "Imposto complementar, como informado"},
    {F::CarneLeaoEComplementar, "carneLeaoEComplementar", "Carnê-leão e Imposto Complementar (Mensalão)",
     "Carnê-leão e imposto complementar do titular e dos dependentes, arredondados ao centavo"},
    {F::TotalImpostoPago, "totalImpostoPago", "Total do Imposto Pago",
     "Total do imposto pago = imposto retido na fonte + carnê-leão + imposto complementar + imposto pago no "
     "exterior"},
    {F::SaldoImposto, "saldoImposto", "Saldo do Imposto",
     "Saldo = Imposto devido − Total do imposto pago, arredondado ao centavo"},
    {F::ImpostoAPagar, "impostoAPagar", "Saldo do Imposto a Pagar", "O saldo, quando positivo; senão zero"},
    {F::ImpostoARestituir, "impostoARestituir", "Imposto a Restituir",
     "O saldo negativo, sem o sinal; senão zero"},
    {F::BensAnoAnterior, "bensAnoAnterior", "Bens e Direitos em 31/12/2002",
     "Soma dos valores em 31/12/2002 de cada bem, arredondada ao centavo"},
    {F::BensAnoAtual, "bensAnoAtual", "Bens e Direitos em 31/12/2003",
     "Soma dos valores em 31/12/2003 de cada bem, arredondada ao centavo"},
    {F::DividasAnoAnterior, "dividasAnoAnterior", "Dívidas e Ônus Reais em 31/12/2002",
     "Soma dos valores em 31/12/2002 de cada dívida, arredondada ao centavo"},
    {F::DividasAnoAtual, "dividasAnoAtual", "Dívidas e Ônus Reais em 31/12/2003",
     "Soma dos valores em 31/12/2003 de cada dívida, arredondada ao centavo"},
    {F::InformacoesConjuge, "informacoesConjuge", "Informações do Cônjuge",
     "O resultado da ficha Informações do Cônjuge"},
    {F::RendimentosIsentos, "rendimentosIsentos", "Rendimentos Isentos e Não-Tributáveis",
     "Total dos rendimentos isentos e não-tributáveis, com os transportados dos demonstrativos"},
    {F::TributacaoExclusiva, "tributacaoExclusiva", "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva",
     "Total dos rendimentos sujeitos à tributação exclusiva, com os transportados dos demonstrativos"},
    {F::ImpostoPagoGanhosCapital, "impostoPagoGanhosCapital", "Imposto Pago sobre Ganhos de Capital",
     "Imposto pago do demonstrativo de ganhos de capital"},
    {F::ImpostoPagoRendaVariavel, "impostoPagoRendaVariavel", "Imposto Pago sobre Renda Variável",
     "Soma do imposto pago de cada mês do demonstrativo de renda variável"},
    {F::ImpostoPagoMoedaEstrangeiraBens, "impostoPagoMoedaEstrangeiraBens",
     "Imposto Pago Moeda Estrangeira - Bens, Dir. e Aplic. Fin.",
     "Imposto pago do demonstrativo de ganhos em moeda estrangeira (bens, direitos e aplicações)"},
    {F::ImpostoPagoMoedaEstrangeiraEspecie, "impostoPagoMoedaEstrangeiraEspecie",
     "Ganho de Capital - Moeda em Espécie",
     "Imposto do demonstrativo de ganhos em moeda estrangeira em espécie"},
    {F::ParcelaIsentaAtividadeRural, "transporte02", "02. Parcela Isenta Correspondente à Atividade Rural",
     "Resultado não-tributável do Brasil + do exterior, arredondado ao centavo"},
    {F::ParcelaIsentaGanhosCapital, "transporte03", "03. Parcela Isenta Proveniente de Ganhos de Capital",
     "Pequeno valor + único imóvel + redução, do demonstrativo de ganhos de capital, arredondado ao centavo"},
    {F::ParcelaIsentaMoedaEstrangeira, "transporte04",
     "04. Parcela Isenta Proveniente de Ganhos de Capital Moeda Estrangeira",
     "Parcela isenta do demonstrativo de ganhos em moeda estrangeira"},
    {F::SubtotalIsentos, "subtotalIsentos", "Subtotal dos Rendimentos Isentos Transportados",
     "Linhas 02 + 03 + 04"},
    {F::GanhosCapital, "transporte05", "05. Ganhos de Capital na Alienação de Bens e/ou Direitos",
     "Ganhos tributados exclusivamente do demonstrativo de ganhos de capital"},
    {F::GanhosMoedaEstrangeiraBens, "transporte06",
     "06. Ganhos de Capital na Alienação de Bens, Direitos e Aplicações Financeiras Adquiridos em Moeda "
     "Estrangeira",
     "Ganhos tributados exclusivamente do demonstrativo de moeda estrangeira (bens, direitos e aplicações)"},
    {F::GanhosMoedaEstrangeiraEspecie, "transporte07",
     "07. Ganhos de Capital na Alienação de Moeda Estrangeira em Espécie",
     "Ganhos tributados exclusivamente do demonstrativo de moeda estrangeira em espécie"},
    {F::GanhosLiquidosRendaVariavel, "transporte08", "08. Ganhos Líquidos em Renda Variável",
     "Bases de cálculo do ano − imposto pago − IR na fonte de day-trade, nunca negativo"},
    {F::SubtotalExclusivos, "subtotalExclusivos", "Subtotal dos Rendimentos Exclusivos Transportados",
     "Linhas 05 + 06 + 07 + 08"},
    {F::ResultadoIARBrasil, "resultadoIARBrasil", "Resultado I - Brasil",
     "Resultado I = Receita bruta − Despesas"},
    {F::ResultadoIARExterior, "resultadoIARExterior", "Resultado I - Exterior",
     "Resultado em dólares dos países × cotação do dólar, arredondado ao centavo"},
    {F::ResultadoAposCompensacaoARBrasil, "resultadoAposCompensacaoARBrasil",
     "Resultado Após a Compensação de Prejuízos - Brasil", "Resultado I − prejuízo de exercícios anteriores"},
    {F::ResultadoAposCompensacaoARExterior, "resultadoAposCompensacaoARExterior",
     "Resultado Após a Compensação de Prejuízos - Exterior",
     "Resultado I − prejuízo de exercícios anteriores"},
    {F::ArbitramentoARBrasil, "arbitramentoARBrasil", "Arbitramento - Brasil",
     "20% da receita bruta, arredondado ao centavo"},
    {F::ArbitramentoARExterior, "arbitramentoARExterior", "Arbitramento - Exterior",
     "Opção pelo arbitramento, como informada"},
    {F::ResultadoNaoTributavelARBrasil, "resultadoNaoTributavelARBrasil", "Resultado Não-Tributável - Brasil",
     "Resultado I + venda para entrega futura − adiantamento − resultado tributável (se positivo), nunca "
     "negativo"},
    {F::ResultadoNaoTributavelARExterior, "resultadoNaoTributavelARExterior",
     "Resultado Não-Tributável - Exterior",
     "Resultado I + venda para entrega futura − adiantamento − resultado tributável (se positivo), nunca "
     "negativo"},
    {F::BasesRendaVariavel, "basesRendaVariavel", "Bases de Cálculo da Renda Variável",
     "Soma das bases de cálculo (operações comuns e day-trade) de cada mês"},
    {F::IRFonteRendaVariavel, "irFonteRendaVariavel", "IR na Fonte de Day-Trade",
     "Soma do IR na fonte de day-trade de cada mês"},
});

// Fim works as the count of figures, so adding a figure without adding its rule, or the reverse,
// stops the build.
static_assert(kRegras.size() == static_cast<std::size_t>(F::Fim), "uma regra por figura");

// Evaluated at compile time; it walks the table and checks that each entry's figura equals its
// position.
constexpr bool emOrdem() {
    // For example, if two adjacent entries are swapped, the first one no longer matches its index
    // and the function returns false.
    for (std::size_t i = 0; i < kRegras.size(); ++i)
        if (static_cast<std::size_t>(kRegras[i].figura) != i) return false;
    return true;
}
// This order guarantee is what lets regra() index the table by the figure's number without
// searching.
static_assert(emOrdem(), "as regras seguem a ordem das figuras");

}  // namespace

// The figure must be below Fim: the table has exactly Fim entries and no index is checked.
const RegrasCalculo::Regra& RegrasCalculo::regra(FiguraCalculo figura) {
    // Direct indexing is correct only because of the two static_asserts above.
    return kRegras[static_cast<std::size_t>(figura)];
}

// Turns a stored or external key back into its figure. The comparison is exact and case-sensitive,
// and the first matching entry wins.
std::optional<FiguraCalculo> RegrasCalculo::porChave(std::string_view chave) {
    // A linear scan over the table; a key cannot be derived from the enum's name, because names
    // such as PrevidenciaPrivada use the key "previdenciaPrivadaFAPI".
    for (const R& r : kRegras)
        if (chave == r.chave) return r.figura;
    // Unknown keys, including differences only in letter case, give no figure rather than an
    // error.
    return std::nullopt;
}

// Gives the display name of each operation. Every enumerator has its own case and there is no
// default, so the switch lists the enum in full.
const char* RegrasCalculo::operacao(OperacaoCalculo operacao) {
    switch (operacao) {
        case OperacaoCalculo::Soma:
            return "Soma";
        case OperacaoCalculo::Produto:
            return "Produto";
        case OperacaoCalculo::Limite:
            return "Limite";
        // Minimo caps its single operand at `limite`, so the name refers to that limit.
        case OperacaoCalculo::Minimo:
            return "Mínimo com o limite";
        // Unlike Minimo, the cap applies to each operand before the sum.
        case OperacaoCalculo::SomaLimitadaCada:
            return "Soma, cada parcela até o limite";
        // A rate applied to the operand, bounded above by `limite`.
        case OperacaoCalculo::DescontoLimitado:
            return "Percentual com teto";
        case OperacaoCalculo::TabelaProgressiva:
            return "Tabela progressiva";
        // The two following names describe how a signed balance is split: the positive part to pay
        // and the negative part to refund.
        case OperacaoCalculo::ParteAPagar:
            return "Parte positiva";
        case OperacaoCalculo::ParteARestituir:
            return "Parte negativa";
        // Copia passes a value through unchanged, which is shown as a transport of the value from
        // another place.
        case OperacaoCalculo::Copia:
            return "Transporte";
        // A loss in Brazil never reduces a profit abroad, and the reverse also holds.
        case OperacaoCalculo::CompensacaoPaises:
            return "Compensação entre países";
        case OperacaoCalculo::Arbitramento:
            return "Arbitramento";
    }
    // Reached only by a value outside the listed enumerators, such as one made by a cast.
    return "";
}

}  // namespace orva
