#include "model/ControladorRendIsentosNaoTributaveis.hpp"

#include "model/CadastroDeclaracoes.hpp"
#include "model/Declaracao.hpp"

namespace orva {

ControladorRendIsentosNaoTributaveis::ControladorRendIsentosNaoTributaveis(
    std::unique_ptr<CadastroRendIsentosNaoTributaveis> cadastro, CadastroDeclaracoes& declaracoes,
    const IDemonstrativoGanhosCapital& ganhosCapital, const IDemonstrativoMoedaEstrangeira& moedaEstrangeira,
    const IDemonstrativoAtividadeRural& atividadeRural)
    : cadastro_(std::move(cadastro)),
      declaracoes_(declaracoes),
      ganhosCapital_(ganhosCapital),
      moedaEstrangeira_(moedaEstrangeira),
      atividadeRural_(atividadeRural) {}

RendIsentosNaoTributaveis& ControladorRendIsentosNaoTributaveis::recuperar(const IdDeclaracao& id) const {
    // The record keeps the identity it is tied to: it must be the open return's
    // own, which lives as long as the record, never the caller's copy.
    const IdDeclaracao& aberta = declaracoes_.recuperarDeclaracao(id).id();
    RendIsentosNaoTributaveis& registro = cadastro_->recuperar(aberta);
    registro.setDemonstrativosGanhosCapital(aberta, ganhosCapital_, moedaEstrangeira_);
    registro.setDemonstrativoAtividadeRural(aberta, atividadeRural_);
    return registro;
}

void ControladorRendIsentosNaoTributaveis::salvar(const IdDeclaracao& id) const { cadastro_->salvar(id); }

}  // namespace orva
