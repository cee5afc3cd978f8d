#pragma once
// Forwards the foreign-currency capital-gains demonstrative of a return: the
// operations of each kind and the carried totals, whether anything was
// imported, and what an import does (start afresh, include each operation,
// save each kind, replace the totals).
#include <memory>

#include "demonstratives/CadastroVariacaoCambial.hpp"

namespace orva {

class ControladorVariacaoCambial {
public:
    explicit ControladorVariacaoCambial(std::unique_ptr<CadastroVariacaoCambial> cadastro);

    std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialReais>> reais(const IdDeclaracao& id) const;
    std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialMEstrangeira>> estrangeiras(
        const IdDeclaracao& id) const;
    std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialMista>> mistas(const IdDeclaracao& id) const;
    std::shared_ptr<const ColecaoVariacaoCambial<Especie>> especies(const IdDeclaracao& id) const;
    const TransportesVariacaoCambial& transportes(const IdDeclaracao& id) const;
    bool preenchido(const IdDeclaracao& id) const;

    void reiniciar(const IdDeclaracao& id) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialReais> operacao) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMEstrangeira> operacao) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMista> operacao) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<Especie> moeda) const;
    void salvar(const IdDeclaracao& id) const;
    void gravarTransportes(const IdDeclaracao& id, const TransportesVariacaoCambial& totais) const;

    CadastroVariacaoCambial& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroVariacaoCambial> cadastro_;
};

}  // namespace orva
