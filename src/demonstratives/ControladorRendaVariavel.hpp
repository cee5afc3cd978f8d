#pragma once
// Forwards the variable income of a return: the twelve typed months, saving
// them, the computed lines of each month and the year's totals.
#include <memory>

#include "demonstratives/CadastroRendaVariavel.hpp"

namespace orva {

class ControladorRendaVariavel {
public:
    explicit ControladorRendaVariavel(std::unique_ptr<CadastroRendaVariavel> cadastro);

    std::shared_ptr<ColecaoRendaVariavel> meses(const IdDeclaracao& id) const;
    // The typed month m (1 to 12), or nothing.
    RendaVariavel* mes(const IdDeclaracao& id, int m) const;
    void salvar(const IdDeclaracao& id) const;
    // Every computed line of month m; all zero outside 1 to 12.
    ApuracaoRendaVariavel apuracao(const IdDeclaracao& id, int m) const;

    double totalBases(const IdDeclaracao& id) const;
    double ganhosLiquidosExclusivos(const IdDeclaracao& id) const;
    double totalImpostoPago(const IdDeclaracao& id) const;
    double totalIRFonte(const IdDeclaracao& id) const;
    double totalResultados(const IdDeclaracao& id) const;
    double totalImpostoDevido(const IdDeclaracao& id) const;
    double totalImpostoAPagar(const IdDeclaracao& id) const;
    bool preenchido(const IdDeclaracao& id) const;

    CadastroRendaVariavel& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroRendaVariavel> cadastro_;
};

}  // namespace orva
