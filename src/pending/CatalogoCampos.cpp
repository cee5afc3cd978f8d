/*
 * Builds, on first use, one vector holding every field a pending issue can name, in the order of
 * IdCampo, so that a field's value is its index. The fixed table of fields, with their fichas and
 * labels, comes first; then comes one generated field per variable-income market for common
 * operations, and again for day-trade ones, all in the variable-income ficha. The label, ficha and
 * ficha-test lookups index that vector, and mercadoRendaVariavel turns a market's position into
 * its generated field by offset. The table's length is checked at compile time and its order when
 * the vector is built.
 */
#include "pending/CatalogoCampos.hpp"

#include <stdexcept>
#include <string_view>

#include "pending/CatalogoFichas.hpp"

namespace orva {

namespace {

using C = IdCampo;
using F = IdFicha;

// A row of the table: a plain C string lets kCampos be a constexpr array, and montar copies the
// label into the std::string of CatalogoCampos::Campo.
struct DadosCampo {
    IdCampo campo;
    IdFicha ficha;
    const char* rotulo;
};

// In the order of IdCampo, up to the markets of variable income. A rural
// field belongs to the ficha of Brazil, whose form the ficha abroad shares,
// unless only the activity abroad has it.
constexpr DadosCampo kCampos[] = {
    {C::ContribuinteNome, F::Identificacao, "Nome do Contribuinte"},
    {C::ContribuinteNascimento, F::Identificacao, "Data de Nascimento"},
    {C::ContribuinteOcupacao, F::Identificacao, "Código de Ocupação Principal"},
    {C::ContribuinteTitulo, F::Identificacao, "Título Eleitoral"},
    {C::ContribuintePais, F::Identificacao, "Código do País"},
    {C::ContribuinteNatureza, F::Identificacao, "Código de Natureza da Ocupação"},
    {C::ContribuinteCpfConjuge, F::Identificacao, "CPF do Cônjuge"},
    {C::ContribuinteLogradouro, F::Identificacao, "Nome do Logradouro"},
    {C::ContribuinteCodigoExterior, F::Identificacao, "Cod. EX"},
    {C::ContribuinteUF, F::Identificacao, "UF"},
    {C::ContribuinteCep, F::Identificacao, "CEP"},
    {C::ContribuinteMunicipio, F::Identificacao, "Município"},
    // Each question is the field of its own issue.
    {C::PerguntaMudancaEndereco, F::OutrasInformacoes,
     "Pergunta \"O atual endereço é diferente do constante na última declaração\""},
    {C::PerguntaConjunta, F::OutrasInformacoes, "Pergunta \"Esta declaração é em conjunto\""},
    {C::PerguntaRetificadora, F::OutrasInformacoes, "Pergunta \"Esta declaração é retificadora\""},
    {C::ReciboAnterior, F::OutrasInformacoes, "Nº do recibo da declaração anterior"},
    {C::InventarianteCpf, F::Espolio, "N.º do CPF do Inventariante"},
    {C::InventarianteNome, F::Espolio, "Nome do Inventariante"},
    // The message is also its field's label.
    {C::InventarianteCpfDoContribuinte, F::Espolio, "O CPF do Inventariante não pode ser o mesmo do Contribuinte"},
    {C::BemCodigo, F::Bens, "Tipo do Bem ou Direito"},
    {C::BemPais, F::Bens, "Código do país onde se localiza o bem"},
    {C::BemDescricao, F::Bens, "Descricao do bem ou direito"},
    {C::BemAnoAnterior, F::Bens, "Valor do Bem ou Direito no ano anterior"},
    {C::BemAnoAtual, F::Bens, "Valor do Bem ou Direito no ano atual"},
    {C::DividaCodigo, F::Dividas, "Código do Dívida"},
    {C::DividaDescricao, F::Dividas, "Descrição da dívida"},
    {C::DividaAnoAnterior, F::Dividas, "Valor da Dívida no ano anterior"},
    {C::DividaAnoAtual, F::Dividas, "Valor da Dívida no ano atual"},
    {C::DependenteCodigo, F::Dependentes, "Código do Dependente"},
    {C::DependenteNome, F::Dependentes, "Nome do Dependente"},
    {C::DependenteNascimento, F::Dependentes, "Data de Nascimento"},
    {C::DependenteCpf, F::Dependentes, "CPF do Dependente"},
    {C::PagamentoCodigo, F::Pagamentos, "Código do Pagamento"},
    {C::PagamentoNomeBeneficiario, F::Pagamentos, "Nome do Beneficiário"},
    {C::PagamentoNiBeneficiario, F::Pagamentos, "CPF/CNPJ do Beneficiário"},
    {C::PagamentoDependente, F::Pagamentos, "Nome do Dependente / Alimentando"},
    {C::PagamentoValorPago, F::Pagamentos, "Valor do Pagamento ou Doação"},
    {C::PagamentoReembolso, F::Pagamentos, "Valor da parcela não dedutível ou reemboldada"},
    {C::RendPJCpfDependente, F::RendPJDependentes, "CPF do dependente"},
    {C::RendPJNomeFonte, F::RendPJTitular, "Nome da Fonte Pagadora"},
    {C::RendPJFonte, F::RendPJTitular, "CNPJ/CPF da Principal Fonte Pagadora"},
    {C::RendPJRendimento, F::RendPJTitular, "Rendimento Tributável recebido"},
    {C::RendPJImpostoRetido, F::RendPJTitular, "Imposto Retido na Fonte"},
    {C::RendPJDecimoTerceiro, F::RendPJTitular, "Décimo Terceiro"},
    {C::RendPJPrevidencia, F::RendPJTitular, "Previdencia Oficial"},
    {C::RendPFRendimento, F::RendPFTitular, "RendPF"},
    {C::RendPFExterior, F::RendPFTitular, "RendExterior"},
    {C::RendPFPrevidencia, F::RendPFTitular, "PrevOficial"},
    {C::RendPFDependentes, F::RendPFTitular, "Dependentes"},
    {C::RendPFPensao, F::RendPFTitular, "Pensao"},
    {C::RendPFLivroCaixa, F::RendPFTitular, "LivroCaixa"},
    {C::RendPFCarneLeao, F::RendPFTitular, "CarneLeao"},
    {C::IsentoIndenizacao, F::Isentos,
     "Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por Acidente de Trabalho; e "
     "FGTS "},
    {C::IsentoLucros, F::Isentos, "Lucros e Dividendos Recebidos"},
    {C::IsentoAposentadoria, F::Isentos,
     "Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de Declarante com 65 Anos "
     "ou mais"},
    {C::IsentoPeculio, F::Isentos,
     "Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez Permanente"},
    {C::IsentoPoupanca, F::Isentos, "Rendimentos de Cadernetas de Poupança e Letras Hipotecárias"},
    {C::IsentoPensao, F::Isentos,
     "Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma por Acidente em "
     "Serviço"},
    {C::IsentoOutros, F::Isentos, "Outros - Especifique"},
    {C::IsentoUnicoImovel, F::Isentos, "Único Imóvel"},
    {C::IsentoMoedaEspecie, F::Isentos, "Moeda Estrangeira em Espécie"},
    {C::IsentoPequenoValor, F::Isentos, "Bens de Pequeno Valor"},
    {C::IsentoOutrosImoveis, F::Isentos, "Outros Bens Imóveis (Valor da Redução)"},
    {C::IsentoPatrimonio, F::Isentos,
     "Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade Conjugal ou da Unidade "
     "Familiar"},
    {C::IsentoDependentes, F::Isentos, "Rendimento Isento Recebidos pelos Dependentes"},
    {C::ExclusivoAplicacoes, F::Exclusivos, "Rendimentos de Aplicações Financeiras"},
    {C::ExclusivoOutros, F::Exclusivos, "Outros (Especifique):"},
    {C::ExclusivoDependentes, F::Exclusivos, "Rendimento Tributação Exclusiva Recebido pelos Dependentes"},
    {C::ImpostoComplementar, F::ImpostoPago, "01. Imposto Complementar"},
    {C::ImpostoPagoExterior, F::ImpostoPago, "02. Imposto Pago no Exterior"},
    // The holder's exclusive income and 13th salary go by the captions of
    // their own fields on the holder's screen.
    {C::RendImpPagoTotalPF, F::RendImpPagoTitular,
     "Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior"},
    {C::RendImpPagoExclusiva, F::RendImpPagoTitular, "05. Rendimentos Sujeitos à Tributação Exclusiva/"},
    {C::RendImpPagoDecimoTerceiroTitular, F::RendImpPagoTitular,
     "04. 13º Salário Recebido pelo Titular(Rendimento"},
    {C::RendImpPagoDecimoTerceiroDependentes, F::RendImpPagoDependentes, "13o. salário recebido por dependentes"},
    {C::ConjugeBaseCalculo, F::Conjuge, "Base de Cálculo do Cônjuge"},
    {C::ConjugeImposto, F::Conjuge, "Imposto Pago pelo Cônjuge"},
    {C::ConjugeCarneLeao, F::Conjuge, "Carnê-leão e Imposto Complementar do Cônjuge"},
    {C::ConjugeIsentos, F::Conjuge, "Rendimentos Isentos e Não-Tributáveis do Cônjuge"},
    {C::ConjugeExclusivos, F::Conjuge, "Rendimentos Sujeitos à Tributação Exclusiva do Cônjuge"},
    {C::ResumoBanco, F::ResumoCalculo, "Banco"},
    {C::ResumoAgencia, F::ResumoCalculo, "Agência"},
    {C::ResumoDvAgencia, F::ResumoCalculo, "DV da Agência"},
    {C::ResumoConta, F::ResumoCalculo, "Conta para Crédito"},
    {C::ResumoDvConta, F::ResumoCalculo, "DV da Conta"},
    {C::ResumoQuotas, F::ResumoCalculo, "Número de Quotas (até 6)"},
    {C::ImovelARCodigo, F::IdentificacaoARBrasil, "Código da Atividade"},
    {C::ImovelARNome, F::IdentificacaoARBrasil, "Nome do Imóvel"},
    {C::ImovelARLocalizacao, F::IdentificacaoARBrasil, "Localização do Imóvel"},
    {C::ImovelARArea, F::IdentificacaoARBrasil, "Área do Imóvel"},
    {C::ImovelARParticipacao, F::IdentificacaoARBrasil, "Percentual de Participação"},
    {C::ImovelARCondicao, F::IdentificacaoARBrasil, "Condição de Exploração"},
    {C::ImovelARNRX, F::IdentificacaoARBrasil, "Número do Imóvel na NRX"},
    {C::ReceitasDespesasARMes, F::ReceitasDespesasARBrasil, "Mês"},
    {C::ReceitasDespesasARReceitas, F::ReceitasDespesasARBrasil, "Receitas"},
    {C::ReceitasDespesasARDespesas, F::ReceitasDespesasARBrasil, "Despesas"},
    {C::ReceitasDespesasExteriorARPais, F::ReceitasDespesasARExterior, "Pais"},
    {C::ReceitasDespesasExteriorARReceita, F::ReceitasDespesasARExterior, "Receita bruta anual - moeda estrangeira"},
    {C::ReceitasDespesasExteriorARDespesas, F::ReceitasDespesasARExterior,
     "Despesas custeio/investimento - moeda estrangeira"},
    {C::ReceitasDespesasExteriorARResultado, F::ReceitasDespesasARExterior, "Resultado I - US$"},
    {C::ResultadoARPrejuizo, F::ResultadoARBrasil, "Prejuízo de Exercício Anterior"},
    {C::ResultadoARVendaFutura, F::ResultadoARBrasil, "Receita Recebida em 2003 por Conta de Venda para Entrega Futura"},
    {C::ResultadoARAdiantamento, F::ResultadoARBrasil,
     "Valor do Adiantamento até 2002 Referente a Produtos Entregues em 2003"},
    {C::RebanhoAREstoqueInicial, F::RebanhoARBrasil, "Estoque Inicial"},
    {C::BemARCodigo, F::BensARBrasil, "Tipo do Bem"},
    {C::BemARPais, F::BensARExterior, "Pais do Bem"},
    {C::BemARDescricao, F::BensARBrasil, "Descricao do Bem"},
    {C::BemARValor, F::BensARBrasil, "Valor do Bem"},
    {C::DividaARDescricao, F::DividasARBrasil, "Descricao da Dívida"},
    {C::DividaARAnoAnterior, F::DividasARBrasil, "Contraídas até 2002 R$:"},
    {C::DividaARAnoAtual, F::DividasARBrasil, "Contraídas em 2003 R$:"},
    // Two blanks after "em", as the ficha shows it.
    {C::DividaARPaga, F::DividasARBrasil, "Efetivamente Pagas em  2003 R$:"},
    {C::RendaVariavelIrFonteDayTrade, F::RendaVariavel, "IR Fonte de Day-Trade no Mês"},
    {C::RendaVariavelImpostoPago, F::RendaVariavel, "Imposto Pago"},
    {C::RendaVariavelNegativoComum, F::RendaVariavel, "Operações Comuns - Resultado Negativo até Mês Anterior"},
    {C::RendaVariavelNegativoDayTrade, F::RendaVariavel, "Operações Day-Trade - Resultado Negativo até Mês Anterior"},
};

// The markets as the issues name them, after the kind of operation.
constexpr const char* kMercados[CatalogoCampos::kMercadosRendaVariavel] = {
    "Mercado à Vista - Ações",       "Mercado à Vista - Ouro",          "Mercado à vista - Ouro At. Fin. Fora Bolsa",
    "Mercado de Opções - Ações",     "Mercado de Opções - Ouro",        "Mercado de Opções - Fora de bolsa",
    "Mercado de Opções - Outros",    "Mercado Futuro - Dólar dos EUA",  "Mercado Futuro - Índices",
    "Mercado Futuro - Juros",        "Mercado Futuro - Outros",         "Mercado a Termo - Ações/Ouro",
    "Mercado a Termo - Outros",
};
// Prefixes joined in front of each market's name, so a generated label reads, for instance,
// "Operações Comuns - Mercado Futuro - Juros".
constexpr const char* kOperacoesComuns = "Operações Comuns - ";
constexpr const char* kOperacoesDayTrade = "Operações Day-Trade - ";

// The fixed table must end exactly where the generated market fields begin, so that the first
// field montar appends gets the index of RendaVariavelMercadosComuns; this counts the rows but not
// their order, which montar checks.
static_assert(static_cast<std::size_t>(C::RendaVariavelMercadosComuns) == std::size(kCampos),
              "the fixed fields come first, in the order of IdCampo");

std::vector<CatalogoCampos::Campo> montar() {
    std::vector<CatalogoCampos::Campo> campos;
    for (const DadosCampo& d : kCampos) {
        if (static_cast<std::size_t>(d.campo) != campos.size()) throw std::logic_error("catálogo de campos fora de ordem");
        campos.push_back({d.campo, d.ficha, d.rotulo});
    }
    // Every common market comes before every day-trade one, each group in kMercados order; with 13
    // markets the day-trade fields start 13 positions after RendaVariavelMercadosComuns.
    for (const char* operacoes : {kOperacoesComuns, kOperacoesDayTrade})
        for (const char* mercado : kMercados)
            campos.push_back({static_cast<IdCampo>(campos.size()), F::RendaVariavel, std::string(operacoes) + mercado});
    return campos;
}

// Shared by the public lookups; an IdCampo past the last generated market field throws logic_error
// rather than reading outside the vector.
const CatalogoCampos::Campo& dados(IdCampo campo) {
    const auto& todos = CatalogoCampos::todos();
    const auto i = static_cast<std::size_t>(campo);
    if (i >= todos.size()) throw std::logic_error("campo fora do catálogo");
    return todos[i];
}

}  // namespace

// A function-local static built by montar on the first call, initialised only once even when
// several threads make that first call together, and kept until the program ends, so the
// references handed out below stay valid.
const std::vector<CatalogoCampos::Campo>& CatalogoCampos::todos() {
    static const std::vector<Campo> campos = montar();
    return campos;
}

const std::string& CatalogoCampos::rotulo(IdCampo campo) { return dados(campo).rotulo; }

// Throws logic_error, as rotulo does, for an id outside the catalogue.
IdFicha CatalogoCampos::ficha(IdCampo campo) { return dados(campo).ficha; }

// A field matches its own ficha, or any ficha whose form is the field's ficha. RendPFRendimento
// belongs to RendPFTitular, so it also matches RendPFDependentes, whose form is RendPFTitular;
// BemARPais belongs to BensARExterior, while BensARBrasil's form is itself, so the Brazil ficha
// does not match that field. A ficha unknown to CatalogoFichas throws logic_error in formulario.
bool CatalogoCampos::daFicha(IdCampo campo, IdFicha ficha) {
    const IdFicha propria = dados(campo).ficha;
    return propria == ficha || propria == CatalogoFichas::formulario(ficha);
}

// mercado counts from 0 to 12; 13 or more throws. For example, dayTrade false and mercado 3 give
// RendaVariavelMercadosComuns + 3, the field labelled "Operações Comuns - Mercado de Opções -
// Ações".
IdCampo CatalogoCampos::mercadoRendaVariavel(bool dayTrade, std::size_t mercado) {
    if (mercado >= kMercadosRendaVariavel) throw std::logic_error("mercado de renda variável desconhecido");
    // Both starting ids are IdCampo enumerators; the day-trade one has to equal the common one
    // plus 13 for the result to land on the label montar built for it.
    const IdCampo primeiro = dayTrade ? C::RendaVariavelMercadosDayTrade : C::RendaVariavelMercadosComuns;
    return static_cast<IdCampo>(static_cast<std::size_t>(primeiro) + mercado);
}

}  // namespace orva
