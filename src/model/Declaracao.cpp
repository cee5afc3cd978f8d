/*
 * Computes and checks one return as a whole, working over the bundle of registries in cadastros_
 * for the identity id_. verificarPendencias, salvarTudo and carregarTudo walk the fichas in a
 * fixed order. The tax figures build on each other: the base from taxable income and deductions, a
 * progressive table lookup, the balance against tax paid, then the part to pay or refund and its
 * quotas. Every figure goes through ContaExplicada with memoria_; when memoria_ is empty, the list
 * totals skip the per-item operands and return the registry's total rounded instead.
 */
#include "model/Declaracao.hpp"

#include <algorithm>
#include <cmath>

#include "core/TClasseStr.hpp"
#include "model/CadastroBens.hpp"
#include "model/CadastroConjuges.hpp"
#include "model/CadastroContribuintes.hpp"
#include "model/CadastroDependentes.hpp"
#include "model/CadastroDividas.hpp"
#include "model/CadastroInventariantes.hpp"
#include "model/CadastroRendPJ.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/ContaExplicada.hpp"
#include "model/InformacoesObrigatorias.hpp"

namespace orva {

namespace {

// The progressive table of calendar year 2003: exempt up to 12696.00, 15% up to
// 25380.00, 27.5% above.
constexpr FaixaTabela kTabelaProgressiva[] = {
    {.acimaDe = 0.0, .ate = 12696.00, .aliquota = 0.0, .parcela = 0.0},
    {.acimaDe = 12696.00, .ate = 25380.00, .aliquota = 0.15, .parcela = 1904.40},
    {.acimaDe = 25380.00, .ate = 0.0, .aliquota = 0.275, .parcela = 5076.90},
};

using C = ContaExplicada;
using F = FiguraCalculo;
using O = OrigemOperando;

// Any value other than Titular picks the dependents' figure; fichaRendPJ below does the same for
// the ficha.
F figuraRendPJ(Beneficiario quem, F titular, F dependentes) {
    return quem == Beneficiario::Titular ? titular : dependentes;
}
IdFicha fichaRendPJ(Beneficiario quem) {
    return quem == Beneficiario::Titular ? IdFicha::RendPJTitular : IdFicha::RendPJDependentes;
}

// One operand per item of a list, numbered from 1 in the list's order.
template <class Itens, class Valor>
std::vector<Operando> operandosDosItens(const Itens& itens, Valor valor, IdCampo campo, IdFicha ficha) {
    std::vector<Operando> operandos;
    int n = 0;
    // Items are pointers; the pre-increment makes the first item 1, so three items give operands
    // numbered 1, 2 and 3 for the same field and ficha.
    for (const auto* item : itens) operandos.push_back({valor(*item), O::deCampo(campo, ficha, ++n)});
    return operandos;
}

// Quotas: at most six, none below fifty reais.
constexpr int kMaximoQuotas = 6;
constexpr double kQuotaMinima = 50.00;

}  // namespace

Declaracao::Declaracao(IdDeclaracao& id, const CadastrosDeclaracao& cadastros)
    : id_(id), cadastros_(cadastros) {}

// Pendencies are appended in this order: the rural identification check, the rural fichas, the
// identity, the taxpayer, the mandatory information, the administrator, and then the lists.
void Declaracao::verificarPendencias(ListaPendencias& lista) const {
    const auto& rural = cadastros_.atividadeRural;
    // Only the Brazilian activity is tested here: a filled rural ficha with no identified property
    // is reported against the property code field.
    if (!rural.temImovelIdentificado(id_, LocalAtividadeRural::Brasil) &&
        rural.temOutraFichaPreenchida(id_, LocalAtividadeRural::Brasil))
        ColetorPendencias(lista, IdFicha::IdentificacaoARBrasil)
            .erro(IdCampo::ImovelARCodigo,
                  "Ficha Identificação em branco e outra ficha da Atividade Rural preenchida.");
    rural.verificarPendencias(id_, lista);

    id_.verificarPendencias(lista);
    cadastros_.contribuintes.verificarPendencias(id_, lista);
    InformacoesObrigatorias::verificarPendencias(mudancaEndereco_, declaracaoConjunta_, id_.retificadora(),
                                                 numeroReciboDeclaracaoAnterior_, lista);
    cadastros_.inventariantes.verificarPendencias(id_, lista);
    // The administrator's CPF is compared with the return's own CPF.
    InformacoesObrigatorias::verificarCpfInventariante(cadastros_.inventariantes.recuperar(id_).cpf(),
                                                       id_.cpf(), lista);

    cadastros_.bens.verificarPendencias(id_, lista);
    cadastros_.dividas.verificarPendencias(id_, lista);
    cadastros_.dependentes.verificarPendencias(id_, lista);
    cadastros_.rendPJ.verificarPendencias(id_, lista);
    cadastros_.rendaVariavel.verificarPendencias(id_, lista);
}

// Writes each registry's data for this return, in the same order that carregarTudo reads it.
void Declaracao::salvarTudo() const {
    cadastros_.inventariantes.salvar(id_);
    cadastros_.contribuintes.salvar(id_);
    cadastros_.conjuges.salvar(id_);
    cadastros_.bens.salvar(id_);
    cadastros_.dividas.salvar(id_);
    cadastros_.rendaVariavel.salvar(id_);
    cadastros_.ganhosCapital.salvar(id_);
    cadastros_.moedaEstrangeira.salvar(id_);
    cadastros_.atividadeRural.salvar(id_);
    // Both models have dependents and income from legal entities.
    cadastros_.dependentes.salvar(id_);
    cadastros_.rendPJ.salvar(id_);
}

// Loads every ficha of this return by calling each registry's read and discarding the result;
// rendPJ is read once for the holder's list and once for the dependents' list.
void Declaracao::carregarTudo() const {
    cadastros_.inventariantes.recuperar(id_);
    cadastros_.contribuintes.recuperar(id_);
    cadastros_.conjuges.recuperar(id_);
    cadastros_.bens.listar(id_);
    cadastros_.dividas.listar(id_);
    cadastros_.rendaVariavel.carregar(id_);
    cadastros_.ganhosCapital.carregar(id_);
    cadastros_.moedaEstrangeira.carregar(id_);
    cadastros_.atividadeRural.carregar(id_);
    cadastros_.dependentes.listar(id_);
    for (const Beneficiario quem : {Beneficiario::Titular, Beneficiario::Dependentes})
        cadastros_.rendPJ.itens(id_, quem);
}

double Declaracao::impostoPelaTabela(double base) const {
    // Default figures: the tax on the base of calculation.
    return impostoPelaTabela(base, F::ImpostoTabela, F::BaseCalculo);
}

double Declaracao::impostoPelaTabela(double base, FiguraCalculo figura, FiguraCalculo daBase) const {
    // Each band's parcela keeps base × aliquota − parcela continuous at the limits: at 25380.00,
    // both 0.15 × 25380 − 1904.40 and 0.275 × 25380 − 5076.90 give 1902.60.
    return C::tabela(memoria_, figura, C::de(daBase, base), kTabelaProgressiva);
}

double Declaracao::baseCalculo() const {
    // Taxable income and deductions are evaluated on every call, so each call redoes them and,
    // with memoria_, records them again.
    return C::soma(memoria_, F::BaseCalculo,
                   {C::de(F::TotalRendimentosTributaveis, totalRendimentosTributaveis()),
                    C::de(F::TotalDeducoes, totalDeducoes(), true)},
                   true, true);
}

// A positive balance is tax still due, as temImpostoAPagar and maximoQuotas read it; the tax paid
// goes in with the flag set, like the deductions in baseCalculo.
double Declaracao::saldoImposto() const {
    return C::soma(
        memoria_, F::SaldoImposto,
        {C::de(F::ImpostoDevido, impostoDevido()), C::de(F::TotalImpostoPago, totalImpostoPago(), true)});
}

// impostoAPagar and impostoARestituir each recompute the balance and take the side of it that
// applies.
double Declaracao::impostoAPagar() const {
    return C::parteAPagar(memoria_, F::ImpostoAPagar, C::de(F::SaldoImposto, saldoImposto()));
}

double Declaracao::impostoARestituir() const {
    return C::parteARestituir(memoria_, F::ImpostoARestituir, C::de(F::SaldoImposto, saldoImposto()));
}

// The summary this return gives to the spouse's ficha is always marked as not simplified, and its
// withheld tax is filled with the total tax paid.
Conjuge Declaracao::resumoParaConjuge() const {
    Conjuge resumo;
    resumo.setEhSimplificada(kNao);
    resumo.setBaseCalculo(baseCalculo());
    resumo.setRendIsentos(totalIsentos());
    resumo.setRendTribExclusiva(totalTributacaoExclusiva());
    resumo.setImpostoRetidoFonte(totalImpostoPago());
    return resumo;
}

bool Declaracao::temImpostoAPagar() const {
    return saldoImposto() > 0.0;
}

// Not const: it also normalises numeroQuotas_, resetting it to 0 when there is no balance and
// raising 0 to 1 when there is one.
int Declaracao::maximoQuotas() {
    const double saldo = saldoImposto();
    // The negated test makes zero, negative and NaN balances all mean no quotas.
    if (!(saldo > 0.0)) {
        numeroQuotas_ = 0;
        return 0;
    }
    if (numeroQuotas_ == 0) numeroQuotas_ = 1;
    if (saldo < kQuotaMinima) return 1;
    // Takes the largest count whose truncated quota reaches the minimum: a balance of 280.00 gives
    // 46 for six, then 56 for five, so 5; a balance under 50.00 allows only 1.
    for (int n = kMaximoQuotas; n > 1; --n)
        if (std::trunc(saldo / n) >= kQuotaMinima) return n;
    return 1;
}

Declaracao::Quotas Declaracao::quotas() {
    const int maximo = maximoQuotas();
    if (maximo == 0) return {0, 0.0};
    // maximo is at least 1 here, so the clamp bounds are valid; with a balance of 280.00 and
    // numeroQuotas_ at 8, this gives five quotas of 56.00.
    const int numero = std::clamp(numeroQuotas_, 1, maximo);
    return {numero, arredondar(saldoImposto() / numero)};
}

double Declaracao::resultadoAtividadeRural() const {
    const auto& rural = cadastros_.atividadeRural;
    // Each country records its own computation into memoria_ before the two are combined.
    const double brasil = rural.apurarResultadoTributavel(id_, LocalAtividadeRural::Brasil, memoria_);
    const double exterior = rural.apurarResultadoTributavel(id_, LocalAtividadeRural::Exterior, memoria_);
    // A loss in one country never reduces a profit in the other; two losses add up.
    return C::compensacaoPaises(memoria_, F::ResultadoAtividadeRural,
                                C::de(F::ResultadoTributavelARBrasil, brasil),
                                C::de(F::ResultadoTributavelARExterior, exterior));
}

double Declaracao::resultadoTributavelAtividadeRural() const {
    // Wraps the combined rural result as its own figure with a single operand.
    return C::soma(memoria_, F::ResultadoTributavelAtividadeRural,
                   {C::de(F::ResultadoAtividadeRural, resultadoAtividadeRural())}, false, true);
}

double Declaracao::rendimentosPJ(Beneficiario quem) const {
    // Without memoria_ this is the registry total rounded; with it, there is one operand per item,
    // so the explanation points at each item's field in the holder's or the dependents' ficha.
    if (!memoria_) return arredondar(cadastros_.rendPJ.totalRendimentos(id_, quem));
    const auto itens = cadastros_.rendPJ.itens(id_, quem);
    return C::soma(memoria_, figuraRendPJ(quem, F::RendimentosPJTitular, F::RendimentosPJDependentes),
                   operandosDosItens(
                       *itens, [](const RendPJ& r) { return r.rendimento(); }, IdCampo::RendPJRendimento,
                       fichaRendPJ(quem)));
}

double Declaracao::impostoRetidoPJ(Beneficiario quem) const {
    // Takes the same two paths as rendimentosPJ, over each item's withheld tax.
    if (!memoria_) return arredondar(cadastros_.rendPJ.totalImpostoRetido(id_, quem));
    const auto itens = cadastros_.rendPJ.itens(id_, quem);
    return C::soma(memoria_, figuraRendPJ(quem, F::ImpostoRetidoPJTitular, F::ImpostoRetidoPJDependentes),
                   operandosDosItens(
                       *itens, [](const RendPJ& r) { return r.impostoRetidoFonte(); },
                       IdCampo::RendPJImpostoRetido, fichaRendPJ(quem)));
}

double Declaracao::impostoPagoGanhosCapital() const {
    // Copies the ficha's total as one operand sourced from the whole ficha rather than from its
    // items.
    return C::copia(
        memoria_, F::ImpostoPagoGanhosCapital,
        {cadastros_.ganhosCapital.totalImpostoPago(id_), O::deFicha(IdFicha::GanhosCapitalImoveis)});
}

double Declaracao::impostoPagoRendaVariavel() const {
    // The variable-income registry records its own computation into memoria_.
    return cadastros_.rendaVariavel.apurarImpostoPago(id_, memoria_);
}

double Declaracao::impostoPagoMoedaEstrangeiraBens() const {
    // The tax on assets and the tax in cash are read separately from the foreign-currency
    // registry, each sourced from its own ficha.
    return C::copia(
        memoria_, F::ImpostoPagoMoedaEstrangeiraBens,
        {cadastros_.moedaEstrangeira.impostoBens(id_), O::deFicha(IdFicha::MoedaEstrangeiraReais)});
}

double Declaracao::impostoPagoMoedaEstrangeiraEspecie() const {
    return C::copia(
        memoria_, F::ImpostoPagoMoedaEstrangeiraEspecie,
        {cadastros_.moedaEstrangeira.impostoEspecie(id_), O::deFicha(IdFicha::MoedaEstrangeiraEspecie)});
}

double Declaracao::totalBensAnoAnterior() const {
    // Assets follow the rendimentosPJ pattern: one numbered operand per item of the Bens list.
    if (!memoria_) return arredondar(cadastros_.bens.totalAnoAnterior(id_));
    const auto itens = cadastros_.bens.listar(id_);
    return C::soma(memoria_, F::BensAnoAnterior,
                   operandosDosItens(
                       *itens, [](const Bem& b) { return b.valorAnoAnterior(); }, IdCampo::BemAnoAnterior,
                       IdFicha::Bens));
}

double Declaracao::totalBensAnoAtual() const {
    if (!memoria_) return arredondar(cadastros_.bens.totalAnoAtual(id_));
    const auto itens = cadastros_.bens.listar(id_);
    return C::soma(
        memoria_, F::BensAnoAtual,
        operandosDosItens(
            *itens, [](const Bem& b) { return b.valorAnoAtual(); }, IdCampo::BemAnoAtual, IdFicha::Bens));
}

double Declaracao::totalDividasAnoAnterior() const {
    // Debts follow the same pattern, one numbered operand per item of the Dividas list.
    if (!memoria_) return arredondar(cadastros_.dividas.totalAnoAnterior(id_));
    const auto itens = cadastros_.dividas.listar(id_);
    return C::soma(memoria_, F::DividasAnoAnterior,
                   operandosDosItens(
                       *itens, [](const Divida& d) { return d.valorAnoAnterior(); },
                       IdCampo::DividaAnoAnterior, IdFicha::Dividas));
}

double Declaracao::totalDividasAnoAtual() const {
    if (!memoria_) return arredondar(cadastros_.dividas.totalAnoAtual(id_));
    const auto itens = cadastros_.dividas.listar(id_);
    return C::soma(memoria_, F::DividasAnoAtual,
                   operandosDosItens(
                       *itens, [](const Divida& d) { return d.valorAnoAtual(); }, IdCampo::DividaAnoAtual,
                       IdFicha::Dividas));
}

double Declaracao::informacoesConjuge() const {
    // The spouse's result is copied whole, sourced from the Conjuge ficha.
    return C::copia(memoria_, F::InformacoesConjuge,
                    {cadastros_.conjuges.resultado(id_), O::deFicha(IdFicha::Conjuge)});
}

}  // namespace orva
