#pragma once
// The figures of a return's computation that can be explained: every figure of
// the summary pages, of the tax computation of both models, of the transports
// and of the rural and variable-income results, and the intermediate figures
// they are made of. RegrasCalculo gives each its key, its name and its rule.
#include <cstdint>

namespace orva {

enum class FiguraCalculo : std::uint8_t {
    // Taxable income
    RendimentosPJTitular,
    RendimentosPJDependentes,
    RendimentosPFTitular,
    RendimentosPFDependentes,
    RendimentosExteriorTitular,
    RendimentosExteriorDependentes,
    RendimentosExterior,
    RendimentosPFExterior,
    ResultadoTributavelARBrasil,
    ResultadoTributavelARExterior,
    ResultadoAtividadeRural,
    ResultadoTributavelAtividadeRural,
    TotalRendimentosTributaveis,
    // Legal deductions and the standard discount
    PrevidenciaOficial,
    Dependentes,
    InstrucaoTitularInformada,
    InstrucaoTitular,
    InstrucaoDependentes,
    InstrucaoAlimentandos,
    Instrucao,
    DespesasMedicas,
    PensaoAlimenticia,
    LivroCaixaTitular,
    LivroCaixaDependentes,
    LivroCaixa,
    PrevidenciaPrivadaInformada,
    FAPI,
    PrevidenciaPrivadaEFAPI,
    LimitePrevidenciaPrivada,
    PrevidenciaPrivada,
    TotalDeducoes,
    DescontoSimplificado,
    // Tax
    BaseCalculo,
    ImpostoTabela,
    IncentivoEstatutoCrianca,
    IncentivoCultura,
    IncentivoAudiovisual,
    TotalIncentivos,
    LimiteIncentivo,
    DeducaoIncentivo,
    ImpostoDevido,
    // The limit of the tax paid abroad: the return worked out again without the income from abroad
    RendimentosSemExterior,
    LimitePrevidenciaSemExterior,
    PrevidenciaPrivadaSemExterior,
    DeducoesSemExterior,
    BaseSemExterior,
    ImpostoTabelaSemExterior,
    LimiteIncentivoSemExterior,
    DeducaoIncentivoSemExterior,
    ImpostoSemRendimentosExterior,
    LimiteImpostoExterior,
    ImpostoPagoExterior,
    // Tax paid and the balance
    ImpostoRetidoPJTitular,
    ImpostoRetidoPJDependentes,
    CarneLeaoTitular,
    CarneLeaoDependentes,
    CarneLeao,
    ImpostoComplementar,
    CarneLeaoEComplementar,
    TotalImpostoPago,
    SaldoImposto,
    ImpostoAPagar,
    ImpostoARestituir,
    // Other information
    BensAnoAnterior,
    BensAnoAtual,
    DividasAnoAnterior,
    DividasAnoAtual,
    InformacoesConjuge,
    RendimentosIsentos,
    TributacaoExclusiva,
    ImpostoPagoGanhosCapital,
    ImpostoPagoRendaVariavel,
    ImpostoPagoMoedaEstrangeiraBens,
    ImpostoPagoMoedaEstrangeiraEspecie,
    // Transports
    ParcelaIsentaAtividadeRural,
    ParcelaIsentaGanhosCapital,
    ParcelaIsentaMoedaEstrangeira,
    SubtotalIsentos,
    GanhosCapital,
    GanhosMoedaEstrangeiraBens,
    GanhosMoedaEstrangeiraEspecie,
    GanhosLiquidosRendaVariavel,
    SubtotalExclusivos,
    // The rural result of each place
    ResultadoIARBrasil,
    ResultadoIARExterior,
    ResultadoAposCompensacaoARBrasil,
    ResultadoAposCompensacaoARExterior,
    ArbitramentoARBrasil,
    ArbitramentoARExterior,
    ResultadoNaoTributavelARBrasil,
    ResultadoNaoTributavelARExterior,
    // The variable income of the year
    BasesRendaVariavel,
    IRFonteRendaVariavel,
    Fim
};

}  // namespace orva
