#include "model/DeclaracaoCompleta.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "model/CadastroAlimentandos.hpp"
#include "model/CadastroDependentes.hpp"
#include "model/CadastroPagamentos.hpp"
#include "model/CadastroRendIsentosNaoTributaveis.hpp"
#include "model/CadastroRendPJ.hpp"
#include "model/CadastroRendTribExclusiva.hpp"
#include "model/CadastroRendimentosPFExterior.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

constexpr double kLimiteInstrucao = 1998.00;              // per person, per year
constexpr double kLimitePrevidenciaPrivada = 0.12;         // of the taxable income
constexpr double kLimiteIncentivo = 0.06;                  // of the tax
// A claim within a tenth of a cent of its cap is taken as claimed.
constexpr double kTolerancia = 0.001;

constexpr Beneficiario kTitular = Beneficiario::Titular;
constexpr Beneficiario kDependentes = Beneficiario::Dependentes;

constexpr const char* kFichaImpostoPago = "Imposto Pago";
constexpr const char* kFichaRendimentosPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";

double arredondar(double valor) { return TClasseStr::arredondar(valor); }

double dentroDoLimite(double pedido, double teto) { return pedido - teto <= kTolerancia ? pedido : teto; }

// Education of dependents or of alimony recipients: the limit applies to each
// person, over the payments that name it (not floored: a person's negative net
// total lowers the deduction).
double instrucaoPorPessoa(const ColecaoPagamentos& pagamentos, std::string_view codigo) {
    std::vector<double> totais;  // one per person, in the order met
    std::unordered_map<int, std::size_t> posicao;
    for (const Pagamento* p : pagamentos) {
        if (p->codigo() != codigo) continue;
        const auto [it, nova] = posicao.try_emplace(p->chaveDependente(), totais.size());
        if (nova) totais.push_back(0.0);
        totais[it->second] += p->valorLiquido();
    }
    double soma = 0.0;
    for (const double total : totais) soma += std::min(total, kLimiteInstrucao);
    return soma;
}

}  // namespace

double DeclaracaoCompleta::somaPF(Beneficiario quem, ColunaPF coluna) const {
    return cadastros().rendimentosPF.total(id(), quem, coluna);
}

double DeclaracaoCompleta::rendimentosPF(Beneficiario quem) const {
    return arredondar(somaPF(quem, ColunaPF::RendPF));
}

double DeclaracaoCompleta::rendimentosExterior(Beneficiario quem) const {
    return arredondar(somaPF(quem, ColunaPF::RendExterior));
}

double DeclaracaoCompleta::carneLeao(Beneficiario quem) const {
    return arredondar(somaPF(quem, ColunaPF::CarneLeao));
}

double DeclaracaoCompleta::totalRendimentosTributaveis() const {
    return arredondar(rendimentosPJ(kTitular) + rendimentosPJ(kDependentes) + rendimentosPF(kTitular) +
                      rendimentosPF(kDependentes) + rendimentosExterior(kTitular) +
                      rendimentosExterior(kDependentes) + resultadoTributavelAtividadeRural());
}

double DeclaracaoCompleta::deducaoPrevidenciaOficial() const {
    const auto& rendPJ = cadastros().rendPJ;
    return arredondar(rendPJ.totalPrevidenciaOficial(id(), kTitular) +
                      rendPJ.totalPrevidenciaOficial(id(), kDependentes) +
                      somaPF(kTitular, ColunaPF::PrevidenciaOficial) +
                      somaPF(kDependentes, ColunaPF::PrevidenciaOficial));
}

double DeclaracaoCompleta::deducaoDependentes() const {
    // The monthly column of dependents of the income from individuals takes no
    // part: the year's deduction is by the number of dependents.
    return arredondar(cadastros().dependentes.deducaoDependentes(id()));
}

double DeclaracaoCompleta::deducaoInstrucao() const {
    const auto pagamentos = cadastros().pagamentos.listar(id());
    const double titular = std::min(
        arredondar(cadastros().pagamentos.totalLiquidoPositivo(id(), Pagamento::kInstrucaoTitular)), kLimiteInstrucao);
    return arredondar(instrucaoPorPessoa(*pagamentos, Pagamento::kInstrucaoDependente) +
                      instrucaoPorPessoa(*pagamentos, Pagamento::kInstrucaoAlimentando) + titular);
}

