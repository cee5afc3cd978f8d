#include "model/DeclaracaoSimplificada.hpp"

#include <algorithm>

#include "core/TClasseStr.hpp"
#include "model/CadastroRendImpostoPago.hpp"

namespace orva {

namespace {

constexpr double kDescontoSimplificado = 0.20;
constexpr double kDescontoMaximo = 9400.00;

using beneficiario::kDependentes;
using beneficiario::kTitular;

// A value of the ficha "Demais Rendimentos e Imposto Pago"; a missing ficha counts as zero.
template <class Valor>
double valorDe(const RendImpostoPago* ficha, Valor valor) {
    return ficha ? valor(*ficha) : 0.0;
}

}  // namespace

const RendImpostoPago* DeclaracaoSimplificada::demaisRendimentos() const {
    auto& cadastro = cadastros().rendImpostoPago;
    return cadastro.existe(id()) ? &cadastro.recuperar(id()) : nullptr;
}

double DeclaracaoSimplificada::rendimentosPFExterior() const {
    return arredondar(valorDe(demaisRendimentos(), [](const RendImpostoPago& r) {
        return r.rendTribPF() + r.rendTribPFDependentes();
    }));
}

double DeclaracaoSimplificada::carneLeaoEComplementar() const {
    return arredondar(valorDe(demaisRendimentos(), [](const RendImpostoPago& r) {
        return r.impComplementar() + r.impComplementarDependentes();
    }));
}

double DeclaracaoSimplificada::totalRendimentosTributaveis() const {
    return arredondar(rendimentosPJ(kTitular) + rendimentosPJ(kDependentes) +
                      resultadoTributavelAtividadeRural() + rendimentosPFExterior());
}

double DeclaracaoSimplificada::totalImpostoRetido() const {
    return arredondar(impostoRetidoPJ(kTitular) + impostoRetidoPJ(kDependentes));
}

double DeclaracaoSimplificada::totalDeducoes() const {
    const double desconto = totalRendimentosTributaveis() * kDescontoSimplificado;
    return desconto > kDescontoMaximo ? kDescontoMaximo : arredondar(desconto);
}

double DeclaracaoSimplificada::impostoDevido() const {
    return impostoPelaTabela(baseCalculo());
}

double DeclaracaoSimplificada::totalImpostoPago() const {
    // Not rounded: each part already is.
    return impostoRetidoPJ(kTitular) + carneLeaoEComplementar() + impostoRetidoPJ(kDependentes);
}

Conjuge DeclaracaoSimplificada::resumoParaConjuge() const {
    Conjuge resumo = Declaracao::resumoParaConjuge();
    resumo.setEhSimplificada(kSim);
    resumo.setImpostoRetidoFonte(totalImpostoRetido());
    resumo.setCarneLeao(carneLeaoEComplementar());
    return resumo;
}

double DeclaracaoSimplificada::totalIsentos() const {
    return valorDe(demaisRendimentos(),
                   [](const RendImpostoPago& r) {
                       return r.rendIsentosNaoTributaveis() + r.rendIsentosNaoTributaveisDependentes();
                   }) +
           subtotalIsentosTransportados();
}

double DeclaracaoSimplificada::totalTributacaoExclusiva() const {
    return valorDe(demaisRendimentos(),
                   [](const RendImpostoPago& r) {
                       return r.totalTribExclusivaTitular() + r.totalTribExclusivaDependentes();
                   }) +
           subtotalExclusivosTransportados();
}

double DeclaracaoSimplificada::parcelaIsentaAtividadeRural() const {
    const auto& rural = cadastros().atividadeRural;
    return arredondar(rural.resultadoNaoTributavel(id(), LocalAtividadeRural::Brasil) +
                      rural.resultadoNaoTributavel(id(), LocalAtividadeRural::Exterior));
}

double DeclaracaoSimplificada::parcelaIsentaGanhosCapital() const {
    const auto& ganhos = cadastros().ganhosCapital;
    return arredondar(ganhos.totalPequenoValor(id()) + ganhos.totalUnicoImovel(id()) +
                      ganhos.totalReducao(id()));
}

double DeclaracaoSimplificada::parcelaIsentaMoedaEstrangeira() const {
    return cadastros().moedaEstrangeira.isentoBens(id());
}

double DeclaracaoSimplificada::subtotalIsentosTransportados() const {
    return parcelaIsentaAtividadeRural() + parcelaIsentaGanhosCapital() + parcelaIsentaMoedaEstrangeira();
}

double DeclaracaoSimplificada::ganhosCapitalExclusivos() const {
    return cadastros().ganhosCapital.totalExclusivo(id());
}

double DeclaracaoSimplificada::ganhosMoedaEstrangeiraBens() const {
    return cadastros().moedaEstrangeira.exclusivoBens(id());
}

double DeclaracaoSimplificada::ganhosMoedaEstrangeiraEspecie() const {
    return cadastros().moedaEstrangeira.exclusivoEspecie(id());
}

double DeclaracaoSimplificada::ganhosLiquidosRendaVariavel() const {
    return cadastros().rendaVariavel.ganhosLiquidosExclusivos(id());
}

double DeclaracaoSimplificada::subtotalExclusivosTransportados() const {
    return ganhosCapitalExclusivos() + ganhosMoedaEstrangeiraBens() + ganhosMoedaEstrangeiraEspecie() +
           ganhosLiquidosRendaVariavel();
}

void DeclaracaoSimplificada::verificarPendencias(ListaPendencias& lista) const {
    Declaracao::verificarPendencias(lista);
    if (cadastros().rendImpostoPago.existe(id()))
        cadastros().rendImpostoPago.verificarPendencias(id(), lista);
}

void DeclaracaoSimplificada::salvarTudo() const {
    Declaracao::salvarTudo();
    if (cadastros().rendImpostoPago.existe(id())) cadastros().rendImpostoPago.salvar(id());
}

void DeclaracaoSimplificada::carregarTudo() const {
    Declaracao::carregarTudo();
    demaisRendimentos();
}

}  // namespace orva
