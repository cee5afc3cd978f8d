/*
 * Hands out a return's exclusively taxed income record after tying it to the registries it carries
 * amounts from, and saves it through the owned registry.
 */
#include "model/ControladorRendTribExclusiva.hpp"

#include "model/CadastroDeclaracoes.hpp"
#include "model/Declaracao.hpp"

namespace orva {

ControladorRendTribExclusiva::ControladorRendTribExclusiva(std::unique_ptr<CadastroRendTribExclusiva> cadastro,
                                                           CadastroDeclaracoes& declaracoes,
                                                           const CadastroRendPJ& rendPJ,
                                                           const IDemonstrativoGanhosCapital& ganhosCapital,
                                                           const IDemonstrativoMoedaEstrangeira& moedaEstrangeira,
                                                           const IDemonstrativoRendaVariavel& rendaVariavel)
    : cadastro_(std::move(cadastro)),
      declaracoes_(declaracoes),
      rendPJ_(rendPJ),
      ganhosCapital_(ganhosCapital),
      moedaEstrangeira_(moedaEstrangeira),
      rendaVariavel_(rendaVariavel) {}

// Looking the return up in declaracoes_ yields the open return, whose id replaces the caller's in
// every step below.
RendTribExclusiva& ControladorRendTribExclusiva::recuperar(const IdDeclaracao& id) const {
    // The record keeps the identity it is tied to: it must be the open return's
    // own, which lives as long as the record, never the caller's copy.
    const IdDeclaracao& aberta = declaracoes_.recuperarDeclaracao(id).id();
    RendTribExclusiva& registro = cadastro_->recuperar(aberta);
    // The ties are redone on every call, so the record reads the legal-entity income,
    // capital-gains, foreign-currency and variable-income registries as they stand now.
    registro.setOrigens(aberta, rendPJ_);
    registro.setDemonstrativosGanhosCapital(aberta, ganhosCapital_, moedaEstrangeira_);
    registro.setDemonstrativoRendaVariavel(aberta, rendaVariavel_);
    return registro;
}

// Saving uses the caller's id as given, with no lookup of the open return.
void ControladorRendTribExclusiva::salvar(const IdDeclaracao& id) const { cadastro_->salvar(id); }

}  // namespace orva