double DeclaracaoCompleta::deducaoDespesasMedicas() const {
    return arredondar(cadastros().pagamentos.totalDespesasMedicasPositivo(id()));
}

double DeclaracaoCompleta::deducaoPensaoAlimenticia() const {
    // Only the judicial alimony of the payments; the monthly column does not count.
    return arredondar(cadastros().pagamentos.totalLiquidoPositivo(id(), Pagamento::kPensaoAlimenticia));
}

double DeclaracaoCompleta::deducaoLivroCaixa(Beneficiario quem) const {
    return arredondar(somaPF(quem, ColunaPF::LivroCaixa));
}

double DeclaracaoCompleta::totalFAPI() const {
    return arredondar(cadastros().pagamentos.totalLiquidoPositivo(id(), Pagamento::kFAPI));
}

double DeclaracaoCompleta::totalPrevidenciaPrivada() const {
    return arredondar(cadastros().pagamentos.totalLiquidoPositivo(id(), Pagamento::kPrevidenciaPrivada));
}

double DeclaracaoCompleta::deducaoPrevidenciaPrivada() const {
    const double teto = arredondar(totalRendimentosTributaveis() * kLimitePrevidenciaPrivada);
    return arredondar(dentroDoLimite(totalPrevidenciaPrivada() + totalFAPI(), teto));
}

double DeclaracaoCompleta::totalDeducoes() const {
    return arredondar(deducaoPrevidenciaOficial() + deducaoDependentes() + deducaoInstrucao() +
                      deducaoDespesasMedicas() + deducaoPensaoAlimenticia() + deducaoLivroCaixa(kTitular) +
                      deducaoLivroCaixa(kDependentes) + deducaoPrevidenciaPrivada());
}

double DeclaracaoCompleta::totalIncentivos() const {
    const auto& pagamentos = cadastros().pagamentos;
    const auto codigo = [&](const char* c) { return arredondar(pagamentos.totalLiquidoPositivo(id(), c)); };
    return arredondar(codigo(Pagamento::kIncentivoAudiovisual) + codigo(Pagamento::kEstatutoCrianca) +
                      codigo(Pagamento::kIncentivoCultura));
}

double DeclaracaoCompleta::incentivoDentroDoLimite(double imposto) const {
    return dentroDoLimite(totalIncentivos(), arredondar(imposto * kLimiteIncentivo));
}

double DeclaracaoCompleta::deducaoIncentivo() const {
    return incentivoDentroDoLimite(impostoPelaTabela(baseCalculo()));
}

double DeclaracaoCompleta::impostoAposIncentivo(double imposto) const {
    return arredondar(arredondar(imposto) - arredondar(incentivoDentroDoLimite(imposto)));
}

double DeclaracaoCompleta::impostoDevido() const { return impostoAposIncentivo(impostoPelaTabela(baseCalculo())); }

double DeclaracaoCompleta::impostoComRendimentosExterior() const { return impostoDevido(); }

double DeclaracaoCompleta::impostoSemRendimentosExterior() const {
    // The return computed again without the income from abroad: its private
    // pension limited anew by the smaller income, the same incentives.
    const double rendimentos =
        arredondar(totalRendimentosTributaveis() - (rendimentosExterior(kTitular) + rendimentosExterior(kDependentes)));
    const double previdenciaPrivada = deducaoPrevidenciaPrivada();
    const double previdenciaLimitada =
        dentroDoLimite(previdenciaPrivada, arredondar(rendimentos * kLimitePrevidenciaPrivada));
    const double deducoes = arredondar(totalDeducoes() - previdenciaPrivada + previdenciaLimitada);
    // Not floored: a negative base pays nothing by the table.
    const double base = arredondar(rendimentos - deducoes);
    return impostoAposIncentivo(impostoPelaTabela(base));
}

double DeclaracaoCompleta::limiteImpostoExterior() const {
    return std::max(0.0, arredondar(impostoComRendimentosExterior() - impostoSemRendimentosExterior()));
}

