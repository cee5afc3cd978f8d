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
#include "model/InformacoesObrigatorias.hpp"

namespace orva {

namespace {

// The progressive table of calendar year 2003.
constexpr double kLimiteIsencao = 12696.00;
constexpr double kLimiteFaixa15 = 25380.00;
constexpr double kAliquota15 = 0.15;
constexpr double kParcelaDeduzir15 = 1904.40;
constexpr double kAliquota275 = 0.275;
constexpr double kParcelaDeduzir275 = 5076.90;

// Quotas: at most six, none below fifty reais.
constexpr int kMaximoQuotas = 6;
constexpr double kQuotaMinima = 50.00;

}  // namespace

Declaracao::Declaracao(IdDeclaracao& id, const CadastrosDeclaracao& cadastros)
    : id_(id), cadastros_(cadastros) {}

void Declaracao::verificarPendencias(ListaPendencias& lista) const {
    const auto& rural = cadastros_.atividadeRural;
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
    InformacoesObrigatorias::verificarCpfInventariante(cadastros_.inventariantes.recuperar(id_).cpf(),
                                                       id_.cpf(), lista);

    cadastros_.bens.verificarPendencias(id_, lista);
    cadastros_.dividas.verificarPendencias(id_, lista);
    cadastros_.dependentes.verificarPendencias(id_, lista);
    cadastros_.rendPJ.verificarPendencias(id_, lista);
    cadastros_.rendaVariavel.verificarPendencias(id_, lista);
}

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
    if (base > kLimiteFaixa15) return arredondar(base * kAliquota275 - kParcelaDeduzir275);
    if (base > kLimiteIsencao) return arredondar(base * kAliquota15 - kParcelaDeduzir15);
    return 0.0;
}

double Declaracao::baseCalculo() const {
    return std::max(0.0, arredondar(totalRendimentosTributaveis() - totalDeducoes()));
}

double Declaracao::saldoImposto() const {
    return arredondar(impostoDevido() - totalImpostoPago());
}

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

int Declaracao::maximoQuotas() {
    const double saldo = saldoImposto();
    if (!(saldo > 0.0)) {
        numeroQuotas_ = 0;
        return 0;
    }
    if (numeroQuotas_ == 0) numeroQuotas_ = 1;
    if (saldo < kQuotaMinima) return 1;
    for (int n = kMaximoQuotas; n > 1; --n)
        if (std::trunc(saldo / n) >= kQuotaMinima) return n;
    return 1;
}

Declaracao::Quotas Declaracao::quotas() {
    const int maximo = maximoQuotas();
    if (maximo == 0) return {0, 0.0};
    const int numero = std::clamp(numeroQuotas_, 1, maximo);
    return {numero, arredondar(saldoImposto() / numero)};
}

double Declaracao::resultadoAtividadeRural() const {
    const double brasil = cadastros_.atividadeRural.resultadoTributavel(id_, LocalAtividadeRural::Brasil);
    const double exterior = cadastros_.atividadeRural.resultadoTributavel(id_, LocalAtividadeRural::Exterior);
    // A loss in one country never reduces a profit in the other; two losses add up.
    if (brasil > 0.0 && exterior < 0.0) return arredondar(brasil);
    if (brasil < 0.0 && exterior > 0.0) return arredondar(exterior);
    return arredondar(brasil + exterior);
}

double Declaracao::resultadoTributavelAtividadeRural() const {
    return std::max(0.0, resultadoAtividadeRural());
}

double Declaracao::rendimentosPJ(Beneficiario quem) const {
    return arredondar(cadastros_.rendPJ.totalRendimentos(id_, quem));
}

double Declaracao::impostoRetidoPJ(Beneficiario quem) const {
    return arredondar(cadastros_.rendPJ.totalImpostoRetido(id_, quem));
}

double Declaracao::impostoPagoGanhosCapital() const {
    return cadastros_.ganhosCapital.totalImpostoPago(id_);
}

double Declaracao::impostoPagoRendaVariavel() const {
    return cadastros_.rendaVariavel.totalImpostoPago(id_);
}

double Declaracao::impostoPagoMoedaEstrangeiraBens() const {
    return cadastros_.moedaEstrangeira.impostoBens(id_);
}

double Declaracao::impostoPagoMoedaEstrangeiraEspecie() const {
    return cadastros_.moedaEstrangeira.impostoEspecie(id_);
}

double Declaracao::totalBensAnoAnterior() const {
    return arredondar(cadastros_.bens.totalAnoAnterior(id_));
}

double Declaracao::totalBensAnoAtual() const {
    return arredondar(cadastros_.bens.totalAnoAtual(id_));
}

double Declaracao::totalDividasAnoAnterior() const {
    return arredondar(cadastros_.dividas.totalAnoAnterior(id_));
}

double Declaracao::totalDividasAnoAtual() const {
    return arredondar(cadastros_.dividas.totalAnoAtual(id_));
}

double Declaracao::informacoesConjuge() const {
    return cadastros_.conjuges.resultado(id_);
}

}  // namespace orva
