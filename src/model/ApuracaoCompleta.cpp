/*
 * Works out the complete return's tax from its registers: taxable income, deductions, base, table
 * tax, incentives, the credit for tax paid abroad and the final balance. Three cached gatherings
 * (pj, pf, pagamentos) each read one source once: company income, the monthly individual and
 * foreign columns, and the coded payments. Every figure above them is built from those totals.
 * When the declaration carries a calculation memory, figures are passed to ContaExplicada with one
 * operand per source item or month; without one, most come from the raw totals rounded with
 * arredondar. Results cached with lembrar are computed on first use and kept for the object's
 * life, so later changes to the declaration are not seen.
 */
#include "model/ApuracaoCompleta.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/TClasseStr.hpp"
#include "model/CadastroDependentes.hpp"
#include "model/CadastroPagamentos.hpp"
#include "model/CadastroRendPJ.hpp"
#include "model/CadastroRendimentosPFExterior.hpp"
#include "model/ContaExplicada.hpp"
#include "model/DeclaracaoCompleta.hpp"

namespace orva {

namespace {

// The education cap applies per person (see InstrucaoPorPessoa). The private pension cap is a
// fraction of total taxable income (0.12 × 50000 = 6000), and the incentive cap a fraction of the
// table tax (0.06 × 10000 = 600).
constexpr double kLimiteInstrucao = 1998.00;        // per person, per year
constexpr double kLimitePrevidenciaPrivada = 0.12;  // of the taxable income
constexpr double kLimiteIncentivo = 0.06;           // of the tax
// A claim within a tenth of a cent of its cap is taken as claimed.
constexpr double kTolerancia = 0.001;

// These are the month numbers read from the individual-income register, both ends included.
constexpr int kPrimeiroMes = 1;
constexpr int kUltimoMes = 12;

// The payment codes, as numbers.
constexpr int kInstrucaoTitular = 1;
// Each code is also the index into TotaisPagamentos' liquido and itens; index 0 is never filled,
// since code 0 is skipped.
constexpr int kInstrucaoDependente = 2;
constexpr int kInstrucaoAlimentando = 3;
constexpr int kDespesasMedicas = 4;
constexpr int kDespesasMedicasOutras = 5;
constexpr int kPensaoAlimenticia = 6;
constexpr int kPrevidenciaPrivada = 7;
constexpr int kFAPI = 8;
constexpr int kEstatutoCrianca = 9;
constexpr int kIncentivoCultura = 10;
constexpr int kIncentivoAudiovisual = 11;

using beneficiario::kDependentes;
using beneficiario::kTitular;

using C = ContaExplicada;
using F = FiguraCalculo;
using O = OrigemOperando;

// Beneficiario values are used directly as indices into the per-beneficiary arrays of TotaisPJ and
// TotaisPF; coluna does the same for ColunaPF.
std::size_t lista(Beneficiario quem) {
    return static_cast<std::size_t>(quem);
}
std::size_t coluna(ColunaPF c) {
    return static_cast<std::size_t>(c);
}
// Any beneficiary other than kTitular gets the dependents' side, here and in fichaPJ and fichaPF.
F porBeneficiario(Beneficiario quem, F titular, F dependentes) {
    return quem == kTitular ? titular : dependentes;
}
IdFicha fichaPJ(Beneficiario quem) {
    return quem == kTitular ? IdFicha::RendPJTitular : IdFicha::RendPJDependentes;
}
IdFicha fichaPF(Beneficiario quem) {
    return quem == kTitular ? IdFicha::RendPFTitular : IdFicha::RendPFDependentes;
}

// "01" to "11" as 1 to 11; any other code is 0 and feeds no deduction.
int numeroCodigo(const std::string& codigo) {
    // Both characters must be digits and the first only 0 or 1, so "1a", "20" and "7" give 0. "12"
    // passes this test and is then dropped by the range check below.
    if (codigo.size() != 2 || codigo[0] < '0' || codigo[0] > '1' || codigo[1] < '0' || codigo[1] > '9')
        return 0;
    const int n = (codigo[0] - '0') * 10 + (codigo[1] - '0');
    return n <= kIncentivoAudiovisual ? n : 0;
}

// Education of dependents or of alimony recipients: the limit applies to each
// person over the payments that name it. A person's total is not floored: a net
// total below zero lowers the deduction.
class InstrucaoPorPessoa {
  public:
    void somar(int chave, double valor) {
        // try_emplace inserts the next slot index only for a key not seen before, so a repeated
        // key adds to the same slot. Keys 3, 5, 3 with 100, 200, 50 give totals 150 and 200, in
        // that order.
        const auto [it, nova] = posicao_.try_emplace(chave, totais_.size());
        if (nova) {
            totais_.push_back(0.0);
            chaves_.push_back(chave);
        }
        totais_[it->second] += valor;
    }
    // With a memory, each person's total is an operand named by the person's number.
    double limitada(MemoriaCalculo* memoria, F figura, IdFicha ficha) const {
        // Dependents' operands name the dependent's key as the item; alimony recipients' operands
        // name 0 on the payments register.
        if (memoria) {
            std::vector<Operando> operandos;
            for (std::size_t i = 0; i < totais_.size(); ++i)
                operandos.push_back(
                    {totais_[i], O::deFicha(ficha, ficha == IdFicha::Dependentes ? chaves_[i] : 0)});
            return C::somaLimitadaCada(memoria, figura, operandos, kLimiteInstrucao);
        }
        double soma = 0.0;
        // Each total is capped on its own before adding, so totals 2500 and -100 give 1998 +
        // (-100) = 1898; a negative total is not raised to zero.
        for (const double total : totais_) soma += std::min(total, kLimiteInstrucao);
        return soma;
    }

