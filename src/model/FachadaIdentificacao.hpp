#pragma once
// The people of a return: the taxpayer, the spouse (with the spouse's own
// return kept in this store) and the estate administrator.
#include <memory>

#include "model/IdDeclaracao.hpp"

namespace orva {

class Conjuge;
class Contribuinte;
class Inventariante;

class IFachadaIdentificacao {
  public:
    virtual ~IFachadaIdentificacao() = default;

    // --- Taxpayer -----------------------------------------------------------
    virtual Contribuinte& contribuinte(const IdDeclaracao& id) = 0;
    virtual void salvarContribuinte(const IdDeclaracao& id) = 0;

    // --- Spouse -------------------------------------------------------------
    virtual Conjuge& conjuge(const IdDeclaracao& id) = 0;
    virtual void salvarConjuge(const IdDeclaracao& id) = 0;
    virtual double resultadoConjuge(const IdDeclaracao& id) = 0;
    // The spouse's own return kept in this store: the spouse's CPF names it,
    // it is not this return itself and its files can be opened. Nothing otherwise.
    virtual std::unique_ptr<IdDeclaracao> declaracaoConjuge(const IdDeclaracao& id) = 0;
    // The figures of the spouse's own return copied into this return's spouse,
    // saved with the common assets answered "Sim": the model, the tax base,
    // the tax withheld (a complete return's whole tax paid, with no carnê-leão;
    // a simplified return's withheld tax and its carnê-leão with complementary
    // tax) and the exempt and exclusively taxed totals.
    virtual void importarDadosConjuge(const IdDeclaracao& id, const IdDeclaracao& idConjuge) = 0;

    // --- Estate administrator -----------------------------------------------
    virtual Inventariante& inventariante(const IdDeclaracao& id) = 0;
    virtual void salvarInventariante(const IdDeclaracao& id) = 0;
};

}  // namespace orva