double DeclaracaoCompleta::impostoPagoExterior() const {
    const double limite = arredondar(limiteImpostoExterior());
    return impostoPagoExterior_ > limite ? limite : impostoPagoExterior_;
}

double DeclaracaoCompleta::totalImpostoPago() const {
    return arredondar(impostoRetidoPJ(kTitular) + impostoRetidoPJ(kDependentes) + impostoPagoExterior() +
                      impostoComplementar_ + carneLeao(kTitular) + carneLeao(kDependentes));
}

void DeclaracaoCompleta::ligarTributacaoExclusiva() const {
    cadastros().exclusivos.recuperar(id()).setOrigens(id(), cadastros().rendPJ);
}

double DeclaracaoCompleta::totalIsentos() const { return arredondar(cadastros().isentos.totalIsentos(id())); }

double DeclaracaoCompleta::totalTributacaoExclusiva() const {
    ligarTributacaoExclusiva();
    return arredondar(cadastros().exclusivos.totalTributacaoExclusiva(id()));
}

void DeclaracaoCompleta::verificarPendencias(ListaPendencias& lista) const {
    Declaracao::verificarPendencias(lista);
    cadastros().rendimentosPF.verificarPendencias(id(), lista);
    cadastros().isentos.verificarPendencias(id(), lista);
    ligarTributacaoExclusiva();
    cadastros().exclusivos.verificarPendencias(id(), lista);
    verificarImpostoPago(lista);
    verificarLivroCaixa(lista);
    cadastros().pagamentos.verificarPendencias(id(), lista);
}

void DeclaracaoCompleta::verificarImpostoPago(ListaPendencias& lista) const {
    struct ValorDigitado {
        const char* campo;
        const char* prefixo;
        double valor;
    };
    const ValorDigitado valores[] = {
        {"02. Imposto Pago no Exterior", "Imposto Pago no Exterior: ", impostoPagoExterior_},
        {"01. Imposto Complementar", "Imposto Complementar: ", impostoComplementar_},
    };
    ColetorPendencias ficha(lista, kFichaImpostoPago);
    for (const auto& v : valores) {
        try {
            Validador::validarValor(v.valor);
        } catch (const EValorMonetarioInvalido& e) {
            ficha.erro(v.campo, std::string(v.prefixo) + e.what());
        }
    }
}

void DeclaracaoCompleta::verificarLivroCaixa(ListaPendencias& lista) const {
    // Unrounded sums: the cash book is compared with the income it was spent to earn.
    const auto& rendPJ = cadastros().rendPJ;
    const double livroCaixa = somaPF(kTitular, ColunaPF::LivroCaixa) + somaPF(kDependentes, ColunaPF::LivroCaixa);
    const double rendimentos = rendPJ.totalRendimentos(id(), kTitular) + rendPJ.totalRendimentos(id(), kDependentes) +
                               somaPF(kTitular, ColunaPF::RendPF) + somaPF(kDependentes, ColunaPF::RendPF) +
                               somaPF(kTitular, ColunaPF::RendExterior) +
                               somaPF(kDependentes, ColunaPF::RendExterior);
    if (livroCaixa > rendimentos)
        ColetorPendencias(lista, kFichaRendimentosPF, 1)
            .erro("LivroCaixa",
                  "Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas físicas e do exterior");
}

void DeclaracaoCompleta::salvarTudo() const {
    Declaracao::salvarTudo();
    cadastros().rendimentosPF.salvar(id(), kTitular);
    cadastros().rendimentosPF.salvar(id(), kDependentes);
    cadastros().pagamentos.salvar(id());
    // The alimony recipients are named by the payments for their education.
    cadastros().alimentandos.salvar(id());
    cadastros().isentos.salvar(id());
    cadastros().exclusivos.salvar(id());
}

void DeclaracaoCompleta::carregarTudo() const {
    Declaracao::carregarTudo();
    for (const Beneficiario quem : {kTitular, kDependentes}) cadastros().rendimentosPF.meses(id(), quem);
    cadastros().pagamentos.listar(id());
    cadastros().alimentandos.listar(id());
    cadastros().isentos.recuperar(id());
    ligarTributacaoExclusiva();
}

}  // namespace orva
