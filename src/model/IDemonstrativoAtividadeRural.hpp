#pragma once
// What a return asks of its rural-activity demonstrative: the taxable and the
// non-taxable result of each place, whether the demonstrative of a place has
// anything filled, the verification of its fichas, and saving and loading them.
// The demonstrative's registries implement it; until they are handed to the
// return, AtividadeRuralVazia answers for them.
#include "pending/Pendencia.hpp"

namespace orva {

class IdDeclaracao;
class MemoriaCalculo;

// Every rural record belongs to the activity in Brazil or to the one abroad.
enum class LocalAtividadeRural { Brasil = 0, Exterior = 1 };

class IDemonstrativoAtividadeRural {
  public:
    virtual ~IDemonstrativoAtividadeRural() = default;

    // Taxable result of the place ("Resultado Tributável", in reais); negative for a loss.
    virtual double resultadoTributavel(const IdDeclaracao& id, LocalAtividadeRural local) const = 0;
    // Non-taxable result of the place ("Resultado Não-Tributável"), never negative.
    virtual double resultadoNaoTributavel(const IdDeclaracao& id, LocalAtividadeRural local) const = 0;
    // The same two, recording how each was made when a memory is given. A
    // demonstrative that explains nothing answers the plain figures.
    virtual double apurarResultadoTributavel(const IdDeclaracao& id, LocalAtividadeRural local,
                                             MemoriaCalculo* /*memoria*/) const {
        return resultadoTributavel(id, local);
    }
    virtual double apurarResultadoNaoTributavel(const IdDeclaracao& id, LocalAtividadeRural local,
                                                MemoriaCalculo* /*memoria*/) const {
        return resultadoNaoTributavel(id, local);
    }

    // At least one exploited property is identified for the place.
    virtual bool temImovelIdentificado(const IdDeclaracao& id, LocalAtividadeRural local) const = 0;
    // Any other ficha of the place is filled: receipts or expenses in any month,
    // a non-zero value of its result (previous loss, sale for future delivery,
    // advance or arbitration), herd movements, rural assets or rural debts.
    virtual bool temOutraFichaPreenchida(const IdDeclaracao& id, LocalAtividadeRural local) const = 0;

    // The issues of the rural fichas in their order: identification (Brazil,
    // then abroad), receipts and expenses in Brazil, abroad, the results, the
    // herd, the rural assets and the rural debts.
    virtual void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const = 0;

    virtual void salvar(const IdDeclaracao& id) const = 0;
    // Brings every rural ficha of the return into memory.
    virtual void carregar(const IdDeclaracao& id) const = 0;
};

}  // namespace orva
