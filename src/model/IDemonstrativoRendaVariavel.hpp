#pragma once
// What a return asks of its variable-income demonstrative: the net gains it
// carries to exclusively taxed income, the tax paid in the year, the
// verification of its months, and saving and loading it. Until its registry is
// handed to the return, RendaVariavelVazia answers for it.
#include "pending/Pendencia.hpp"

namespace orva {

class IdDeclaracao;
class MemoriaCalculo;

class IDemonstrativoRendaVariavel {
  public:
    virtual ~IDemonstrativoRendaVariavel() = default;

    // The year's net gains taxed exclusively ("08. Ganhos Líquidos em Renda Variável").
    virtual double ganhosLiquidosExclusivos(const IdDeclaracao& id) const = 0;
    // The tax paid over the year ("Imposto Pago sobre Renda Variável").
    virtual double totalImpostoPago(const IdDeclaracao& id) const = 0;
    // The same two, recording how each was made when a memory is given. A
    // demonstrative that explains nothing answers the plain figures.
    virtual double apurarGanhosLiquidos(const IdDeclaracao& id, MemoriaCalculo* /*memoria*/) const {
        return ganhosLiquidosExclusivos(id);
    }
    virtual double apurarImpostoPago(const IdDeclaracao& id, MemoriaCalculo* /*memoria*/) const {
        return totalImpostoPago(id);
    }

    // The issues of "Demonstrativo de Renda Variável", month by month.
    virtual void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const = 0;

    virtual void salvar(const IdDeclaracao& id) const = 0;
    virtual void carregar(const IdDeclaracao& id) const = 0;
};

}  // namespace orva
