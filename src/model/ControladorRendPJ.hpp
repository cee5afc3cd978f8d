#pragma once
// Forwards the taxable income from legal entities of a return, the holder's or
// the dependents' list: the totals the computation and the summaries read, the
// main payer, and the list itself.
#include <memory>
#include <string>

#include "model/Beneficiario.hpp"
#include "model/CadastroRendPJ.hpp"

namespace orva {

class ControladorRendPJ {
public:
    explicit ControladorRendPJ(std::unique_ptr<CadastroRendPJ> cadastro);

    // 13th salary and official social security: 0 for a simplified return.
    double totalDecimoTerceiro(const IdDeclaracao& id, Beneficiario lista) const;
    double totalPrevidenciaOficial(const IdDeclaracao& id, Beneficiario lista) const;
    double totalImpostoRetido(const IdDeclaracao& id, Beneficiario lista) const;
    double totalRendimentos(const IdDeclaracao& id, Beneficiario lista) const;
    std::string fontePagadoraPrincipal(const IdDeclaracao& id, Beneficiario lista) const;

    std::shared_ptr<ColecaoRendPJ> listar(const IdDeclaracao& id, Beneficiario lista) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, Beneficiario lista) const;
    // The holder's and the dependents' items live in one store: saving, removing
    // or updating one list does it for both.
    void salvar(const IdDeclaracao& id, Beneficiario lista) const;
    void excluir(const IdDeclaracao& id, RendPJ* item, Beneficiario lista) const;
    void atualizar(const IdDeclaracao& id, Beneficiario lista) const;

    CadastroRendPJ& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroRendPJ> cadastro_;
};

}  // namespace orva
