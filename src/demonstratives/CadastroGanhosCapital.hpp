#pragma once
// The capital-gains demonstratives of the returns: the disposals of real
// estate, of movable assets and of shareholdings, and the totals carried to the
// return. The demonstrative is read-only: only an import (or a delivery file
// read back) fills it, starting it afresh, and it takes no part in the
// verification. The registry holds nothing; the store keeps the items.
#include <memory>

#include "demonstratives/ColecaoBemGanhoCapital.hpp"
#include "demonstratives/IRepositorioGanhosCapital.hpp"
#include "model/IDemonstrativoGanhosCapital.hpp"

namespace orva {

class CadastroGanhosCapital final : public IDemonstrativoGanhosCapital {
public:
    explicit CadastroGanhosCapital(IRepositorioGanhosCapital& repositorio) : repositorio_(repositorio) {}

    // The lists of a return, in import order.
    std::shared_ptr<const ColecaoBemGanhoCapital<BemImovelGanhoCapital>> bensImoveis(
        const IdDeclaracao& id) const;
    std::shared_ptr<const ColecaoBemGanhoCapital<BemMovelGanhoCapital>> bensMoveis(
        const IdDeclaracao& id) const;
    std::shared_ptr<const ColecaoBemGanhoCapital<BemParticipacaoSocietariaGanhoCapital>> participacoes(
        const IdDeclaracao& id) const;
    const TransportesGanhoCapital& transportes(const IdDeclaracao& id) const;
    // Something was imported: an item in any list or any total carried. An
    // import over it replaces it whole.
    bool preenchido(const IdDeclaracao& id) const;

    // Filling by an import: the demonstrative is started afresh, each item is
    // included and its list saved, and the totals replace the stored ones.
    void reiniciar(const IdDeclaracao& id) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<BemImovelGanhoCapital> bem) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) const;
    void salvarBensImoveis(const IdDeclaracao& id) const;
    void salvarBensMoveis(const IdDeclaracao& id) const;
    void salvarParticipacoes(const IdDeclaracao& id) const;
    void gravarTransportes(const IdDeclaracao& id, const TransportesGanhoCapital& totais) const;

    // The carried totals, as imported (not rounded: the companion program gives
    // them in cents).
    double totalExclusivo(const IdDeclaracao& id) const override;
    double totalPequenoValor(const IdDeclaracao& id) const override;
    double totalUnicoImovel(const IdDeclaracao& id) const override;
    double totalReducao(const IdDeclaracao& id) const override;
    double totalImpostoPago(const IdDeclaracao& id) const override;

    // Every list and the totals.
    void salvar(const IdDeclaracao& id) const override;
    void carregar(const IdDeclaracao& id) const override;

private:
    IRepositorioGanhosCapital& repositorio_;
};

}  // namespace orva
