#pragma once
// The fields a pending issue can name, as identities: each belongs to one
// ficha (CatalogoCampos holds it, with the label the field goes by in the
// checks and in the pending list).
#include <cstdint>

namespace orva {

enum class IdCampo : std::uint16_t {
    // Identificação do Contribuinte
    ContribuinteNome,
    ContribuinteNascimento,
    ContribuinteOcupacao,
    ContribuinteTitulo,
    ContribuintePais,
    ContribuinteNatureza,
    ContribuinteCpfConjuge,
    ContribuinteLogradouro,
    ContribuinteCodigoExterior,
    ContribuinteUF,
    ContribuinteCep,
    ContribuinteMunicipio,
    // Outras Informações Obrigatórias
    PerguntaMudancaEndereco,
    PerguntaConjunta,
    PerguntaRetificadora,
    ReciboAnterior,
    // Espólio
    InventarianteCpf,
    InventarianteNome,
    InventarianteCpfDoContribuinte,
    // Bens e Direitos
    BemCodigo,
    BemPais,
    BemDescricao,
    BemAnoAnterior,
    BemAnoAtual,
    // Dívidas e Ônus Reais
    DividaCodigo,
    DividaDescricao,
    DividaAnoAnterior,
    DividaAnoAtual,
    // Dependentes
    DependenteCodigo,
    DependenteNome,
    DependenteNascimento,
    DependenteCpf,
    // Pagamentos e Doações Efetuados
    PagamentoCodigo,
    PagamentoNomeBeneficiario,
    PagamentoNiBeneficiario,
    PagamentoDependente,
    PagamentoValorPago,
    PagamentoReembolso,
    // Rendimentos recebidos de PJ (the dependents' ficha adds the CPF)
    RendPJCpfDependente,
    RendPJNomeFonte,
    RendPJFonte,
    RendPJRendimento,
    RendPJImpostoRetido,
    RendPJDecimoTerceiro,
    RendPJPrevidencia,
    // Rendimentos recebidos de PF e do exterior: the monthly columns, in the
    // order of ColunaPF
    RendPFRendimento,
    RendPFExterior,
    RendPFPrevidencia,
    RendPFDependentes,
    RendPFPensao,
    RendPFLivroCaixa,
    RendPFCarneLeao,
    // Rendimentos Isentos e Não-Tributáveis
    IsentoIndenizacao,
    IsentoLucros,
    IsentoAposentadoria,
    IsentoPeculio,
    IsentoPoupanca,
    IsentoPensao,
    IsentoOutros,
    IsentoUnicoImovel,
    IsentoMoedaEspecie,
    IsentoPequenoValor,
    IsentoOutrosImoveis,
    IsentoPatrimonio,
    IsentoDependentes,
    // Rendimentos Sujeitos à Tributação Exclusiva/Definitiva
    ExclusivoAplicacoes,
    ExclusivoOutros,
    ExclusivoDependentes,
    // Imposto Pago
    ImpostoComplementar,
    ImpostoPagoExterior,
    // Demais Rendimentos e Imposto Pago
    RendImpPagoTotalPF,
    RendImpPagoExclusiva,
    RendImpPagoDecimoTerceiroTitular,
    RendImpPagoDecimoTerceiroDependentes,
    // Informações do Cônjuge
    ConjugeBaseCalculo,
    ConjugeImposto,
    ConjugeCarneLeao,
    ConjugeIsentos,
    ConjugeExclusivos,
    // The refund account and the quotas of the summary
    ResumoBanco,
    ResumoAgencia,
    ResumoDvAgencia,
    ResumoConta,
    ResumoDvConta,
    ResumoQuotas,
    // Dados e Identificação do Imóvel Explorado
    ImovelARCodigo,
    ImovelARNome,
    ImovelARLocalizacao,
    ImovelARArea,
    ImovelARParticipacao,
    ImovelARCondicao,
    ImovelARNRX,
    // Receitas e Despesas - Brasil (a grid of months)
    ReceitasDespesasARMes,
    ReceitasDespesasARReceitas,
    ReceitasDespesasARDespesas,
    // Receitas e Despesas - Exterior
    ReceitasDespesasExteriorARPais,
    ReceitasDespesasExteriorARReceita,
    ReceitasDespesasExteriorARDespesas,
    ReceitasDespesasExteriorARResultado,
    // Apuração do Resultado
    ResultadoARPrejuizo,
    ResultadoARVendaFutura,
    ResultadoARAdiantamento,
    // Movimentação do Rebanho (a grid of species)
    RebanhoAREstoqueInicial,
    // Bens da Atividade Rural
    BemARCodigo,
    BemARPais,
    BemARDescricao,
    BemARValor,
    // Dívidas Vinculadas à Atividade Rural
    DividaARDescricao,
    DividaARAnoAnterior,
    DividaARAnoAtual,
    DividaARPaga,
    // Demonstrativo de Renda Variável (a ficha per month)
    RendaVariavelIrFonteDayTrade,
    RendaVariavelImpostoPago,
    RendaVariavelNegativoComum,
    RendaVariavelNegativoDayTrade,
    // The markets' results, in the order of GanhosLiquidosPerdas: thirteen of
    // the common operations, then thirteen of day trade.
    RendaVariavelMercadosComuns,
    RendaVariavelMercadosDayTrade = RendaVariavelMercadosComuns + 13,
    Fim = RendaVariavelMercadosDayTrade + 13,
};

}  // namespace orva
