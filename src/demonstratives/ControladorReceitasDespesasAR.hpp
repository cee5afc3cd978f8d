#pragma once
// Forwards the receipts and expenses of the rural activity in Brazil of a
// return: the twelve months, saving them and their yearly totals.
#include <memory>

#include "demonstratives/CadastroReceitasDespesasAR.hpp"

namespace orva {

class ControladorReceitasDespesasAR {
public:
    explicit ControladorReceitasDespesasAR(std::unique_ptr<CadastroReceitasDespesasAR> cadastro);

    std::shared_ptr<ColecaoReceitasDespesasAR> meses(const IdDeclaracao& id) const;
    // The row of month m (1 to 12), or nothing.
    ReceitasDespesasAR* mes(const IdDeclaracao& id, int m) const;
    void salvar(const IdDeclaracao& id) const;
    // Not rounded.
    double totalReceitas(const IdDeclaracao& id) const;
    double totalDespesas(const IdDeclaracao& id) const;

    CadastroReceitasDespesasAR& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroReceitasDespesasAR> cadastro_;
};

}  // namespace orva
