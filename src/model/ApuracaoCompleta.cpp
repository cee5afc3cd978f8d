#include "model/ApuracaoCompleta.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/TClasseStr.hpp"
#include "model/CadastroDependentes.hpp"
#include "model/CadastroPagamentos.hpp"
#include "model/CadastroRendPJ.hpp"
#include "model/CadastroRendimentosPFExterior.hpp"
#include "model/DeclaracaoCompleta.hpp"

namespace orva {

namespace {

constexpr double kLimiteInstrucao = 1998.00;        // per person, per year
constexpr double kLimitePrevidenciaPrivada = 0.12;  // of the taxable income
constexpr double kLimiteIncentivo = 0.06;           // of the tax
// A claim within a tenth of a cent of its cap is taken as claimed.
constexpr double kTolerancia = 0.001;

constexpr int kPrimeiroMes = 1;
constexpr int kUltimoMes = 12;

// The payment codes, as numbers.
constexpr int kInstrucaoTitular = 1;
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

double dentroDoLimite(double pedido, double teto) {
    return ApuracaoCompleta::acimaDoLimite(pedido, teto) ? teto : pedido;
}

std::size_t lista(Beneficiario quem) {
    return static_cast<std::size_t>(quem);
}
std::size_t coluna(ColunaPF c) {
    return static_cast<std::size_t>(c);
}

// "01" to "11" as 1 to 11; any other code is 0 and feeds no deduction.
int numeroCodigo(const std::string& codigo) {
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
        const auto [it, nova] = posicao_.try_emplace(chave, totais_.size());
        if (nova) totais_.push_back(0.0);
        totais_[it->second] += valor;
    }
    double limitada() const {
        double soma = 0.0;
        for (const double total : totais_) soma += std::min(total, kLimiteInstrucao);
        return soma;
    }

  private:
    std::vector<double> totais_;  // one per person, in the order met
    std::unordered_map<int, std::size_t> posicao_;
};

template <class T, class Calculo>
const T& lembrar(std::optional<T>& valor, Calculo calculo) {
    if (!valor) valor = calculo();
    return *valor;
}

}  // namespace

double ApuracaoCompleta::TotaisPagamentos::positivo(int codigo) const {
    return std::max(0.0, liquido[static_cast<std::size_t>(codigo)]);
}

const ApuracaoCompleta::TotaisPJ& ApuracaoCompleta::pj() {
    return lembrar(pj_, [this] {
        TotaisPJ t;
        for (const Beneficiario quem : {kTitular, kDependentes}) {
            const auto itens = declaracao_.cadastros().rendPJ.itens(declaracao_.id(), quem);
            for (const RendPJ* r : *itens) {
                t.rendimento[lista(quem)] += r->rendimento();
                t.retido[lista(quem)] += r->impostoRetidoFonte();
                t.previdencia[lista(quem)] += r->previdenciaOficial();
            }
        }
        return t;
    });
}

