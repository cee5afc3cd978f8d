/*
 * Holds the typed exclusively taxed amounts and adds to them amounts read on demand from the PJ
 * income register and from the capital-gains, foreign-currency and variable-income demonstratives.
 * Each origin setter stores the shared return id and a borrowed pointer. A getter whose source was
 * never given yields 0. The pending checks cover only the three typed amounts.
 */
#include "model/RendTribExclusiva.hpp"

#include <algorithm>

#include "model/CadastroRendPJ.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/IDemonstrativoGanhosCapital.hpp"
#include "model/IDemonstrativoMoedaEstrangeira.hpp"
#include "model/IDemonstrativoRendaVariavel.hpp"
#include "model/TextoLimitado.hpp"

namespace orva {

namespace {

constexpr std::size_t kTamanhoDescricaoOutros = 60;


}  // namespace

void RendTribExclusiva::setDescricaoOutros(std::string_view texto) {
    descricaoOutros_ = TextoLimitado::cortar(texto, kTamanhoDescricaoOutros);
}

// Like the demonstrative setters, this overwrites id_, so the last of these calls fixes the return
// that every source is read for.
void RendTribExclusiva::setOrigens(const IdDeclaracao& id, const CadastroRendPJ& rendPJ) {
    id_ = &id;
    rendPJ_ = &rendPJ;
}

double RendTribExclusiva::decimoTerceiroTitular() const {
    return rendPJ_ ? rendPJ_->totalDecimoTerceiroTitular(*id_) : 0.0;
}

double RendTribExclusiva::decimoTerceiroDependentes() const {
    return rendPJ_ ? rendPJ_->totalDecimoTerceiroDependentes(*id_) : 0.0;
}

void RendTribExclusiva::setDemonstrativosGanhosCapital(const IdDeclaracao& id,
                                                       const IDemonstrativoGanhosCapital& ganhos,
                                                       const IDemonstrativoMoedaEstrangeira& moeda) {
    id_ = &id;
    ganhosCapital_ = &ganhos;
    moedaEstrangeira_ = &moeda;
}

double RendTribExclusiva::totalExclusivo() const {
    return ganhosCapital_ ? ganhosCapital_->totalExclusivo(*id_) : 0.0;
}

double RendTribExclusiva::exclusivoBens() const {
    return moedaEstrangeira_ ? moedaEstrangeira_->exclusivoBens(*id_) : 0.0;
}

double RendTribExclusiva::exclusivoEspecie() const {
    return moedaEstrangeira_ ? moedaEstrangeira_->exclusivoEspecie(*id_) : 0.0;
}

void RendTribExclusiva::setDemonstrativoRendaVariavel(const IdDeclaracao& id,
                                                      const IDemonstrativoRendaVariavel& rendaVariavel) {
    id_ = &id;
    rendaVariavel_ = &rendaVariavel;
}

double RendTribExclusiva::totalExclusivoRendaVariavel() const {
    return rendaVariavel_ ? rendaVariavel_->ganhosLiquidosExclusivos(*id_) : 0.0;
}

double RendTribExclusiva::totalTributacaoExclusiva() const {
    // Both the dependents' typed amount and the dependents' 13th salary are included, but the
    // titular total subtracts only rendDependentes_. For example, 1000 + 200 (dependents) + 50
    // (dependents' 13th) = 1250, and the titular total is 1050.
    return totalExclusivo() + exclusivoBens() + exclusivoEspecie() + totalExclusivoRendaVariavel() +
           rendAplicacoesFinanceiras_ + outros_ + decimoTerceiroTitular() + rendDependentes_ +
           decimoTerceiroDependentes();
}

double RendTribExclusiva::totalTributacaoExclusivaTitular() const {
    // The result is clamped at zero, which applies only when the terms other than rendDependentes_
    // sum to a negative.
    return std::max(0.0, totalTributacaoExclusiva() - rendDependentes_);
}

void RendTribExclusiva::verificarPendencias(ListaPendencias& lista) const {
    ColetorPendencias ficha(lista, IdFicha::Exclusivos);
    // A negative amount gets this error, and the amount check below still runs on it.
    if (rendAplicacoesFinanceiras_ < 0.0) ficha.erro(IdCampo::ExclusivoAplicacoes, "Valor negativo");
    if (outros_ < 0.0) ficha.erro(IdCampo::ExclusivoOutros, "Valor negativo");
    ficha.verificarValor(IdCampo::ExclusivoAplicacoes, rendAplicacoesFinanceiras_);
    ficha.verificarValor(IdCampo::ExclusivoOutros, outros_);
    // The dependents' amount gets only the amount check, with no sign test.
    ficha.verificarValor(IdCampo::ExclusivoDependentes, rendDependentes_);
}

}  // namespace orva