  private:
    std::vector<double> totais_;  // one per person, in the order met
    std::vector<int> chaves_;
    std::unordered_map<int, std::size_t> posicao_;
};

// The first call fills the optional; every later call returns the stored value without running
// calculo again.
template <class T, class Calculo>
const T& lembrar(std::optional<T>& valor, Calculo calculo) {
    if (!valor) valor = calculo();
    return *valor;
}

}  // namespace

// memoria_ may be null; methods either test it to choose the plain rounded total or hand it to
// ContaExplicada as it is.
ApuracaoCompleta::ApuracaoCompleta(const DeclaracaoCompleta& declaracao)
    : declaracao_(declaracao), memoria_(declaracao.memoria()) {}

// This is the net total of one payment code floored at zero, so a code whose net total is negative
// counts as 0.
double ApuracaoCompleta::TotaisPagamentos::positivo(int codigo) const {
    return std::max(0.0, liquido[static_cast<std::size_t>(codigo)]);
}

const ApuracaoCompleta::TotaisPJ& ApuracaoCompleta::pj() {
    return lembrar(pj_, [this] {
        TotaisPJ t;
        for (const Beneficiario quem : {kTitular, kDependentes}) {
            const auto itens = declaracao_.cadastros().rendPJ.itens(declaracao_.id(), quem);
            // n grows only when a memory exists, because the continue comes first. It is the
            // item's 1-based position within its beneficiary's list and names the field in the
            // operand.
            int n = 0;
            for (const RendPJ* r : *itens) {
                t.rendimento[lista(quem)] += r->rendimento();
                t.retido[lista(quem)] += r->impostoRetidoFonte();
                t.previdencia[lista(quem)] += r->previdenciaOficial();
                if (!memoria_) continue;
                ++n;
                t.itensRendimento[lista(quem)].push_back(
                    {r->rendimento(), O::deCampo(IdCampo::RendPJRendimento, fichaPJ(quem), n)});
                t.itensRetido[lista(quem)].push_back(
                    {r->impostoRetidoFonte(), O::deCampo(IdCampo::RendPJImpostoRetido, fichaPJ(quem), n)});
            }
        }
        return t;
    });
}

const ApuracaoCompleta::TotaisPF& ApuracaoCompleta::pf() {
    return lembrar(pf_, [this] {
        // TotaisPF is value-initialised, so every sum starts at zero.
        TotaisPF t{};
        for (const Beneficiario quem : {kTitular, kDependentes}) {
            const auto meses = declaracao_.cadastros().rendimentosPF.meses(declaracao_.id(), quem);
            for (int m = kPrimeiroMes; m <= kUltimoMes; ++m) {
                const RendimentoPFExterior* mes = meses->mes(m);
                // A month the register lacks is skipped rather than read as zero.
                if (mes == nullptr) continue;
                for (const ColunaPF c : RendimentoPFExterior::kColunas) {
                    t.soma[lista(quem)][coluna(c)] += mes->valor(c);
                    // A month with nothing in a column adds nothing: it is no operand.
                    if (memoria_ && mes->valor(c) != 0.0)
                        t.meses[lista(quem)][coluna(c)].push_back(
                            {mes->valor(c), O::deCampo(RendimentoPFExterior::campo(c), fichaPF(quem), m)});
                }
            }
        }
        return t;
    });
}

const ApuracaoCompleta::TotaisPagamentos& ApuracaoCompleta::pagamentos() {
    return lembrar(pagamentos_, [this] {
        TotaisPagamentos t;
        InstrucaoPorPessoa dependentes;
        InstrucaoPorPessoa alimentandos;
        const auto itens = declaracao_.cadastros().pagamentos.listar(declaracao_.id());
        int n = 0;
        for (const Pagamento* p : *itens) {
            // n is incremented before the code test, so it stays the payment's position in the
            // full list even when payments with unknown codes are skipped.
            ++n;
            const int codigo = numeroCodigo(p->codigo());
            if (codigo == 0) continue;
            const double liquido = p->valorLiquido();
            // Negative net values are summed too; flooring happens only when the total is read
            // through positivo or despesasMedicas.
            t.liquido[static_cast<std::size_t>(codigo)] += liquido;
            const bool medica = codigo == kDespesasMedicas || codigo == kDespesasMedicasOutras;
            if (medica) t.medicas += liquido;
            // Codes 2 and 3 also feed the per-person limiter by the payment's dependent key, while
            // their plain totals in liquido stay uncapped.
            if (codigo == kInstrucaoDependente) dependentes.somar(p->chaveDependente(), liquido);
            if (codigo == kInstrucaoAlimentando) alimentandos.somar(p->chaveDependente(), liquido);
            if (!memoria_) continue;
            const Operando item{liquido, O::deCampo(IdCampo::PagamentoValorPago, IdFicha::Pagamentos, n)};
            t.itens[static_cast<std::size_t>(codigo)].push_back(item);
            if (medica) t.itensMedicas.push_back(item);
        }
        // The per-person caps are applied here, after the loop, because a person's total is only
        // final once every payment has been seen.
        t.instrucaoDependentes =
            dependentes.limitada(memoria_, F::InstrucaoDependentes, IdFicha::Dependentes);
        t.instrucaoAlimentandos =
            alimentandos.limitada(memoria_, F::InstrucaoAlimentandos, IdFicha::Pagamentos);
        return t;
    });
}

// This is the raw, unrounded sum from the cached table.
double ApuracaoCompleta::somaPF(Beneficiario quem, ColunaPF c) {
    return pf().soma[lista(quem)][coluna(c)];
}

// Without a memory the cached sum is rounded; with one, the non-zero months are handed over as
// operands.
double ApuracaoCompleta::somaMeses(Beneficiario quem, ColunaPF c, FiguraCalculo figura) {
    if (!memoria_) return arredondar(somaPF(quem, c));
    return C::soma(memoria_, figura, pf().meses[lista(quem)][coluna(c)]);
}

double ApuracaoCompleta::rendimentosPJ(Beneficiario quem) {
    if (!memoria_) return arredondar(pj().rendimento[lista(quem)]);
    return C::soma(memoria_, porBeneficiario(quem, F::RendimentosPJTitular, F::RendimentosPJDependentes),
                   pj().itensRendimento[lista(quem)]);
}

double ApuracaoCompleta::impostoRetidoPJ(Beneficiario quem) {
    if (!memoria_) return arredondar(pj().retido[lista(quem)]);
    return C::soma(memoria_, porBeneficiario(quem, F::ImpostoRetidoPJTitular, F::ImpostoRetidoPJDependentes),
                   pj().itensRetido[lista(quem)]);
}

double ApuracaoCompleta::rendimentosPF(Beneficiario quem) {
    return somaMeses(quem, ColunaPF::RendPF,
                     porBeneficiario(quem, F::RendimentosPFTitular, F::RendimentosPFDependentes));
}

double ApuracaoCompleta::rendimentosExterior(Beneficiario quem) {
    return somaMeses(quem, ColunaPF::RendExterior,
                     porBeneficiario(quem, F::RendimentosExteriorTitular, F::RendimentosExteriorDependentes));
}

double ApuracaoCompleta::carneLeao(Beneficiario quem) {
    return somaMeses(quem, ColunaPF::CarneLeao,
                     porBeneficiario(quem, F::CarneLeaoTitular, F::CarneLeaoDependentes));
}

double ApuracaoCompleta::carneLeaoTotal() {
    return C::soma(memoria_, F::CarneLeao,
                   {C::de(F::CarneLeaoTitular, carneLeao(kTitular)),
                    C::de(F::CarneLeaoDependentes, carneLeao(kDependentes))},
                   false);
}

double ApuracaoCompleta::livroCaixaTotal() {
    return C::soma(memoria_, F::LivroCaixa,
                   {C::de(F::LivroCaixaTitular, livroCaixa(kTitular)),
                    C::de(F::LivroCaixaDependentes, livroCaixa(kDependentes))},
                   false);
}

double ApuracaoCompleta::rendimentosExteriorTotal() {
    return C::soma(memoria_, F::RendimentosExterior,
                   {C::de(F::RendimentosExteriorTitular, rendimentosExterior(kTitular)),
                    C::de(F::RendimentosExteriorDependentes, rendimentosExterior(kDependentes))},
                   false);
}

// Seven parts: company, individual and foreign income of titular and dependents, plus the rural
// result supplied by the declaration. It is cached because the private pension limit and the
// figures without foreign income ask for it again.
double ApuracaoCompleta::totalRendimentos() {
    return lembrar(totalRendimentos_, [this] {
        return C::soma(
            memoria_, F::TotalRendimentosTributaveis,
            {C::de(F::RendimentosPJTitular, rendimentosPJ(kTitular)),
             C::de(F::RendimentosPJDependentes, rendimentosPJ(kDependentes)),
             C::de(F::RendimentosPFTitular, rendimentosPF(kTitular)),
             C::de(F::RendimentosPFDependentes, rendimentosPF(kDependentes)),
             C::de(F::RendimentosExteriorTitular, rendimentosExterior(kTitular)),
             C::de(F::RendimentosExteriorDependentes, rendimentosExterior(kDependentes)),
             C::de(F::ResultadoTributavelAtividadeRural, declaracao_.resultadoTributavelAtividadeRural())});
    });
}

// Unlike the other sums, this one takes the raw table totals with one operand per table and
// beneficiary, not one per item or month.
double ApuracaoCompleta::previdenciaOficial() {
    const auto campoPJ = [](Beneficiario quem) {
        return O::deCampo(IdCampo::RendPJPrevidencia, fichaPJ(quem));
    };
    const auto campoPF = [](Beneficiario quem) {
        return O::deCampo(IdCampo::RendPFPrevidencia, fichaPF(quem));
    };
    return C::soma(memoria_, F::PrevidenciaOficial,
                   {{pj().previdencia[lista(kTitular)], campoPJ(kTitular)},
                    {pj().previdencia[lista(kDependentes)], campoPJ(kDependentes)},
                    {somaPF(kTitular, ColunaPF::PrevidenciaOficial), campoPF(kTitular)},
                    {somaPF(kDependentes, ColunaPF::PrevidenciaOficial), campoPF(kDependentes)}});
}

double ApuracaoCompleta::dependentes() {
    // By the number of dependents; the monthly column of dependents takes no part.
    const auto& cadastro = declaracao_.cadastros().dependentes;
    // Example: 3 dependents give 3 × CadastroDependentes::kDeducaoPorDependente.
    return C::produto(
        memoria_, F::Dependentes,
        {static_cast<double>(cadastro.quantidade(declaracao_.id())), O::deFicha(IdFicha::Dependentes)},
        CadastroDependentes::kDeducaoPorDependente);
}

// Every code-based deduction goes through here. Without a memory the floored net total is rounded;
// with one, the code's item operands are summed.
double ApuracaoCompleta::pagamentosDoCodigo(int codigo, FiguraCalculo figura) {
    if (!memoria_) return arredondar(pagamentos().positivo(codigo));
    return C::soma(memoria_, figura, pagamentos().itens[static_cast<std::size_t>(codigo)], true, true);
}

double ApuracaoCompleta::instrucao() {
    const auto& p = pagamentos();
    // The titular's education is capped at 1998 as a whole (2500 claimed gives 1998). Dependents'
    // and recipients' amounts arrive already capped per person from pagamentos.
    const double titular =
        C::minimo(memoria_, F::InstrucaoTitular,
                  C::de(F::InstrucaoTitularInformada,
                        pagamentosDoCodigo(kInstrucaoTitular, F::InstrucaoTitularInformada)),
                  kLimiteInstrucao);
    return C::soma(
        memoria_, F::Instrucao,
        {C::de(F::InstrucaoDependentes, p.instrucaoDependentes),
         C::de(F::InstrucaoAlimentandos, p.instrucaoAlimentandos), C::de(F::InstrucaoTitular, titular)});
}

double ApuracaoCompleta::despesasMedicas() {
    // Codes 4 and 5 are floored at zero only together, so -300 under code 5 lowers 1000 under code
    // 4 to 700.
    if (!memoria_) return arredondar(std::max(0.0, pagamentos().medicas));
    return C::soma(memoria_, F::DespesasMedicas, pagamentos().itensMedicas, true, true);
}

double ApuracaoCompleta::pensaoAlimenticia() {
    // Only the judicial alimony of the payments; the monthly column does not count.
    return pagamentosDoCodigo(kPensaoAlimenticia, F::PensaoAlimenticia);
}

double ApuracaoCompleta::livroCaixa(Beneficiario quem) {
    return somaMeses(quem, ColunaPF::LivroCaixa,
                     porBeneficiario(quem, F::LivroCaixaTitular, F::LivroCaixaDependentes));
}

double ApuracaoCompleta::fapi() {
    return pagamentosDoCodigo(kFAPI, F::FAPI);
}

double ApuracaoCompleta::previdenciaPrivadaInformada() {
    return pagamentosDoCodigo(kPrevidenciaPrivada, F::PrevidenciaPrivadaInformada);
}

// Twelve percent of total taxable income: 50000 gives 6000.
double ApuracaoCompleta::limitePrevidenciaPrivada() {
    return C::produto(memoria_, F::LimitePrevidenciaPrivada,
                      C::de(F::TotalRendimentosTributaveis, totalRendimentos()), kLimitePrevidenciaPrivada);
}

double ApuracaoCompleta::previdenciaPrivada() {
    return lembrar(previdenciaPrivada_, [this] {
        // Private pension and FAPI are added before the cap, so the 12% limit covers both
        // together. For example, 4000 + 3000 against a 6000 limit allows 6000.
        const double informada = C::soma(
            memoria_, F::PrevidenciaPrivadaEFAPI,
            {C::de(F::PrevidenciaPrivadaInformada, previdenciaPrivadaInformada()), C::de(F::FAPI, fapi())},
            false);
        return C::limite(memoria_, F::PrevidenciaPrivada, C::de(F::PrevidenciaPrivadaEFAPI, informada),
                         C::de(F::LimitePrevidenciaPrivada, limitePrevidenciaPrivada()), true);
    });
}

double ApuracaoCompleta::totalDeducoes() {
    // This total is cached because impostoSemRendimentosExterior starts from it and swaps its
    // private pension part.
    return lembrar(totalDeducoes_, [this] {
        return C::soma(
            memoria_, F::TotalDeducoes,
            {C::de(F::PrevidenciaOficial, previdenciaOficial()), C::de(F::Dependentes, dependentes()),
             C::de(F::Instrucao, instrucao()), C::de(F::DespesasMedicas, despesasMedicas()),
             C::de(F::PensaoAlimenticia, pensaoAlimenticia()),
             C::de(F::LivroCaixaTitular, livroCaixa(kTitular)),
             C::de(F::LivroCaixaDependentes, livroCaixa(kDependentes)),
             C::de(F::PrevidenciaPrivada, previdenciaPrivada())});
    });
}

double ApuracaoCompleta::base() {
    // Total income is set against total deductions. The result is cached because imposto,
    // limiteIncentivo and impostoDevido all reach it.
    return lembrar(base_, [this] {
        return C::soma(memoria_, F::BaseCalculo,
                       {C::de(F::TotalRendimentosTributaveis, totalRendimentos()),
                        C::de(F::TotalDeducoes, totalDeducoes(), true)},
                       true, true);
    });
}

double ApuracaoCompleta::imposto() {
    // The brackets are held by the declaration, not by this class.
    return declaracao_.impostoPelaTabela(base());
}

double ApuracaoCompleta::incentivoInformado(int codigo) {
    // Any code other than 9 or 10 gets the audiovisual figure; the callers here pass only 9, 10
    // and 11.
    const F figura = codigo == kEstatutoCrianca    ? F::IncentivoEstatutoCrianca
                     : codigo == kIncentivoCultura ? F::IncentivoCultura
                                                   : F::IncentivoAudiovisual;
    return pagamentosDoCodigo(codigo, figura);
}

double ApuracaoCompleta::totalIncentivos() {
    return lembrar(totalIncentivos_, [this] {
        return C::soma(memoria_, F::TotalIncentivos,
                       {C::de(F::IncentivoAudiovisual, incentivoInformado(kIncentivoAudiovisual)),
                        C::de(F::IncentivoEstatutoCrianca, incentivoInformado(kEstatutoCrianca)),
                        C::de(F::IncentivoCultura, incentivoInformado(kIncentivoCultura))});
    });
}

// Six percent of the table tax: 10000 gives 600.
double ApuracaoCompleta::limiteIncentivo() {
    return C::produto(memoria_, F::LimiteIncentivo, C::de(F::ImpostoTabela, imposto()), kLimiteIncentivo);
}

// The tax is passed in so the same cap can be applied to the tax worked out without foreign
// income; semExterior only switches the figures recorded.
double ApuracaoCompleta::incentivoDentroDoLimite(double imposto, bool semExterior) {
    const double limite = C::produto(
        memoria_, semExterior ? F::LimiteIncentivoSemExterior : F::LimiteIncentivo,
        C::de(semExterior ? F::ImpostoTabelaSemExterior : F::ImpostoTabela, imposto), kLimiteIncentivo);
    return C::limite(memoria_, semExterior ? F::DeducaoIncentivoSemExterior : F::DeducaoIncentivo,
                     C::de(F::TotalIncentivos, totalIncentivos()),
                     C::de(semExterior ? F::LimiteIncentivoSemExterior : F::LimiteIncentivo, limite), false);
}

double ApuracaoCompleta::incentivo() {
    return incentivoDentroDoLimite(imposto(), false);
}

double ApuracaoCompleta::impostoAposIncentivo(double imposto, bool semExterior) {
    const double deducao = incentivoDentroDoLimite(imposto, semExterior);
    // Tax and deduction are each rounded before they are combined, rather than rounding the
    // difference afterwards.
    return C::soma(memoria_, semExterior ? F::ImpostoSemRendimentosExterior : F::ImpostoDevido,
                   {C::de(semExterior ? F::ImpostoTabelaSemExterior : F::ImpostoTabela, arredondar(imposto)),
                    C::de(semExterior ? F::DeducaoIncentivoSemExterior : F::DeducaoIncentivo,
                          arredondar(deducao), true)});
}

bool ApuracaoCompleta::acimaDoLimite(double pedido, double teto) {
    // The test is strictly greater, so an excess equal to or below ContaExplicada::kTolerancia is
    // not above the limit.
    return pedido - teto > ContaExplicada::kTolerancia;
}

double ApuracaoCompleta::impostoDevido() {
    return lembrar(impostoDevido_, [this] { return impostoAposIncentivo(imposto(), false); });
}

double ApuracaoCompleta::impostoComRendimentosExterior() {
    // This is the same value as impostoDevido, under the name the foreign-tax limit uses.
    return impostoDevido();
}

double ApuracaoCompleta::impostoSemRendimentosExterior() {
    // The return worked out again without the income from abroad: its private
    // pension limited anew by the smaller income, the same incentives.
    const double rendimentos = C::soma(memoria_, F::RendimentosSemExterior,
                                       {C::de(F::TotalRendimentosTributaveis, totalRendimentos()),
                                        C::de(F::RendimentosExterior, rendimentosExteriorTotal(), true)});
    // The private pension is capped again at 12% of the smaller income. With 60000 of income,
    // 10000 of it from abroad, the cap falls from 7200 to 6000.
    const double limite =
        C::produto(memoria_, F::LimitePrevidenciaSemExterior, C::de(F::RendimentosSemExterior, rendimentos),
                   kLimitePrevidenciaPrivada);
    // The amount, already capped once, is capped again; if it is under the new limit it passes
    // through unchanged.
    const double limitada = C::limite(memoria_, F::PrevidenciaPrivadaSemExterior,
                                      C::de(F::PrevidenciaPrivada, previdenciaPrivada()),
                                      C::de(F::LimitePrevidenciaSemExterior, limite), false);
    // The old private pension part is taken out of the deductions and the newly capped one put in;
    // every other deduction stays as it was.
    const double deducoes = C::soma(
        memoria_, F::DeducoesSemExterior,
        {C::de(F::TotalDeducoes, totalDeducoes()), C::de(F::PrevidenciaPrivada, previdenciaPrivada(), true),
         C::de(F::PrevidenciaPrivadaSemExterior, limitada)});
    // Not floored: a negative base pays nothing by the table.
    const double baseSemExterior = C::soma(
        memoria_, F::BaseSemExterior,
        {C::de(F::RendimentosSemExterior, rendimentos), C::de(F::DeducoesSemExterior, deducoes, true)});
    return impostoAposIncentivo(
        declaracao_.impostoPelaTabela(baseSemExterior, F::ImpostoTabelaSemExterior, F::BaseSemExterior),
        true);
}

double ApuracaoCompleta::limiteImpostoExterior() {
    return lembrar(limiteImpostoExterior_, [this] {
        // The credit limit is the tax with foreign income less the tax without it.
        return C::soma(memoria_, F::LimiteImpostoExterior,
                       {C::de(F::ImpostoDevido, impostoComRendimentosExterior()),
                        C::de(F::ImpostoSemRendimentosExterior, impostoSemRendimentosExterior(), true)},
                       true, true);
    });
}

double ApuracaoCompleta::impostoPagoExterior() {
    // The typed value within the limit, to the cent: no tolerance here.
    return C::limite(memoria_, F::ImpostoPagoExterior,
                     {declaracao_.impostoPagoExteriorInformado(),
                      O::deCampo(IdCampo::ImpostoPagoExterior, IdFicha::ImpostoPago)},
                     C::de(F::LimiteImpostoExterior, arredondar(limiteImpostoExterior())), false, 0.0);
}

double ApuracaoCompleta::impostoComplementar() {
    // The complementary tax is copied as typed, with no limit applied.
    return C::copia(
        memoria_, F::ImpostoComplementar,
        {declaracao_.impostoComplementar(), O::deCampo(IdCampo::ImpostoComplementar, IdFicha::ImpostoPago)});
}

double ApuracaoCompleta::totalImpostoPago() {
    // This adds withholding of titular and dependents, the foreign tax within its limit, the
    // complementary tax and the carnê-leão of both.
    return C::soma(memoria_, F::TotalImpostoPago,
                   {C::de(F::ImpostoRetidoPJTitular, impostoRetidoPJ(kTitular)),
                    C::de(F::ImpostoRetidoPJDependentes, impostoRetidoPJ(kDependentes)),
                    C::de(F::ImpostoPagoExterior, impostoPagoExterior()),
                    C::de(F::ImpostoComplementar, impostoComplementar()),
                    C::de(F::CarneLeaoTitular, carneLeao(kTitular)),
                    C::de(F::CarneLeaoDependentes, carneLeao(kDependentes))});
}

double ApuracaoCompleta::saldo() {
    return C::soma(
        memoria_, F::SaldoImposto,
        {C::de(F::ImpostoDevido, impostoDevido()), C::de(F::TotalImpostoPago, totalImpostoPago(), true)});
}

double ApuracaoCompleta::livroCaixaInformado() {
    // These are raw sums, unrounded and recorded in no memory, unlike the figures above.
    return somaPF(kTitular, ColunaPF::LivroCaixa) + somaPF(kDependentes, ColunaPF::LivroCaixa);
}

double ApuracaoCompleta::rendimentosDoLivroCaixa() {
    // Company income from pj plus individual and foreign income from pf, all raw, for both
    // beneficiaries.
    return pj().rendimento[lista(kTitular)] + pj().rendimento[lista(kDependentes)] +
           somaPF(kTitular, ColunaPF::RendPF) + somaPF(kDependentes, ColunaPF::RendPF) +
           somaPF(kTitular, ColunaPF::RendExterior) + somaPF(kDependentes, ColunaPF::RendExterior);
}

}  // namespace orva
