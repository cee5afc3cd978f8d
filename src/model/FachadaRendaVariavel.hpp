/*
 * Declares the variable-income demonstrative: one row per month reached by number and saved as a
 * whole, computed lines per month, and yearly totals.
 */
#pragma once
// The demonstrative of variable income, months 1 to 12 (any other month
// gives zero).
#include <memory>

#include "model/IdDeclaracao.hpp"

namespace orva {

// Forward-declared with the struct class-key; apuracaoRendaVariavel returns it by value, so
// callers need its full definition.
struct ApuracaoRendaVariavel;
class ColecaoRendaVariavel;
class RendaVariavel;

class IFachadaRendaVariavel {
  public:
    virtual ~IFachadaRendaVariavel() = default;

    virtual std::shared_ptr<ColecaoRendaVariavel> mesesRendaVariavel(const IdDeclaracao& id) = 0;
    // A raw pointer into the facade's rows, so the caller neither owns nor deletes it.
    virtual RendaVariavel* mesRendaVariavel(const IdDeclaracao& id, int mes) = 0;
    virtual void salvarRendaVariavel(const IdDeclaracao& id) = 0;
    // Every computed line of the month.
    virtual ApuracaoRendaVariavel apuracaoRendaVariavel(const IdDeclaracao& id, int mes) = 0;
    virtual double totalBasesRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double ganhosLiquidosRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double totalImpostoPagoRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double totalIRFonteRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double totalResultadosRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double totalImpostoDevidoRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double totalImpostoAPagarRendaVariavel(const IdDeclaracao& id) = 0;
    virtual bool rendaVariavelPreenchida(const IdDeclaracao& id) = 0;
};

}  // namespace orva
