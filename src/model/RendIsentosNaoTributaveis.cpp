/*
 * Keeps the typed exempt amounts rounded as each is set, and builds the ficha's totals from them
 * plus amounts read on demand from borrowed demonstratives. The two setDemonstrativo calls store
 * the return id and the demonstrative pointers; until the matching call is made, its carried-over
 * getters yield 0. totalIsentos gathers the rural, typed, notified, carried-over and dependents'
 * amounts, and totalIsentosTitular takes the dependents' part back out. verificarPendencias walks
 * a fixed table of field and getter pairs, so adding a checked amount means adding a row.
 */
#include "model/RendIsentosNaoTributaveis.hpp"

#include <algorithm>

#include "core/TClasseStr.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/IDemonstrativoAtividadeRural.hpp"
#include "model/IDemonstrativoGanhosCapital.hpp"
#include "model/IDemonstrativoMoedaEstrangeira.hpp"
#include "model/TextoLimitado.hpp"

namespace orva {

namespace {

constexpr std::size_t kTamanhoDescricao = 60;

// Pairs a field id with the getter whose value is checked under it, so the check loop needs no
// code for each field.
struct CampoIsento {
    IdCampo campo;
    double (RendIsentosNaoTributaveis::*valor)() const;
};

// The amounts in the order in which the ficha is verified.
constexpr CampoIsento kCamposVerificados[] = {
    {IdCampo::IsentoIndenizacao, &RendIsentosNaoTributaveis::isentoIndenizacao},
    {IdCampo::IsentoLucros, &RendIsentosNaoTributaveis::isentoLucros},
    {IdCampo::IsentoAposentadoria, &RendIsentosNaoTributaveis::isentoAposentadoria},
    {IdCampo::IsentoPeculio, &RendIsentosNaoTributaveis::isentoPeculio},
    {IdCampo::IsentoPoupanca, &RendIsentosNaoTributaveis::isentoPoupanca},
    {IdCampo::IsentoPensao, &RendIsentosNaoTributaveis::isentoPensao},
    {IdCampo::IsentoOutros, &RendIsentosNaoTributaveis::isentoOutros},
    {IdCampo::IsentoUnicoImovel, &RendIsentosNaoTributaveis::avisoUnico},
    {IdCampo::IsentoMoedaEspecie, &RendIsentosNaoTributaveis::avisoMoeda},
    {IdCampo::IsentoPequenoValor, &RendIsentosNaoTributaveis::avisoPequeno},
    {IdCampo::IsentoOutrosImoveis, &RendIsentosNaoTributaveis::avisoOutros},
    {IdCampo::IsentoPatrimonio, &RendIsentosNaoTributaveis::isentoPatrimonio},
    {IdCampo::IsentoDependentes, &RendIsentosNaoTributaveis::rendDependentes},
};

}  // namespace

void RendIsentosNaoTributaveis::setIsentoLucros(double valor) { isentoLucros_ = TClasseStr::arredondar(valor); }
void RendIsentosNaoTributaveis::setIsentoIndenizacao(double valor) {
    isentoIndenizacao_ = TClasseStr::arredondar(valor);
}
void RendIsentosNaoTributaveis::setIsentoPeculio(double valor) { isentoPeculio_ = TClasseStr::arredondar(valor); }
void RendIsentosNaoTributaveis::setIsentoAposentadoria(double valor) {
    isentoAposentadoria_ = TClasseStr::arredondar(valor);
}
void RendIsentosNaoTributaveis::setIsentoPoupanca(double valor) { isentoPoupanca_ = TClasseStr::arredondar(valor); }
void RendIsentosNaoTributaveis::setIsentoPensao(double valor) { isentoPensao_ = TClasseStr::arredondar(valor); }
void RendIsentosNaoTributaveis::setIsentoPatrimonio(double valor) {
    isentoPatrimonio_ = TClasseStr::arredondar(valor);
}
void RendIsentosNaoTributaveis::setIsentoOutros(double valor) { isentoOutros_ = TClasseStr::arredondar(valor); }
void RendIsentosNaoTributaveis::setIsentoDescricao(std::string_view texto) {
    isentoDescricao_ = TextoLimitado::cortar(texto, kTamanhoDescricao);
}
void RendIsentosNaoTributaveis::setAvisoUnico(double valor) { avisoUnico_ = TClasseStr::arredondar(valor); }
void RendIsentosNaoTributaveis::setAvisoMoeda(double valor) { avisoMoeda_ = TClasseStr::arredondar(valor); }
void RendIsentosNaoTributaveis::setAvisoPequeno(double valor) { avisoPequeno_ = TClasseStr::arredondar(valor); }
void RendIsentosNaoTributaveis::setAvisoOutros(double valor) { avisoOutros_ = TClasseStr::arredondar(valor); }
void RendIsentosNaoTributaveis::setRendDependentes(double valor) {
    rendDependentes_ = TClasseStr::arredondar(valor);
}

// Both demonstrative setters write id_, and whichever runs last decides the return id that every
// carried-over getter reads with. If the two calls name different returns, all reads use the later
// one.
void RendIsentosNaoTributaveis::setDemonstrativosGanhosCapital(const IdDeclaracao& id,
                                                               const IDemonstrativoGanhosCapital& ganhos,
                                                               const IDemonstrativoMoedaEstrangeira& moeda) {
    id_ = &id;
    ganhosCapital_ = &ganhos;
    moedaEstrangeira_ = &moeda;
}

void RendIsentosNaoTributaveis::setDemonstrativoAtividadeRural(const IdDeclaracao& id,
                                                               const IDemonstrativoAtividadeRural& rural) {
    id_ = &id;
    atividadeRural_ = &rural;
}

// Only the rural part is rounded here; the other carried-over getters pass on the demonstrative's
// value as it comes. For example, results of 100.004 and 50.003 sum to 150.007, which is rounded
// to cents as 150.01.
double RendIsentosNaoTributaveis::parcelaIsentaAtividadeRural() const {
    // With no rural demonstrative the part is 0, and id_ is never dereferenced.
    if (!atividadeRural_) return 0.0;
    return TClasseStr::arredondar(atividadeRural_->resultadoNaoTributavel(*id_, LocalAtividadeRural::Brasil) +
                                  atividadeRural_->resultadoNaoTributavel(*id_, LocalAtividadeRural::Exterior));
}

double RendIsentosNaoTributaveis::totalUnicoImovel() const {
    // Only ganhosCapital_ is tested, because id_ was set in the same call and is therefore
    // non-null whenever this pointer is.
    return ganhosCapital_ ? ganhosCapital_->totalUnicoImovel(*id_) : 0.0;
}

double RendIsentosNaoTributaveis::totalPequenoValor() const {
    return ganhosCapital_ ? ganhosCapital_->totalPequenoValor(*id_) : 0.0;
}

double RendIsentosNaoTributaveis::totalReducao() const {
    return ganhosCapital_ ? ganhosCapital_->totalReducao(*id_) : 0.0;
}

double RendIsentosNaoTributaveis::isentoBens() const {
    return moedaEstrangeira_ ? moedaEstrangeira_->isentoBens(*id_) : 0.0;
}

// Sums four carried-over amounts, each 0 while its demonstrative is absent. For example, 200 + 50
// + 0 + 30 = 280.
double RendIsentosNaoTributaveis::totalTransportado() const {
    return totalUnicoImovel() + isentoBens() + totalPequenoValor() + totalReducao();
}

double RendIsentosNaoTributaveis::totalAvisos() const {
    return avisoUnico_ + avisoMoeda_ + avisoPequeno_ + avisoOutros_;
}

double RendIsentosNaoTributaveis::totalAvisosETransportados() const { return totalAvisos() + totalTransportado(); }

// rendDependentes_ is one of the terms, so totalIsentosTitular can subtract it again. For example,
// rural 10 + typed 500 + notified and carried over 280 + dependents 100 = 890.
double RendIsentosNaoTributaveis::totalIsentos() const {
    return parcelaIsentaAtividadeRural() + isentoLucros_ + isentoIndenizacao_ + isentoPeculio_ +
           isentoAposentadoria_ + isentoPoupanca_ + isentoPensao_ + isentoPatrimonio_ + isentoOutros_ +
           totalAvisosETransportados() + rendDependentes_;
}

// The result equals the sum of the other terms, so the clamp applies only when that sum is
// negative, such as with a negative typed amount. For example, 890 − 100 = 790.
double RendIsentosNaoTributaveis::totalIsentosTitular() const {
    return std::max(0.0, totalIsentos() - rendDependentes_);
}

double RendIsentosNaoTributaveis::reducaoEMoedaEstrangeira() const { return totalReducao() + isentoBens(); }

void RendIsentosNaoTributaveis::verificarPendencias(ListaPendencias& lista) const {
    // A single collector, made before the loop, files every issue under IdFicha::Isentos.
    ColetorPendencias ficha(lista, IdFicha::Isentos);
    for (const auto& campo : kCamposVerificados) {
        const double valor = (this->*campo.valor)();
        // The indemnity row is found by comparing member pointers rather than by its position, so
        // the table can be reordered without losing this case.
        ficha.verificarValor(campo.campo, campo.valor == &RendIsentosNaoTributaveis::isentoIndenizacao
                                      ? TClasseStr::arredondar(valor)  // the indemnities are checked rounded
                                      : valor);
    }
}

}  // namespace orva
