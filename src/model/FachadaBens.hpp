/*
 * Declares two parallel groups of operations for one return, keyed by IdDeclaracao: year totals,
 * ordered listing, include, exclude, save, refresh and reorder, one group for assets and one for
 * debts. Both fichas are also reachable through the generic list interfaces at the end.
 */
#pragma once
// The assets and rights of a return and its debts and encumbrances.
#include <memory>

#include "model/ColecaoBens.hpp"
#include "model/ColecaoDividas.hpp"
#include "model/FachadaLista.hpp"
#include "model/IRepositorioLista.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class Bem;
class Divida;

class IFachadaBens {
  public:
    virtual ~IFachadaBens() = default;

    // --- Assets -------------------------------------------------------------
    virtual double totalBensAnoAnterior(const IdDeclaracao& id) = 0;
    virtual double totalBensAnoAtual(const IdDeclaracao& id) = 0;
    // Without an order argument the list comes in kOrdemDocumento; the collection is shared with
    // the caller through shared_ptr.
    virtual std::shared_ptr<ColecaoBens> listarBens(const IdDeclaracao& id, int ordem = kOrdemDocumento) = 0;
    // The unique_ptr hands ownership of the new asset to the facade.
    virtual void incluirBem(const IdDeclaracao& id, std::unique_ptr<Bem> bem) = 0;
    virtual void salvarBens(const IdDeclaracao& id) = 0;
    // A raw pointer, so no ownership passes in either direction.
    virtual void excluirBem(const IdDeclaracao& id, Bem* bem) = 0;
    virtual void atualizarBens(const IdDeclaracao& id) = 0;
    virtual void alterarOrdemBens(const IdDeclaracao& id, int ordem) = 0;

    // --- Debts --------------------------------------------------------------
    virtual double totalDividasAnoAnterior(const IdDeclaracao& id) = 0;
    virtual double totalDividasAnoAtual(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoDividas> listarDividas(const IdDeclaracao& id,
                                                          int ordem = kOrdemDocumento) = 0;
    virtual void incluirDivida(const IdDeclaracao& id, std::unique_ptr<Divida> divida) = 0;
    virtual void salvarDividas(const IdDeclaracao& id) = 0;
    virtual void excluirDivida(const IdDeclaracao& id, Divida* divida) = 0;
    virtual void atualizarDividas(const IdDeclaracao& id) = 0;
    virtual void alterarOrdemDividas(const IdDeclaracao& id, int ordem) = 0;

    // --- The lists of the fichas ----------------------------------------------
    virtual IFachadaLista<Bem, ColecaoBens>& listaBens() = 0;
    // Returned by reference, so the interface belongs to the facade and the caller must not keep
    // it past the facade's life.
    virtual IFachadaLista<Divida, ColecaoDividas>& listaDividas() = 0;
};

}  // namespace orva
