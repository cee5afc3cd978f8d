#pragma once
// The foreign-currency capital-gains demonstratives of the returns: the
// operations with assets acquired in reais, in foreign currency or with both,
// the currencies disposed of in cash, and the totals carried to the return. The
// demonstrative is read-only: only an import (or a delivery file read back)
// fills it, starting it afresh, and it takes no part in the verification. The
// registry holds nothing; the store keeps the operations.
#include <memory>

#include "demonstratives/ColecaoVariacaoCambial.hpp"
#include "demonstratives/IRepositorioVariacaoCambial.hpp"
#include "model/IDemonstrativoMoedaEstrangeira.hpp"

namespace orva {

class CadastroVariacaoCambial final : public IDemonstrativoMoedaEstrangeira {
public:
    explicit CadastroVariacaoCambial(IRepositorioVariacaoCambial& repositorio) : repositorio_(repositorio) {}

    // The operations of each kind of a return, in import order.
    std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialReais>> reais(const IdDeclaracao& id) const;
    std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialMEstrangeira>> estrangeiras(
        const IdDeclaracao& id) const;
    std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialMista>> mistas(const IdDeclaracao& id) const;
    std::shared_ptr<const ColecaoVariacaoCambial<Especie>> especies(const IdDeclaracao& id) const;
    const TransportesVariacaoCambial& transportes(const IdDeclaracao& id) const;
    // Something was imported: an operation of any kind or any total carried. An
    // import over it replaces it whole.
    bool preenchido(const IdDeclaracao& id) const;

    // Filling by an import: the demonstrative is started afresh, each operation
    // is included and its kind saved, and the totals replace the stored ones.
    void reiniciar(const IdDeclaracao& id) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialReais> operacao) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMEstrangeira> operacao) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMista> operacao) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<Especie> moeda) const;
    void salvarReais(const IdDeclaracao& id) const;
    void salvarEstrangeiras(const IdDeclaracao& id) const;
    void salvarMistas(const IdDeclaracao& id) const;
    void salvarEspecies(const IdDeclaracao& id) const;
    void gravarTransportes(const IdDeclaracao& id, const TransportesVariacaoCambial& totais) const;

    // The carried totals, as imported (not rounded: the companion program gives
    // them in cents).
    double isentoBens(const IdDeclaracao& id) const override;
    double exclusivoBens(const IdDeclaracao& id) const override;
    double exclusivoEspecie(const IdDeclaracao& id) const override;
    double impostoBens(const IdDeclaracao& id) const override;
    double impostoEspecie(const IdDeclaracao& id) const override;

    // Every kind and the totals.
    void salvar(const IdDeclaracao& id) const override;
    void carregar(const IdDeclaracao& id) const override;

private:
    IRepositorioVariacaoCambial& repositorio_;
};

}  // namespace orva