const ApuracaoCompleta::TotaisPF& ApuracaoCompleta::pf() {
    return lembrar(pf_, [this] {
        TotaisPF t{};
        for (const Beneficiario quem : {kTitular, kDependentes}) {
            const auto meses = declaracao_.cadastros().rendimentosPF.meses(declaracao_.id(), quem);
            for (int m = kPrimeiroMes; m <= kUltimoMes; ++m) {
                const RendimentoPFExterior* mes = meses->mes(m);
                if (mes == nullptr) continue;
                for (const ColunaPF c : RendimentoPFExterior::kColunas)
                    t[lista(quem)][coluna(c)] += mes->valor(c);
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
        for (const Pagamento* p : *itens) {
            const int codigo = numeroCodigo(p->codigo());
            if (codigo == 0) continue;
            const double liquido = p->valorLiquido();
            t.liquido[static_cast<std::size_t>(codigo)] += liquido;
            if (codigo == kDespesasMedicas || codigo == kDespesasMedicasOutras) t.medicas += liquido;
            if (codigo == kInstrucaoDependente) dependentes.somar(p->chaveDependente(), liquido);
            if (codigo == kInstrucaoAlimentando) alimentandos.somar(p->chaveDependente(), liquido);
        }
        t.instrucaoDependentes = dependentes.limitada();
        t.instrucaoAlimentandos = alimentandos.limitada();
        return t;
    });
}

double ApuracaoCompleta::somaPF(Beneficiario quem, ColunaPF c) {
    return pf()[lista(quem)][coluna(c)];
}

double ApuracaoCompleta::rendimentosPJ(Beneficiario quem) {
    return arredondar(pj().rendimento[lista(quem)]);
}

double ApuracaoCompleta::impostoRetidoPJ(Beneficiario quem) {
    return arredondar(pj().retido[lista(quem)]);
}

double ApuracaoCompleta::rendimentosPF(Beneficiario quem) {
    return arredondar(somaPF(quem, ColunaPF::RendPF));
}

double ApuracaoCompleta::rendimentosExterior(Beneficiario quem) {
    return arredondar(somaPF(quem, ColunaPF::RendExterior));
}

double ApuracaoCompleta::carneLeao(Beneficiario quem) {
    return arredondar(somaPF(quem, ColunaPF::CarneLeao));
}

double ApuracaoCompleta::totalRendimentos() {
    return lembrar(totalRendimentos_, [this] {
        return arredondar(rendimentosPJ(kTitular) + rendimentosPJ(kDependentes) + rendimentosPF(kTitular) +
                          rendimentosPF(kDependentes) + rendimentosExterior(kTitular) +
                          rendimentosExterior(kDependentes) +
                          declaracao_.resultadoTributavelAtividadeRural());
    });
}

double ApuracaoCompleta::previdenciaOficial() {
    return arredondar(pj().previdencia[lista(kTitular)] + pj().previdencia[lista(kDependentes)] +
                      somaPF(kTitular, ColunaPF::PrevidenciaOficial) +
                      somaPF(kDependentes, ColunaPF::PrevidenciaOficial));
}

double ApuracaoCompleta::dependentes() {
    // By the number of dependents; the monthly column of dependents takes no part.
    return arredondar(declaracao_.cadastros().dependentes.deducaoDependentes(declaracao_.id()));
}

double ApuracaoCompleta::instrucao() {
    const auto& p = pagamentos();
    const double titular = std::min(arredondar(p.positivo(kInstrucaoTitular)), kLimiteInstrucao);
    return arredondar(p.instrucaoDependentes + p.instrucaoAlimentandos + titular);
}

double ApuracaoCompleta::despesasMedicas() {
    return arredondar(std::max(0.0, pagamentos().medicas));
}

double ApuracaoCompleta::pensaoAlimenticia() {
    // Only the judicial alimony of the payments; the monthly column does not count.
    return arredondar(pagamentos().positivo(kPensaoAlimenticia));
}

double ApuracaoCompleta::livroCaixa(Beneficiario quem) {
    return arredondar(somaPF(quem, ColunaPF::LivroCaixa));
}

double ApuracaoCompleta::fapi() {
    return arredondar(pagamentos().positivo(kFAPI));
}

double ApuracaoCompleta::previdenciaPrivadaInformada() {
    return arredondar(pagamentos().positivo(kPrevidenciaPrivada));
}

double ApuracaoCompleta::limitePrevidenciaPrivada() {
    return arredondar(totalRendimentos() * kLimitePrevidenciaPrivada);
}

double ApuracaoCompleta::previdenciaPrivada() {
    return lembrar(previdenciaPrivada_, [this] {
        return arredondar(dentroDoLimite(previdenciaPrivadaInformada() + fapi(), limitePrevidenciaPrivada()));
    });
}

double ApuracaoCompleta::totalDeducoes() {
    return lembrar(totalDeducoes_, [this] {
        return arredondar(previdenciaOficial() + dependentes() + instrucao() + despesasMedicas() +
                          pensaoAlimenticia() + livroCaixa(kTitular) + livroCaixa(kDependentes) +
                          previdenciaPrivada());
    });
}

double ApuracaoCompleta::base() {
    return lembrar(base_, [this] { return std::max(0.0, arredondar(totalRendimentos() - totalDeducoes())); });
}

double ApuracaoCompleta::imposto() {
    return declaracao_.impostoPelaTabela(base());
}

double ApuracaoCompleta::incentivoInformado(int codigo) {
    return arredondar(pagamentos().positivo(codigo));
}

double ApuracaoCompleta::totalIncentivos() {
    return lembrar(totalIncentivos_, [this] {
        return arredondar(incentivoInformado(kIncentivoAudiovisual) + incentivoInformado(kEstatutoCrianca) +
                          incentivoInformado(kIncentivoCultura));
    });
}

double ApuracaoCompleta::limiteIncentivo() {
    return arredondar(imposto() * kLimiteIncentivo);
}

double ApuracaoCompleta::incentivoDentroDoLimite(double imposto) {
    return dentroDoLimite(totalIncentivos(), arredondar(imposto * kLimiteIncentivo));
}

double ApuracaoCompleta::incentivo() {
    return incentivoDentroDoLimite(imposto());
}

double ApuracaoCompleta::impostoAposIncentivo(double imposto) {
    return arredondar(arredondar(imposto) - arredondar(incentivoDentroDoLimite(imposto)));
}

bool ApuracaoCompleta::acimaDoLimite(double pedido, double teto) {
    return pedido - teto > kTolerancia;
}

double ApuracaoCompleta::impostoDevido() {
    return lembrar(impostoDevido_, [this] { return impostoAposIncentivo(imposto()); });
}

double ApuracaoCompleta::impostoComRendimentosExterior() {
    return impostoDevido();
}

double ApuracaoCompleta::impostoSemRendimentosExterior() {
    // The return worked out again without the income from abroad: its private
    // pension limited anew by the smaller income, the same incentives.
    const double rendimentos =
        arredondar(totalRendimentos() - (rendimentosExterior(kTitular) + rendimentosExterior(kDependentes)));
    const double limitada =
        dentroDoLimite(previdenciaPrivada(), arredondar(rendimentos * kLimitePrevidenciaPrivada));
    const double deducoes = arredondar(totalDeducoes() - previdenciaPrivada() + limitada);
    // Not floored: a negative base pays nothing by the table.
    const double baseSemExterior = arredondar(rendimentos - deducoes);
    return impostoAposIncentivo(declaracao_.impostoPelaTabela(baseSemExterior));
}

double ApuracaoCompleta::limiteImpostoExterior() {
    return lembrar(limiteImpostoExterior_, [this] {
        return std::max(0.0, arredondar(impostoComRendimentosExterior() - impostoSemRendimentosExterior()));
    });
}

double ApuracaoCompleta::impostoPagoExterior() {
    const double informado = declaracao_.impostoPagoExteriorInformado();
    const double limite = arredondar(limiteImpostoExterior());
    return informado > limite ? limite : informado;
}

double ApuracaoCompleta::totalImpostoPago() {
    return arredondar(impostoRetidoPJ(kTitular) + impostoRetidoPJ(kDependentes) + impostoPagoExterior() +
                      declaracao_.impostoComplementar() + carneLeao(kTitular) + carneLeao(kDependentes));
}

double ApuracaoCompleta::saldo() {
    return arredondar(impostoDevido() - totalImpostoPago());
}

double ApuracaoCompleta::livroCaixaInformado() {
    return somaPF(kTitular, ColunaPF::LivroCaixa) + somaPF(kDependentes, ColunaPF::LivroCaixa);
}

double ApuracaoCompleta::rendimentosDoLivroCaixa() {
    return pj().rendimento[lista(kTitular)] + pj().rendimento[lista(kDependentes)] +
           somaPF(kTitular, ColunaPF::RendPF) + somaPF(kDependentes, ColunaPF::RendPF) +
           somaPF(kTitular, ColunaPF::RendExterior) + somaPF(kDependentes, ColunaPF::RendExterior);
}

}  // namespace orva
